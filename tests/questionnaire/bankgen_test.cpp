// The question bank generator: it turns the item table into the bank and refuses a table
// it cannot turn into a bank that parses, naming the file, line and item.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "questionnaire/question_bank.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that CR LF pairs and GBK bytes are compared as they are on disk. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Binary mode keeps the line ends exactly as passed, which the CR LF test depends on; an existing
// file is replaced.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The item table as lines, to be damaged by a test.
struct ItemTable {
    // Held without their line ends, which Generate adds; index i is line i + 1 of the written
    // file.
    std::vector<std::string> lines;

    // The line number (from 1) of item `item`.
    int LineOf(int item) const {
        // The TAB belongs to the prefix: without it, looking for item 1 could also stop at item 10
        // or 187.
        const std::string prefix = std::to_string(item) + "\t";
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i) + 1;
        ADD_FAILURE() << "item " << item << " not in the table";
        return 0;
    }
    // The item must be in the table, since the 0 that LineOf returns for a missing one gives no
    // valid index.
    std::string& Line(int item) { return lines[static_cast<size_t>(LineOf(item) - 1)]; }
    // Field `index` (0 = number ... 6 = answer C) of item `item`.
    void SetField(int item, size_t index, const std::string& value) {
        std::string& line = Line(item);
        size_t begin = 0;
        // Each round moves past one more TAB. In "188\t-\t-\tq\ta\tb\tc", index 3 takes begin
        // through 4, 6 and 8, and end is then 9, so just "q" is replaced.
        for (size_t i = 0; i < index; ++i) begin = line.find('\t', begin) + 1;
        const size_t end = line.find('\t', begin);
        // The last field has no TAB after it, so it is replaced up to the end of the line.
        line.replace(begin, end == std::string::npos ? std::string::npos : end - begin, value);
    }
};

struct GeneratorRun {
    // Stays outside the range of real exit codes, so a run that did not exit normally cannot pass
    // for success.
    int exitCode = -1;
    std::string errors;
};

// Each test starts from a fresh copy of the real table, damages table_ in memory and calls
// Generate. Generate leaves table_ as it is, so line numbers can still be looked up after the run.
class BankgenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { fs::remove_all(dir_); }

    // A fresh folder and the unchanged table.
    void Reset() {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::path(::testing::TempDir()) /
               ("bankgen_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Reset also runs between the cases of one test, so outputs of the previous case have to
        // go before the next run.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        table_.lines.clear();
        std::istringstream in(ReadFile(MIREVO_ITEMS_TSV));
        for (std::string line; std::getline(in, line);) table_.lines.push_back(line);
    }

    // Runs the generator on the table written with `lineEnd` after every line.
    GeneratorRun Generate(const std::string& lineEnd = "\n") {
        std::string text;
        for (const std::string& line : table_.lines) text += line + lineEnd;
        WriteFile(Tsv(), text);
        // The single quotes let paths contain spaces; only the error stream is captured, in a file
        // inside the test's folder.
        const std::string command = std::string("'") + MIREVO_BANKGEN + "' '" + Tsv().string() + "' '" +
                                    Html().string() + "' '" + Header().string() + "' 2>'" +
                                    (dir_ / "errors.txt").string() + "'";
        // The result is a wait status, not an exit code, and has to be unpacked first.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "errors.txt")};
    }

    fs::path Tsv() const { return dir_ / "items.tsv"; }
    fs::path Html() const { return dir_ / "question_bank.html"; }
    fs::path Header() const { return dir_ / "question_bank.h"; }

    fs::path dir_;
    ItemTable table_;
};

TEST_F(BankgenTest, TheTableGivesTheBuiltInBankAndUnchangedOutputsAreNotRewritten) {
    const GeneratorRun first = Generate();
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // Compared inside EXPECT_TRUE so that a mismatch does not print both banks in full.
    EXPECT_TRUE(ReadFile(Html()) == res::QuestionBank);
    EXPECT_NE(ReadFile(Header()).find("inline constexpr std::string_view QuestionBank"), std::string::npos);

    // With the times set an hour back, a rewrite shows up however coarse the file system's clock
    // is.
    const auto past = fs::last_write_time(Header()) - std::chrono::hours(1);
    fs::last_write_time(Header(), past);
    fs::last_write_time(Html(), past);
    ASSERT_EQ(Generate().exitCode, 0);
    EXPECT_EQ(fs::last_write_time(Header()), past);
    EXPECT_EQ(fs::last_write_time(Html()), past);
}

TEST_F(BankgenTest, RefusesATableThatWouldNotParse) {
    using Damage = std::function<void(ItemTable&)>;
    using LineOfFault = std::function<int(ItemTable&)>;  // read from the damaged table
    // Returns a function, not a number, because the line must be looked up after the damage has
    // moved or renamed items.
    auto lineOfItem = [](int item) { return [item](ItemTable& t) { return t.LineOf(item); }; };
    auto lastLine = [](ItemTable& t) { return static_cast<int>(t.lines.size()); };
    struct Case {
        const char* name;
        Damage damage;
        LineOfFault line;
        int item;             // the item the message names; 0: none
        const char* message;  // part of the message
    };
    // Where damage shifts lines, the expected line follows from a neighbour: the blank line sits
    // just before item 21, and "07" no longer matches item 7, so it is found as the line after
    // item 6. After the swap, item 31 stands where 30 was expected, so the line is that of 31 but
    // the message names 30.
    const Case cases[] = {
        {"empty question", [](ItemTable& t) { t.SetField(5, 3, ""); }, lineOfItem(5), 5, "question is empty"},
        {"empty factor", [](ItemTable& t) { t.SetField(5, 1, ""); }, lineOfItem(5), 5, "factor is empty"},
        {"'<' in a question", [](ItemTable& t) { t.SetField(9, 3, "a<b"); }, lineOfItem(9), 9,
         "question holds '<'"},
        {"'>' in answer C", [](ItemTable& t) { t.SetField(9, 6, "a>b"); }, lineOfItem(9), 9, "answer C holds '>'"},
        {"</label> in answer A", [](ItemTable& t) { t.SetField(10, 4, "x</label>"); }, lineOfItem(10), 10,
         "answer A holds </label>"},
        {"</strong> in a question", [](ItemTable& t) { t.SetField(1, 3, "x</strong>"); }, lineOfItem(1), 1,
         "question holds </strong>"},
        {"TAB in a field", [](ItemTable& t) { t.SetField(12, 5, "a\tb"); }, lineOfItem(12), 12,
         "expected 7 TAB-separated fields, found 8"},
        {"field missing", [](ItemTable& t) { t.Line(12).erase(t.Line(12).rfind('\t')); }, lineOfItem(12), 12,
         "expected 7 TAB-separated fields, found 6"},
        {"blank line", [](ItemTable& t) { t.lines.insert(t.lines.begin() + t.LineOf(21) - 1, ""); },
         [](ItemTable& t) { return t.LineOf(21) - 1; }, 21, "expected 7 TAB-separated fields, found 1"},
        {"items out of order", [](ItemTable& t) { std::swap(t.Line(30), t.Line(31)); }, lineOfItem(31), 30,
         "number is '31', expected 30"},
        {"number with a leading zero", [](ItemTable& t) { t.SetField(7, 0, "07"); },
         [](ItemTable& t) { return t.LineOf(6) + 1; }, 7, "number is '07', expected 7"},
        {"item missing", [](ItemTable& t) { t.lines.erase(t.lines.begin() + t.LineOf(187) - 1); }, lastLine, 0,
         "186 items, expected 187"},
        {"item 188", [](ItemTable& t) { t.lines.push_back("188\t-\t-\tq\ta\tb\tc"); }, lastLine, 188,
         "the bank has exactly 187 items"},
        {"character outside GBK", [](ItemTable& t) { t.SetField(40, 5, "\xE5\xA5\xBD\xF0\x9F\x98\x80"); },
         lineOfItem(40), 40, "answer B: character 2"},
        {"factor not the scoring keys'", [](ItemTable& t) { t.SetField(3, 1, "C"); }, lineOfItem(3), 3,
         "factor is 'C', the scoring keys say 'A'"},
        {"key not the scoring keys'", [](ItemTable& t) { t.SetField(28, 2, "A"); }, lineOfItem(28), 28,
         "key is 'A', the scoring keys say 'B'"},
        {"unscored item with a factor", [](ItemTable& t) { t.SetField(187, 1, "A"); }, lineOfItem(187), 187,
         "factor is 'A', the scoring keys say '-'"},
    };
    for (const Case& c : cases) {
        Reset();
        c.damage(table_);
        const GeneratorRun run = Generate();
        EXPECT_NE(run.exitCode, 0) << c.name;
        // The message must follow the location directly, as in "items.tsv:LINE: error: item 5:
        // question is empty"; with item 0 the item part drops out.
        const std::string where = Tsv().string() + ":" + std::to_string(c.line(table_)) + ": error: " +
                                  (c.item ? "item " + std::to_string(c.item) + ": " : "");
        EXPECT_NE(run.errors.find(where + c.message), std::string::npos)
            << c.name << ": expected \"" << where << c.message << "\" in: " << run.errors;
        // A refused table must leave no header behind. This proves something only because Reset
        // emptied the folder.
        EXPECT_FALSE(fs::exists(Header())) << c.name;
    }
}

// Splitting at LF leaves the CR on the last field of a line, answer C, so item 1 is the first item
// to be refused.
TEST_F(BankgenTest, RefusesCrLfLineEnds) {
    const GeneratorRun run = Generate("\r\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find(":" + std::to_string(table_.LineOf(1)) + ": error: item 1: answer C holds a CR"),
              std::string::npos)
        << run.errors;
}

}  // namespace
