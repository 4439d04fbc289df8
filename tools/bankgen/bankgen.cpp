// Build-time generator of the question bank. Reads the item table (UTF-8, '#' comment
// lines, then one line per item with seven TAB-separated fields
//   N  factor  key  question  answerA  answerB  answerC
// where factor and key are '-' for the unscored items 1, 2 and 187), checks it, and writes
// the GBK HTML fragment that ParseQuestionBank reads: once as a file and once as a header
// holding res::QuestionBank. Any fault fails the build with the file, line and item.
//
// The checks keep the fragment parseable: no field may hold a line break, a TAB or markup,
// the items run from 1 to 187 in order, and every character must exist in GBK. The
// factor and key columns must agree with the scoring keys of questionnaire/scoring_keys.h,
// so that the table's notes on each item cannot drift from what the program scores.
//
// usage: bankgen ITEMS.tsv OUTPUT.html OUTPUT.h
//
// Index: checks · the key columns · the block template · output
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../resgen/gbk_literal.h"
#include "questionnaire/scoring_keys.h"

namespace {

constexpr int kItemCount = 187;
constexpr size_t kFieldCount = 7;

std::string g_input;

[[noreturn]] void Fail(int line, int item, const std::string& what) {
    std::cerr << g_input << ":" << line << ": error: ";
    if (item > 0) std::cerr << "item " << item << ": ";
    std::cerr << what << "\n";
    std::exit(1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t at; (at = text.find(separator, begin)) != std::string::npos; begin = at + 1)
        parts.push_back(text.substr(begin, at - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

// --- checks -------------------------------------------------------------------------------

constexpr const char* kFieldNames[kFieldCount] = {"number", "factor", "key", "question",
                                                  "answer A", "answer B", "answer C"};

void CheckField(int line, int item, size_t index, const std::string& value) {
    const std::string name = kFieldNames[index];
    if (value.empty()) Fail(line, item, name + " is empty");
    struct Forbidden {
        std::string_view text;
        const char* shown;
    };
    // The longer markup first, so that the message names it rather than its '<'.
    static constexpr Forbidden forbidden[] = {
        {"\t", "a TAB"}, {"\r", "a CR"}, {"\n", "an LF"}, {"</label>", "</label>"},
        {"</strong>", "</strong>"}, {"<", "'<'"}, {">", "'>'"},
    };
    for (const Forbidden& f : forbidden)
        if (value.find(f.text) != std::string::npos) Fail(line, item, name + " holds " + f.shown);
}

// --- the key columns ------------------------------------------------------------------------

struct Keyed {
    std::string factor;
    char answer = 0;  // 'A', 'B' or 'C'
};

// Item number -> factor and keyed answer, read from the scoring keys.
std::map<int, Keyed> ReadScoringKeys() {
    std::map<int, Keyed> keyed;
    for (const std::string& line : Split(std::string(FactorItemKey), '\n')) {
        const size_t colon = line.find(kKeyColon);
        const std::string code = line.substr(0, colon);
        for (size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1)) {
            const int item = std::atoi(line.c_str() + at + 1);
            if (!keyed.count(item)) keyed[item].factor = code;
        }
    }
    for (std::string_view key : {ReasoningKey, AnswerKey}) {
        for (const std::string& entry : Split(std::string(key), ',')) {
            const int item = std::atoi(entry.c_str() + 1);
            const size_t bar = entry.find('|');
            if (keyed[item].answer == 0) keyed[item].answer = static_cast<char>('A' + (entry[bar + 1] - '1'));
        }
    }
    return keyed;
}

void CheckKeyColumns(int line, int item, const std::string& factor, const std::string& key,
                     const std::map<int, Keyed>& keyed) {
    const auto found = keyed.find(item);
    const std::string expectedFactor = found == keyed.end() ? "-" : found->second.factor;
    const std::string expectedKey = found == keyed.end() ? "-" : std::string(1, found->second.answer);
    if (factor != expectedFactor)
        Fail(line, item, "factor is '" + factor + "', the scoring keys say '" + expectedFactor + "'");
    if (key != expectedKey)
        Fail(line, item, "key is '" + key + "', the scoring keys say '" + expectedKey + "'");
}

// --- the block template ---------------------------------------------------------------------

struct Item {
    int number = 0;
    std::string question, a, b, c;  // GBK
};

constexpr std::string_view kCrLf = "\r\n";
// Before the first block, and between two blocks.
constexpr std::string_view kBankStart = "\r\n \r\n  ";
constexpr std::string_view kBlockSeparator = "\r\n  \r\n       \r\n  ";
// Item 1's three inputs carry this attribute just before their closing '>'.
constexpr std::string_view kItemOneOnclick = "onclick=\"shifouzhidao();\"  ";

std::string Block(const Item& item) {
    const std::string n = std::to_string(item.number);
    const std::string onclick(item.number == 1 ? kItemOneOnclick : "");
    // The label and radio input of one answer; `spaces` stand between the id attribute
    // and the closing '>', `prefix` is the answer's letter prefix.
    auto answer = [&](char digit, char value, const std::string& spaces, const std::string& prefix,
                      const std::string& text) {
        return "<label class=\"green button\"  for=\"" + n + digit + "\"><input type=\"radio\" name=\"answer" + n +
               "\" value=\"" + value + "\"  id=\"" + n + digit + "\"" + spaces + onclick + ">" + prefix + text +
               "</label>";
    };
    const std::string lines[] = {
        "<tr>    <td > <a name=\"answer" + n + "juanbiao\"></a><br>",
        "  ",
        " <span class=\"style1\"> <strong >" + n + "." + item.question + "</strong>",
        "<br><br>",
        answer('1', '0', "    ", " A.", item.a) + "<br />",
        " ",
        "",
        " " + answer('2', '1', "   ", "B.", item.b) + "<br />",
        "",
        " " + answer('3', '2', "   ", "C.", item.c),
        "<br><br>",
        "",
        "</span>",
        "</td>  </tr>",
    };
    std::string block;
    for (size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0) block += kCrLf;
        block += lines[i];
    }
    return block;
}

// --- output ---------------------------------------------------------------------------------

// Writes only when the content changed, so that dependants are not rebuilt needlessly.
void WriteIfChanged(const std::string& path, const std::string& content) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream previous;
    previous << old.rdbuf();
    if (old && previous.str() == content) return;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    if (!file) {
        std::cerr << path << ": error: cannot be written\n";
        std::exit(1);
    }
}

std::string Header(const std::string& bank) {
    std::ostringstream out;
    out << "// Generated from " << g_input << " by bankgen; edit the source, not this file.\n"
        << "#pragma once\n\n#include <string_view>\n\nnamespace res {\n\n"
        << "// The built-in question bank: one HTML table row per item, GBK, lines ending in CR LF.\n"
        << "inline constexpr std::string_view QuestionBank{\n";
    // One literal per line of the fragment, so that the header stays readable.
    size_t begin = 0;
    while (begin < bank.size()) {
        size_t end = bank.find(kCrLf, begin);
        end = end == std::string::npos ? bank.size() : end + kCrLf.size();
        out << "    " << resgen::Literal(std::string_view(bank).substr(begin, end - begin)) << "\n";
        begin = end;
    }
    out << "    , " << bank.size() << "};\n\n}  // namespace res\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bankgen ITEMS.tsv OUTPUT.html OUTPUT.h\n";
        return 2;
    }
    g_input = argv[1];
    std::ifstream in(g_input, std::ios::binary);
    if (!in) Fail(0, 0, "cannot be read");
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();

    const std::map<int, Keyed> keyed = ReadScoringKeys();
    std::vector<Item> items;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++lineNumber;
        if (!line.empty() && line[0] == '#') continue;
        const int expected = static_cast<int>(items.size()) + 1;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() != kFieldCount)
            Fail(lineNumber, expected,
                 "expected " + std::to_string(kFieldCount) + " TAB-separated fields, found " +
                     std::to_string(fields.size()));
        for (size_t i = 0; i < kFieldCount; ++i) CheckField(lineNumber, expected, i, fields[i]);

        const std::string& number = fields[0];
        if (number.find_first_not_of("0123456789") != std::string::npos || number != std::to_string(expected))
            Fail(lineNumber, expected, "number is '" + number + "', expected " + std::to_string(expected));
        if (expected > kItemCount)
            Fail(lineNumber, expected, "the bank has exactly " + std::to_string(kItemCount) + " items");
        CheckKeyColumns(lineNumber, expected, fields[1], fields[2], keyed);

        Item item;
        item.number = expected;
        std::string* targets[] = {&item.question, &item.a, &item.b, &item.c};
        for (size_t i = 0; i < 4; ++i) {
            std::string error;
            const auto gbk = resgen::ToGbk(fields[3 + i], error);
            if (!gbk) Fail(lineNumber, expected, std::string(kFieldNames[3 + i]) + ": " + error);
            *targets[i] = *gbk;
        }
        items.push_back(std::move(item));
    }
    if (static_cast<int>(items.size()) != kItemCount)
        Fail(lineNumber, 0,
             std::to_string(items.size()) + " items, expected " + std::to_string(kItemCount));

    std::string bank(kBankStart);
    for (const Item& item : items) {
        if (item.number > 1) bank += kBlockSeparator;
        bank += Block(item);
    }
    WriteIfChanged(argv[2], bank);
    WriteIfChanged(argv[3], Header(bank));
    return 0;
}
