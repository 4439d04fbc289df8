// The rich-edit operations: character formats applied to a RichEdit box's selection, text
// written into the selection (RichEdit.SelectedText), and a read-back of the box's content
// as runs of one format each. Like every unit operation they do nothing (or read empty) on
// a box whose window is not loaded.
//
// The program gives sizes and offsets in points; the control takes them in twips (20 to a
// point), and the conversion stays in here. No Qt here.
//
// Index: CharFormat · operations · read-back
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/control_ref.h"
#include "runtime/text.h"

namespace rt {

// --- CharFormat -------------------------------------------------------------------------

// The bits of CharFormat::Effects.
inline constexpr int32_t kEffectBold = 1;
inline constexpr int32_t kEffectItalic = 2;
inline constexpr int32_t kEffectUnderline = 4;
inline constexpr int32_t kEffectStrikeOut = 8;
inline constexpr int32_t kEffectProtected = 16;  // kept and read back; the boxes are read-only anyway

struct CharFormat {
    Text FontName;       // GBK face name; empty: the box's own face
    int32_t Size = 0;    // points; below 1: the box's own size
    int32_t Offset = 0;  // points from the baseline; a positive value raises the text
    int32_t Effects = 0;
    int32_t Colour = 0;  // 0xBBGGRR
    bool operator==(const CharFormat&) const = default;
};

// --- operations -------------------------------------------------------------------------

// Sets face, size, offset, effects and colour together for the box's selection. With an
// empty selection the format is that of the next text inserted at the caret.
void SetSelectionCharFormat(const RichEditRef& box, const CharFormat& format);
// Writes RichEdit.SelectedText: `text` (GBK, CR LF line breaks) replaces the selection as
// plain text in the format last applied, and the caret stands directly after it.
void InsertAtSelection(const RichEditRef& box, std::string_view text);

// --- read-back --------------------------------------------------------------------------

// A stretch of the box's content in one format: its text (GBK, CR LF line breaks; a line
// break counts in the format it was inserted with) and that format, with the box's own
// face, size and colour filled in where none was applied.
struct FormattedRun {
    ::Text Text;
    CharFormat Format;
    bool operator==(const FormattedRun&) const = default;
};
// The whole content as runs, neighbouring runs never of equal format; empty for an empty
// box or one whose window is not loaded.
std::vector<FormattedRun> GetFormattedRuns(const RichEditRef& box);

}  // namespace rt
