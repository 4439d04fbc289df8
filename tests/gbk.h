// Test helper: the GBK bytes of a UTF-8 literal, so that tests can state expected texts
// readably. Fails the test run on a character GBK cannot hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "runtime/text.h"

inline Text G(std::string_view utf8) {
    auto gbk = rt::Utf8ToGbk(utf8);
    if (!gbk) {
        ADD_FAILURE() << "not GBK: " << utf8;
        std::abort();
    }
    return *gbk;
}

// A GBK text shown readably in failure messages.
inline std::string U(std::string_view gbk) { return rt::GbkToUtf8(gbk); }
