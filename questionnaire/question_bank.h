// The built-in question bank and its parse into ItemBank. QuestionBank (generated from
// resources/question_bank/items.tsv by tools/bankgen) is an HTML fragment with one table
// row per item; ParseQuestionBank takes the question and the three answers of each item
// out of it with one regular expression. Showing an item is the display's business.
#pragma once

#include <cstdint>
#include <string_view>

#include "res/question_bank.h"
#include "runtime/text.h"

// One item per match: the question after "<strong >" (item number, full stop, question),
// then the text after each answer's letter prefix up to its "</label>". The first
// upper-case A, B and C after the question are the prefixes because the markup between
// holds none. The expression works on bytes, which the lazy quantifiers keep within one
// item of the bank.
inline constexpr std::string_view kItemPattern =
    R"(<strong\s>(.*?)</strong>[\s\S]*?A.(.*?)</label>[\s\S]*?B.(.*?)</label>[\s\S]*?C.(.*?)</label>)";
static_assert(kItemPattern.size() == 93);

// Replaces BankSearchResults by the matches of kItemPattern in `bank` and, when there is at
// least one, rebuilds ItemBank with one record per match (record k from match k). Returns
// the number of records, or 0 when nothing matched; ItemBank is then left as it was.
int32_t ParseQuestionBank(const Text& bank);

// ParseQuestionBank with another expression, so that tests can reach the failure of a
// pattern that does not compile: that shows the failure box and returns 0, leaving
// ItemBank and BankSearchResults as they were.
int32_t ParseWithPattern(const Text& bank, std::string_view pattern);
