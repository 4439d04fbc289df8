// Build-time generator of text resources. Reads a UTF-8 text file of entries
//   NAME = TEXT        or        NAME[INDEX] = TEXT
// (one per line; '#' starts a comment line; blank lines are skipped; TEXT runs verbatim to
// the end of the line) and writes a C++ header of GBK constants in the given namespace:
// a std::string_view per single entry and a std::array of them per indexed entry
// (indexes from 1, in order, without gaps). Any fault fails the build with file and line.
//
// usage: resgen INPUT.txt OUTPUT.h NAMESPACE
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gbk_literal.h"

namespace {

struct Entry {
    std::string name;
    std::vector<std::string> values;  // one for a single entry
    bool indexed = false;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    std::cerr << file << ":" << line << ": error: " << what << "\n";
    std::exit(1);
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: resgen INPUT.txt OUTPUT.h NAMESPACE\n";
        return 2;
    }
    const std::string input = argv[1], output = argv[2], ns = argv[3];
    std::ifstream in(input, std::ios::binary);
    if (!in) Fail(input, 0, "cannot be read");

    std::vector<Entry> entries;
    std::map<std::string, size_t> byName;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find(" = ");
        if (eq == std::string::npos) {
            if (line.size() >= 2 && line.compare(line.size() - 2, 2, " =") == 0) line += ' ';
            else Fail(input, number, "expected NAME = TEXT");
        }
        const size_t sep = line.find(" = ");
        std::string key = line.substr(0, sep);
        const std::string utf8 = line.substr(sep + 3);

        int index = 0;
        if (const size_t open = key.find('['); open != std::string::npos) {
            if (key.back() != ']') Fail(input, number, "malformed index in '" + key + "'");
            const std::string digits = key.substr(open + 1, key.size() - open - 2);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                Fail(input, number, "malformed index in '" + key + "'");
            index = std::stoi(digits);
            key = key.substr(0, open);
        }
        if (!IsIdentifier(key)) Fail(input, number, "'" + key + "' is not a name");

        std::string error;
        const auto gbk = resgen::ToGbk(utf8, error);
        if (!gbk) Fail(input, number, error);

        auto found = byName.find(key);
        if (found == byName.end()) {
            if (index > 1) Fail(input, number, key + " must start at index 1");
            byName[key] = entries.size();
            entries.push_back({key, {*gbk}, index == 1});
            continue;
        }
        Entry& entry = entries[found->second];
        if (!entry.indexed || index == 0) Fail(input, number, key + " is given twice");
        if (index != static_cast<int>(entry.values.size()) + 1)
            Fail(input, number, key + "[" + std::to_string(index) + "] is out of order");
        entry.values.push_back(*gbk);
    }

    std::ostringstream out;
    out << "// Generated from " << input << " by resgen; edit the source, not this file.\n"
        << "#pragma once\n\n#include <array>\n#include <string_view>\n\nnamespace " << ns << " {\n\n";
    for (const Entry& e : entries) {
        if (!e.indexed) {
            out << "inline constexpr std::string_view " << e.name << " = " << resgen::Literal(e.values[0])
                << ";\n";
            continue;
        }
        out << "inline constexpr std::array<std::string_view, " << e.values.size() << "> " << e.name
            << " = {\n";
        for (const std::string& v : e.values) out << "    " << resgen::Literal(v) << ",\n";
        out << "};\n";
    }
    out << "\n}  // namespace " << ns << "\n";

    // Write only when the content changed, so that dependants are not rebuilt needlessly.
    std::ifstream old(output, std::ios::binary);
    std::stringstream previous;
    previous << old.rdbuf();
    if (previous.str() != out.str()) {
        std::ofstream file(output, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) Fail(output, 0, "cannot be written");
    }
    return 0;
}
