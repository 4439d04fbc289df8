// The private-profile file: the text parsed line by line into sections and keys, the
// lookup, the edit that a write makes, and the batches that collect the writes of a save.
//
// Index: names · lines · lookup · batches · public operations
#include "runtime/profile.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
namespace {

// --- names ------------------------------------------------------------------------------

// The blanks that surround names and values on a line (the line feed ends the line).
bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && IsBlank(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Control characters and blanks before a path or name the program passes do not count.
std::string_view SkipLeadingControls(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
    return s;
}

// A section or key name the program passes: nor do blanks after it, as the names read from
// the file are trimmed too.
std::string_view RequestedName(std::string_view s) {
    s = SkipLeadingControls(s);
    while (!s.empty() && IsBlank(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Equal without regard to the case of ASCII letters. The second byte of a double-byte
// character may fall in the range of the letters and is compared exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (IsLeadByte(ca) && i + 1 < a.size()) {
            if (ca != cb || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (AsciiLower(ca) != AsciiLower(cb)) return false;
    }
    return true;
}

// --- lines ------------------------------------------------------------------------------

enum class LineKind { Other, Section, Key };

// One line of the file: [Begin, TextEnd) its text, [TextEnd, End) its line break, if any.
struct Line {
    size_t Begin = 0, TextEnd = 0, End = 0;
    LineKind Kind = LineKind::Other;
    std::string_view Name;   // section or key name, trimmed
    size_t NameEnd = 0;      // a key: where its name ends in the file
    std::string_view Value;  // a key: the value, trimmed
};

Line ParseLine(std::string_view content, size_t begin, size_t textEnd, size_t end) {
    Line line;
    line.Begin = begin;
    line.TextEnd = textEnd;
    line.End = end;
    const std::string_view text = content.substr(begin, textEnd - begin);
    const std::string_view trimmed = TrimBlanks(text);
    if (!trimmed.empty() && trimmed.front() == '[') {
        if (const size_t close = trimmed.rfind(']'); close != std::string_view::npos) {
            line.Kind = LineKind::Section;
            line.Name = TrimBlanks(trimmed.substr(1, close - 1));
            return line;
        }
    }
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return line;  // a comment or stray text: kept, never a key
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    line.Kind = LineKind::Key;
    line.Name = name;
    line.NameEnd = name.empty() ? begin + equals : static_cast<size_t>(name.data() + name.size() - content.data());
    std::string_view value = TrimBlanks(text.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    line.Value = value;
    return line;
}

// A UTF-8 byte-order mark that an editor put before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<Line> SplitIntoLines(std::string_view content) {
    std::vector<Line> lines;
    size_t begin = content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (begin < content.size()) {
        const size_t feed = content.find('\n', begin);
        const size_t end = feed == std::string_view::npos ? content.size() : feed + 1;
        size_t textEnd = feed == std::string_view::npos ? content.size() : feed;
        if (textEnd > begin && content[textEnd - 1] == '\r') --textEnd;
        lines.push_back(ParseLine(content, begin, textEnd, end));
        begin = end;
    }
    return lines;
}

// --- lookup -----------------------------------------------------------------------------

struct Found {
    std::optional<size_t> Section;  // the header line of the section
    size_t SectionLast = 0;         // its last line that is not blank (the header if none)
    std::optional<size_t> Key;      // the key's line
};

Found Find(const std::vector<Line>& lines, std::string_view content, std::string_view section, std::string_view key) {
    Found found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (!found.Section) {
            if (line.Kind == LineKind::Section && SameName(line.Name, section)) found.Section = found.SectionLast = i;
            continue;
        }
        if (line.Kind == LineKind::Section) break;
        if (!TrimBlanks(content.substr(line.Begin, line.TextEnd - line.Begin)).empty()) found.SectionLast = i;
        if (line.Kind == LineKind::Key && SameName(line.Name, key)) {
            found.Key = i;
            break;
        }
    }
    return found;
}

// The line break for new lines: the file's own, else the platform's CR LF.
std::string_view LineBreakOf(const std::vector<Line>& lines, std::string_view content) {
    for (const Line& line : lines)
        if (line.End > line.TextEnd) return content.substr(line.TextEnd, line.End - line.TextEnd);
    return "\r\n";
}

// The content after setting `key` of `section` to `value`.
std::string Edited(std::string_view content, std::string_view section, std::string_view key, std::string_view value) {
    const std::vector<Line> lines = SplitIntoLines(content);
    const std::string_view lineBreak = LineBreakOf(lines, content);
    const Found found = Find(lines, content, section, key);
    std::string out;
    out.reserve(content.size() + section.size() + key.size() + value.size() + 8);
    if (found.Key) {
        // The key keeps its place and its spelling; only what follows the '=' changes.
        const Line& line = lines[*found.Key];
        out.append(content.substr(0, line.NameEnd));
        out.append("=").append(value);
        out.append(content.substr(line.TextEnd));
        return out;
    }
    const std::string newKey = std::string(key) + "=" + std::string(value);
    if (found.Section) {
        const Line& last = lines[found.SectionLast];
        out.append(content.substr(0, last.End));
        if (last.End == last.TextEnd) out.append(lineBreak);  // the last line of the file had no break
        out.append(newKey).append(lineBreak);
        out.append(content.substr(last.End));
        return out;
    }
    out.append(content);
    if (!lines.empty() && lines.back().End == lines.back().TextEnd) out.append(lineBreak);
    out.append("[").append(section).append("]").append(lineBreak);
    out.append(newKey).append(lineBreak);
    return out;
}

}  // namespace

// --- batches ----------------------------------------------------------------------------

namespace {
ProfileBatch* g_openBatch = nullptr;
}  // namespace

ProfileBatch::ProfileBatch() : outer_(std::exchange(g_openBatch, this)) {}

ProfileBatch::~ProfileBatch() {
    if (open_) g_openBatch = outer_;
}

ProfileBatch* ProfileBatch::Open() { return g_openBatch; }

ProfileBatch::PendingFile& ProfileBatch::FileAt(std::string_view path) {
    for (PendingFile& file : files_)
        if (file.Path == path) return file;
    FileContent read = ReadRegularFile(FilePath(path));
    files_.push_back({FilePath(path), std::move(read.Bytes), read.Failure, false});
    return files_.back();
}

FileFailure ProfileBatch::Commit() {
    if (!open_) return FileFailure::None;
    open_ = false;
    g_openBatch = outer_;
    FileFailure first = FileFailure::None;
    for (const PendingFile& file : files_) {
        // A file that could not be read is never replaced: that would lose what it held.
        FileFailure failure = file.ReadFailure;
        // Nothing changed: the file stays untouched, as the platform leaves it.
        if (failure == FileFailure::None && file.Changed)
            failure = ReplaceFile(file.Path, file.Content, WhenNoTemporary::WriteInPlace);
        if (first == FileFailure::None) first = failure;
    }
    return first;
}

// --- public operations --------------------------------------------------------------------

Text ReadProfileItem(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view defaultValue) {
    path = SkipLeadingControls(path);
    section = RequestedName(section);
    key = RequestedName(key);
    if (path.empty() || section.empty() || key.empty()) return Text();
    const auto limited = [](std::string_view s) { return Text(s.substr(0, kProfileValueLimit)); };
    // A file of the open batch is read with the writes made to it so far.
    std::string read;
    const std::string* content = &read;
    if (ProfileBatch* batch = ProfileBatch::Open()) {
        const ProfileBatch::PendingFile& file = batch->FileAt(path);
        if (file.ReadFailure != FileFailure::None) return limited(defaultValue);
        content = &file.Content;
    } else {
        FileContent file = ReadRegularFile(FilePath(path));
        if (file.Failure != FileFailure::None) return limited(defaultValue);
        read = std::move(file.Bytes);
    }
    const std::vector<Line> lines = SplitIntoLines(*content);
    const Found found = Find(lines, *content, section, key);
    if (!found.Key) return limited(defaultValue);
    return limited(lines[*found.Key].Value);
}

bool WriteProfileItem(std::string_view path, std::string_view section, std::string_view key,
                      std::string_view value) {
    path = SkipLeadingControls(path);
    section = RequestedName(section);
    key = RequestedName(key);
    if (path.empty() || section.empty() || key.empty()) return false;
    // Outside a batch, a write is a batch of its own.
    std::optional<ProfileBatch> own;
    if (!ProfileBatch::Open()) own.emplace();
    ProfileBatch::PendingFile& file = ProfileBatch::Open()->FileAt(path);
    if (file.ReadFailure != FileFailure::None) return false;
    std::string edited = Edited(file.Content, section, key, value);
    if (edited != file.Content) {
        file.Content = std::move(edited);
        file.Changed = true;
    }
    return own ? own->Commit() == FileFailure::None : true;
}

}  // namespace rt
