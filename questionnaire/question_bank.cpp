// Parsing the question bank with Boost.Regex. Boost matches std::string byte by byte, so
// "." and the lazy quantifiers step over GBK characters one byte at a time; the pattern's
// literal parts are ASCII and the markup around them is ASCII, so no match can start or
// end inside a double-byte character.
#include "questionnaire/question_bank.h"

#include <boost/regex.hpp>

#include <stdexcept>

#include "presentation/module_state.h"
#include "res/questionnaire.h"
#include "runtime/message_box.h"

namespace {

constexpr int kGroupCount = 4;  // question and the three answers

SearchResult ToSearchResult(const boost::smatch& match, const Text& bank) {
    SearchResult result;
    for (int k = 0; k <= kGroupCount; ++k) {
        SubMatch sub;
        if (match[k].matched) {
            sub.Start = static_cast<int>(match[k].first - bank.begin());
            sub.Length = static_cast<int>(match[k].length());
            sub.Matched = true;
        }
        result.push_back(sub);
    }
    return result;
}

Text SubMatchText(const Text& bank, const SubMatch& sub) {
    if (!sub.Matched) return {};
    return bank.substr(static_cast<size_t>(sub.Start), static_cast<size_t>(sub.Length));
}

}  // namespace

int32_t ParseQuestionBank(const Text& bank) { return ParseWithPattern(bank, kItemPattern); }

int32_t ParseWithPattern(const Text& bank, std::string_view pattern) {
    boost::regex expression;
    try {
        expression.assign(pattern.begin(), pattern.end(), boost::regex::perl);
    } catch (const boost::regex_error&) {
        rt::ShowMessageBox(res::RegexCreateFailed, rt::kMbOk | rt::kMbIconStop | rt::kMbTaskModal,
                           std::nullopt /* "信息：" */, 0);
        return 0;
    }

    // Every search resumes where the previous match ended, so the matches never overlap.
    // A search that the engine gives up as too costly (it throws on a text where a match
    // cannot be found without trying very many ways) finds nothing more: the text holds
    // no further match the engine can find.
    CheckedArray<SearchResult> results;
    try {
        for (boost::sregex_iterator it(bank.begin(), bank.end(), expression), end; it != end; ++it)
            results.Append(ToSearchResult(*it, bank));
    } catch (const std::runtime_error&) {
    }
    // Replaced before the count is looked at: an empty search leaves no stale results.
    BankSearchResults = std::move(results);

    const int32_t count = BankSearchResults.Count();
    if (count == 0) return 0;

    ItemBank.Reset(count);
    for (int32_t i = 1; i <= count; ++i) {
        const SearchResult& match = BankSearchResults[i];
        ItemRecord& record = ItemBank[i];
        record.QuestionText = SubMatchText(bank, match[1]);
        record.OptionA = SubMatchText(bank, match[2]);
        record.OptionB = rt::ReplaceSubstrings(SubMatchText(bank, match[3]), res::MiddleAnswerPlaceholder,
                                               res::MiddleAnswerWording);
        record.OptionC = SubMatchText(bank, match[4]);
    }
    return count;
}
