// Shared by the build's resource generators: UTF-8 to GBK conversion that names the
// character GBK cannot hold, and C++ string literals of GBK bytes.
#pragma once

#include <iconv.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace resgen {

// Converts one UTF-8 text to GBK; on failure `error` says which character could not be
// converted and where it stands in the line (counted in characters, from 1).
inline std::optional<std::string> ToGbk(std::string_view utf8, std::string& error) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    std::string out;
    size_t column = 1;
    for (size_t i = 0; i < utf8.size(); ++column) {
        size_t n = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        if (i + n > utf8.size()) n = utf8.size() - i;
        char* src = const_cast<char*>(utf8.data() + i);
        size_t left = n;
        char buffer[8];
        char* dst = buffer;
        size_t room = sizeof buffer;
        if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) {
            iconv_close(cd);
            error = "character " + std::to_string(column) + " (\"" + std::string(utf8.substr(i, n)) +
                    "\") cannot be written in GBK";
            return std::nullopt;
        }
        out.append(buffer, static_cast<size_t>(dst - buffer));
        i += n;
    }
    iconv_close(cd);
    return out;
}

// A C++ string literal holding exactly `bytes`; bytes outside printable ASCII are octal
// escapes, which never run on into the next character.
inline std::string Literal(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", b);
            out += esc;
        }
    }
    return out + "\"";
}

}  // namespace resgen
