// The text operations of runtime/text.h, on GBK bytes.
//
// Index: helpers · search · replace · numbers · comparison · lines · conversions
#include "runtime/text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace rt {
namespace {

// The cast keeps bytes of 0x80 and above positive where `char` is signed; the lead-byte test and
// the order in CompareBytes depend on it. There is no bounds check, so `i` must be below
// `s.size()`.
unsigned char ByteAt(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

// Length in bytes of the character that starts at `i`: 2 for a lead byte with a byte after
// it, 1 otherwise.
size_t CharLength(std::string_view s, size_t i) {
    // A lead byte that ends the text counts as one byte, so a walk that adds this length stops
    // exactly at the end and never beyond it.
    return (IsLeadByte(ByteAt(s, i)) && i + 1 < s.size()) ? 2 : 1;
}

bool SameByte(unsigned char a, unsigned char b, bool caseSensitive) {
    if (a == b) return true;
    if (caseSensitive) return false;
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
    return lower(a) == lower(b);
}

bool MatchesAt(std::string_view text, size_t at, std::string_view find, bool caseSensitive) {
    // Both callers pass an `at` below `text.size()`, so this unsigned subtraction cannot wrap.
    if (text.size() - at < find.size()) return false;
    for (size_t k = 0; k < find.size(); ++k)
        if (!SameByte(ByteAt(text, at + k), ByteAt(find, k), caseSensitive)) return false;
    return true;
}

}  // namespace

// --- search -------------------------------------------------------------------------

int FindText(std::string_view text, std::string_view find, int start) {
    if (find.empty()) return -1;
    // Turns the position into an offset from 0: start 3 gives 2, while 0 and negative values give
    // 0. The test precedes the cast because a negative value would become a huge `size_t`.
    const size_t from = start < 1 ? 0 : static_cast<size_t>(start - 1);
    // Walk character by character from the beginning so that the scan always stands on a
    // character boundary, also when `start` points into the middle of a character.
    for (size_t i = 0; i < text.size() && text.size() - i >= find.size(); i += CharLength(text, i)) {
        // For the bytes B0 A1 41, searching for 41 visits offsets 0 and 2 and returns 3; searching
        // for A1 returns -1, because offset 1 is never tried.
        if (i >= from && MatchesAt(text, i, find, true)) return static_cast<int>(i + 1);
    }
    return -1;
}

bool ContainsText(std::string_view text, std::string_view find) { return FindText(text, find) != -1; }

// --- replace ------------------------------------------------------------------------

Text ReplaceSubstrings(std::string_view text, std::string_view find, std::string_view replacement,
                       std::optional<int> count, int start, bool caseSensitive) {
    const size_t from = start < 1 ? 0 : static_cast<size_t>(start - 1);
    // Past this check `from` lies inside the text. A larger one would make the final
    // `text.substr(i)` throw.
    if (text.empty() || find.empty() || from >= text.size() || (count && *count <= 0))
        return Text(text);

    Text out(text.substr(0, from));
    out.reserve(text.size());
    int made = 0;
    size_t i = from;
    // Ends when the rest is shorter than `find` or the count is used up; the tail is then copied
    // in one piece. Replacing "aa" by "b" in "aaa" matches at 0, moves to 2 and stops there,
    // giving "ba".
    while (i < text.size() && text.size() - i >= find.size() && !(count && made >= *count)) {
        if (MatchesAt(text, i, find, caseSensitive)) {
            out += replacement;
            i += find.size();
            ++made;
        } else {
            const size_t n = CharLength(text, i);
            out += text.substr(i, n);
            i += n;
        }
    }
    out += text.substr(i);
    return out;
}

// --- numbers ------------------------------------------------------------------------

int32_t TextToInt(std::string_view text) {
    // Fold full-width forms into ASCII, one character at a time.
    Text folded;
    // Folding never lengthens the text: a double-byte character becomes one byte or stays two.
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(text, i);
        if (n == 2) {
            const unsigned char lead = ByteAt(text, i), trail = ByteAt(text, i + 1);
            // Example: A3 AD A3 B1 32 folds to 2D 31 32, which is "-12", and the result is -12.
            if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) folded += static_cast<char>(trail - 0x80);
            else if (lead == 0xA1 && trail == 0xA1) folded += ' ';
            else if (lead == 0xA1 && trail == 0xAB) folded += '~';
            else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) folded += '*';
            else folded += text.substr(i, 2);
        } else {
            folded += text[i];
        }
        i += n;
    }

    size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (i < folded.size() && isSpace(folded[i])) ++i;
    bool negative = false;
    // The index moves past either sign, but only '-' sets the flag. A second sign is no digit, so
    // "--5" gives 0.
    if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) negative = folded[i++] == '-';
    // Unsigned, because overflow then wraps instead of being undefined: "4294967297" reads as 1.
    uint32_t value = 0;
    for (; i < folded.size() && folded[i] >= '0' && folded[i] <= '9'; ++i)
        value = value * 10u + static_cast<uint32_t>(folded[i] - '0');
    // Negating while still unsigned also handles "-2147483648", whose magnitude does not fit in
    // `int32_t`.
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

Text IntToText(int32_t value) {
    // The longest result, "-2147483648", needs 12 bytes with its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

Text DoubleToText(double value) {
    char buffer[40];
    // Thirteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3". Trailing zeros
    // are dropped, and from 1e13 on the exponent form appears: "1e+13".
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return buffer;
}

// --- comparison ---------------------------------------------------------------------

int CompareBytes(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        if (ByteAt(a, i) != ByteAt(b, i)) return ByteAt(a, i) < ByteAt(b, i) ? -1 : 1;
    }
    // Reached when one text is a prefix of the other; the shorter sorts first, so "ab" comes
    // before "abc".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// --- lines --------------------------------------------------------------------------

CheckedArray<Text> SplitLines(std::string_view text) {
    CheckedArray<Text> lines;
    // Without this return the append after the loop would give an empty text one empty line.
    if (text.empty()) return lines;
    size_t begin = 0;
    // Only the pair splits; a lone CR or LF stays in its line. "a\r\nb\r\n" gives "a", "b" and an
    // empty third line, since what follows the last break is appended even when empty.
    for (size_t at; (at = text.find("\r\n", begin)) != std::string_view::npos; begin = at + 2)
        lines.Append(Text(text.substr(begin, at - begin)));
    lines.Append(Text(text.substr(begin)));
    return lines;
}

// --- conversions --------------------------------------------------------------------
namespace {

// One iconv conversion descriptor per direction, opened on first use. Conversions run
// on the GUI thread only.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        // `iconv_open` reports failure as -1, which is no descriptor and must not be closed.
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an input sequence the target cannot take, `onBad` decides: it
    // gets the output so far and returns how many input bytes to skip, or 0 to fail.
    template <typename OnBad>
    bool Run(std::string_view in, std::string& out, OnBad onBad) {
        // Returns the descriptor to its initial state. It is shared by all calls of one direction,
        // and an earlier one may have stopped in mid-input.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buffer[4096];
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            const size_t r = iconv(cd_, &src, &left, &dst, &room);
            // Must come before the error checks: iconv may have converted part of the input before
            // it failed, and `onBad` appends its substitute after that part.
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (r != static_cast<size_t>(-1)) continue;
            // The buffer was full. iconv has already advanced `src` and `left` past what it
            // converted, so the next round goes on from there with an empty buffer.
            if (errno == E2BIG) continue;
            // Reached for invalid input and for a sequence cut off at the end. `src` stands at its
            // first byte and `left` counts from there, so the skip must not exceed `left`, which
            // would wrap.
            const size_t skip = onBad(out, left);
            if (skip == 0) return false;
            src += skip;
            left -= skip;
        }
        return true;
    }

private:
    iconv_t cd_;
};

// Naming the byte order fixes the low byte first and keeps a byte order mark out of the output;
// the byte handling in GbkToUtf16 and Utf16ToGbk relies on both.
Converter& GbkToUtf16Converter() { static Converter c("UTF-16LE", "GBK"); return c; }
Converter& Utf16ToGbkConverter() { static Converter c("GBK", "UTF-16LE"); return c; }
Converter& Utf8ToGbkConverter() { static Converter c("GBK", "UTF-8"); return c; }
Converter& GbkToUtf8Converter() { static Converter c("UTF-8", "GBK"); return c; }

}  // namespace

std::u16string GbkToUtf16(std::string_view gbk) {
    std::string bytes;
    // Only one byte is skipped, so conversion resumes at the very next one. "A" followed by a
    // cut-off lead byte gives "A" and U+FFFD.
    GbkToUtf16Converter().Run(gbk, bytes, [](std::string& out, size_t) {
        out += "\xFD\xFF";  // U+FFFD, little-endian
        return size_t{1};
    });
    std::u16string result(bytes.size() / 2, u'\0');
    // Joins the units low byte first: 2D 4E becomes 0x4E2D. The casts stop sign extension from
    // setting the high bits.
    for (size_t k = 0; k < result.size(); ++k)
        result[k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                          (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
    return result;
}

Text Utf16ToGbk(std::u16string_view utf16) {
    std::string le;
    le.reserve(utf16.size() * 2);
    for (char16_t c : utf16) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
    }
    Text out;
    Utf16ToGbkConverter().Run(le, out, [&](std::string& o, size_t left) {
        o += '?';
        // Skip the whole UTF-16 unit, or both halves of a surrogate pair.
        const size_t at = le.size() - left;
        const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(le[at]) |
                                                    (static_cast<unsigned char>(le[at + 1]) << 8));
        // For D83D DE00 four bytes are skipped and one '?' stands for the pair. A high surrogate
        // at the very end has only two bytes left, so two are skipped.
        return (unit >= 0xD800 && unit <= 0xDBFF && left >= 4) ? size_t{4} : size_t{2};
    });
    return out;
}

std::optional<Text> Utf8ToGbk(std::string_view utf8) {
    Text out;
    // Returning 0 makes Run stop at the first bad sequence; the part converted so far is dropped.
    if (!Utf8ToGbkConverter().Run(utf8, out, [](std::string&, size_t) { return size_t{0}; }))
        return std::nullopt;
    return out;
}

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    // This callback never returns 0, so Run cannot fail through it and its result is not needed.
    GbkToUtf8Converter().Run(gbk, out, [](std::string& o, size_t) {
        o += "\xEF\xBF\xBD";
        return size_t{1};
    });
    return out;
}

}  // namespace rt
