// The three built-in scoring keys, kept as the texts that ScoreItemAnswer searches on every
// answer: which factor an item belongs to (FactorItemKey), the keyed answers of the
// reasoning items of factor B (ReasoningKey) and those of every other scored item
// (AnswerKey). The keys are ASCII apart from the full-width colon of FactorItemKey, written
// here as its GBK bytes so that no UTF-8 reaches the program's texts. The compiler checks
// their shape below; this header holds no code that runs and depends on nothing, so that
// the question bank generator can hold the bank's factor and key columns against it.
//
// Index: the keys · compile-time checks
#pragma once

#include <cstddef>
#include <string_view>

// --- the keys -----------------------------------------------------------------------------

// The full-width colon "：" in GBK; it ends the factor code of a FactorItemKey line.
inline constexpr std::string_view kKeyColon = "\xA3\xBA";

// Entries "[item|answer]" (answers 1 = A, 2 = B, 3 = C), comma-separated, by item number.
inline constexpr std::string_view ReasoningKey =
    "[28|2],[53|2],[54|2],[77|3],[78|2],[102|3],[103|2],[127|3],[128|2],[152|2],[153|3],[177|1],[178|1]";

inline constexpr std::string_view AnswerKey =
    "[3|1],[4|1],[5|3],[6|3],[7|1],[8|3],[9|3],[10|1],[11|3],[12|3],[13|1],[14|3],"
    "[15|3],[16|3],[17|1],[18|1],[19|3],[20|1],[21|1],[22|3],[23|3],[24|3],[25|1],[26|3],"
    "[27|3],[29|3],[30|3],[31|3],[32|3],[33|1],[34|3],[35|3],[36|1],[37|1],[38|1],[39|1],"
    "[40|1],[41|3],[42|1],[43|1],[44|3],[45|3],[46|1],[47|1],[48|1],[49|1],[50|1],[51|3],"
    "[52|1],[55|1],[56|1],[57|3],[58|1],[59|3],[60|3],[61|3],[62|3],[63|3],[64|3],[65|1],"
    "[66|3],[67|3],[68|3],[69|3],[70|1],[71|1],[72|1],[73|1],[74|1],[75|3],[76|3],[79|3],"
    "[80|3],[81|3],[82|3],[83|3],[84|3],[85|3],[86|3],[87|3],[88|1],[89|3],[90|3],[91|1],"
    "[92|3],[93|3],[94|3],[95|3],[96|3],[97|3],[98|1],[99|1],[100|3],[101|1],[104|1],[105|1],"
    "[106|3],[107|3],[108|3],[109|1],[110|1],[111|1],[112|1],[113|1],[114|1],[115|1],[116|1],[117|1],"
    "[118|1],[119|1],[120|3],[121|3],[122|3],[123|3],[124|1],[125|3],[126|1],[129|1],[130|1],[131|1],"
    "[132|1],[133|1],[134|1],[135|3],[136|1],[137|3],[138|1],[139|3],[140|1],[141|3],[142|1],[143|1],"
    "[144|3],[145|1],[146|1],[147|1],[148|1],[149|1],[150|1],[151|3],[154|3],[155|1],[156|1],[157|3],"
    "[158|3],[159|3],[160|1],[161|3],[162|3],[163|1],[164|1],[165|3],[166|3],[167|1],[168|1],[169|1],"
    "[170|3],[171|1],[172|3],[173|1],[174|1],[175|3],[176|1],[179|1],[180|1],[181|1],[182|1],[183|1],"
    "[184|1],[185|1],[186|1]";

inline constexpr std::string_view FactorItemKey =
    "A" "\xA3\xBA" "{[3],[26],[27],[51],[52],[76],[101],[126],[151],[176]}\r\n"
    "B" "\xA3\xBA" "{[28],[53],[54],[77],[78],[102],[103],[127],[128],[152],[153],[177],[178]}\r\n"
    "C" "\xA3\xBA" "{[4],[5],[29],[30],[55],[79],[80],[104],[105],[129],[130],[154],[179]}\r\n"
    "E" "\xA3\xBA" "{[6],[7],[31],[32],[56],[57],[81],[106],[131],[155],[156],[180],[181]}\r\n"
    "F" "\xA3\xBA" "{[8],[33],[58],[82],[83],[107],[108],[132],[133],[157],[158],[182],[183]}\r\n"
    "G" "\xA3\xBA" "{[9],[34],[59],[84],[109],[134],[159],[160],[184],[185]}\r\n"
    "H" "\xA3\xBA" "{[10],[35],[36],[60],[61],[85],[86],[110],[111],[135],[136],[161],[186]}\r\n"
    "I" "\xA3\xBA" "{[11],[12],[37],[62],[87],[112],[137],[138],[162],[163]}\r\n"
    "L" "\xA3\xBA" "{[13],[38],[63],[64],[88],[89],[113],[114],[139],[164]}\r\n"
    "M" "\xA3\xBA" "{[14],[15],[39],[40],[65],[90],[91],[115],[116],[140],[141],[165],[166]}\r\n"
    "N" "\xA3\xBA" "{[16],[17],[41],[42],[66],[67],[92],[117],[142],[167]}\r\n"
    "O" "\xA3\xBA" "{[18],[19],[43],[44],[68],[69],[93],[94],[118],[119],[143],[144],[168]}\r\n"
    "Q1" "\xA3\xBA" "{[20],[21],[45],[46],[70],[95],[120],[145],[169],[170]}\r\n"
    "Q2" "\xA3\xBA" "{[22],[47],[71],[72],[96],[97],[121],[122],[146],[171]}\r\n"
    "Q3" "\xA3\xBA" "{[23],[24],[48],[73],[98],[123],[147],[148],[172],[173]}\r\n"
    "Q4" "\xA3\xBA" "{[25],[49],[50],[74],[75],[99],[100],[124],[125],[149],[150],[174],[175]}";

// --- compile-time checks ------------------------------------------------------------------
namespace scoring_key_checks {

// The number of entries of an answer key written as comma-separated "[n|d]" in ascending
// item order with every digit d one of `digits`; -1 when the text is not of that shape.
constexpr int CountAnswerEntries(std::string_view key, std::string_view digits) {
    int count = 0;
    int previous = 0;
    std::size_t i = 0;
    while (true) {
        if (i >= key.size() || key[i] != '[') return -1;
        const std::size_t first = ++i;
        int item = 0;
        for (; i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i) item = item * 10 + (key[i] - '0');
        if (i == first || item <= previous) return -1;
        if (key.size() - i < 3 || key[i] != '|' || digits.find(key[i + 1]) == std::string_view::npos ||
            key[i + 2] != ']')
            return -1;
        i += 3;
        previous = item;
        ++count;
        if (i == key.size()) return count;
        if (key[i++] != ',') return -1;
    }
}

constexpr int CountOccurrences(std::string_view text, std::string_view find) {
    int count = 0;
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, at + 1)) ++count;
    return count;
}

// Adds one to `seen[n]` for every entry "[n" of `key` (an entry of any of the three keys).
constexpr void CountItems(std::string_view key, int (&seen)[188]) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] != '[') continue;
        int item = 0;
        for (++i; i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i) item = item * 10 + (key[i] - '0');
        if (item < 188) ++seen[item];
    }
}

// Items 3 to 186 stand in exactly one FactorItemKey line and in exactly one answer key;
// items 1, 2 and 187 stand in none.
constexpr bool EveryScoredItemOnce() {
    int inFactorLines[188] = {};
    int inAnswerKeys[188] = {};
    CountItems(FactorItemKey, inFactorLines);
    CountItems(ReasoningKey, inAnswerKeys);
    CountItems(AnswerKey, inAnswerKeys);
    for (int item = 0; item <= 187; ++item) {
        const int expected = (item <= 2 || item == 187) ? 0 : 1;
        if (inFactorLines[item] != expected || inAnswerKeys[item] != expected) return false;
    }
    return true;
}

static_assert(CountAnswerEntries(ReasoningKey, "123") == 13);
static_assert(CountAnswerEntries(AnswerKey, "13") == 171, "every AnswerKey answer is 1 or 3");
static_assert(CountOccurrences(FactorItemKey, "\r\n") == 15 && !FactorItemKey.ends_with("\r\n"),
              "sixteen lines, none after the last");
static_assert(CountOccurrences(FactorItemKey, kKeyColon) == 16);
static_assert(CountOccurrences(FactorItemKey, "[") == 184);
static_assert(EveryScoredItemOnce());

}  // namespace scoring_key_checks
