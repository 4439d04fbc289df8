// Test helper: the program's four window descriptions loaded without their event bindings,
// so that what a window shows is its description's and no handler's.
#pragma once

#include <array>

#include "resources/windows/descriptions.h"
#include "runtime/windows.h"

inline void LoadWindowDescriptionsWithoutBindings() {
    static std::array<rt::WindowDescription, 4> bare;
    static std::array<const rt::WindowDescription*, 4> list;
    for (size_t i = 0; i < bare.size(); ++i) {
        bare[i] = *ProgramWindowDescriptions[i];
        bare[i].Events = {};
        list[i] = &bare[i];
    }
    rt::LoadWindowDescriptions(list);
}
