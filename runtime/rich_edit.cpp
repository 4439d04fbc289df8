// The rich-edit operations on the QTextEdit behind a RichEdit box. A format is turned into
// the control's own units (twips) and from there into a QTextCharFormat; the read-back
// goes the same way backwards, from what the document holds and draws.
//
// Index: conversions · operations · read-back
#include "runtime/rich_edit.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "runtime/qt_support.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"

namespace rt {

using namespace internal;

namespace {

// --- conversions ------------------------------------------------------------------------

// The control's unit of sizes and offsets.
constexpr int kTwipsPerPoint = 20;

// Qt has no protected text; the bit is kept as a property of the characters.
constexpr int kProtectedProperty = QTextFormat::UserProperty + 1;

// A format in the control's units: size and offset in twips.
struct ControlFormat {
    QString Face;
    int SizeTwips = 0;
    int OffsetTwips = 0;
    int32_t Effects = 0;
    int32_t Colour = 0;
};

int PointsToTwips(int32_t points) {
    const long long twips = static_cast<long long>(points) * kTwipsPerPoint;
    return static_cast<int>(std::clamp<long long>(twips, INT32_MIN, INT32_MAX));
}

int32_t TwipsToPoints(double twips) { return static_cast<int32_t>(std::lround(twips / kTwipsPerPoint)); }

ControlFormat ToControlFormat(const CharFormat& format) {
    return {ToQString(format.FontName), PointsToTwips(format.Size), PointsToTwips(format.Offset), format.Effects,
            format.Colour};
}

double PixelsPerTwip(const QTextEdit& edit) { return edit.logicalDpiY() / (72.0 * kTwipsPerPoint); }

// The font a format is drawn in: its own properties over the box's font.
QFont DrawnFont(const QTextEdit& edit, const QTextCharFormat& format) {
    return format.font().resolve(edit.document()->defaultFont());
}

QColor ColourOf(int32_t colour) { return ToQColor(static_cast<Colour>(colour) & 0xFFFFFF); }

int32_t FromQColor(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

QTextCharFormat ToQtFormat(const QTextEdit& edit, const ControlFormat& format) {
    QTextCharFormat q;
    if (!format.Face.isEmpty()) q.setFontFamilies({format.Face});
    if (format.SizeTwips > 0) q.setFontPointSize(static_cast<double>(format.SizeTwips) / kTwipsPerPoint);
    q.setFontWeight((format.Effects & kEffectBold) ? QFont::Bold : QFont::Normal);
    q.setFontItalic(format.Effects & kEffectItalic);
    q.setFontUnderline(format.Effects & kEffectUnderline);
    q.setFontStrikeOut(format.Effects & kEffectStrikeOut);
    q.setProperty(kProtectedProperty, (format.Effects & kEffectProtected) != 0);
    q.setForeground(ColourOf(format.Colour));
    // Qt moves the baseline by a percentage of the font's height (ascent and descent);
    // the percentage is chosen so that the text rises by the offset itself.
    if (format.OffsetTwips != 0) {
        const double height = QFontMetricsF(DrawnFont(edit, q)).height();
        if (height > 0) q.setBaselineOffset(100.0 * format.OffsetTwips * PixelsPerTwip(edit) / height);
    }
    return q;
}

CharFormat FromQtFormat(const QTextEdit& edit, const QTextCharFormat& q) {
    const QFont font = DrawnFont(edit, q);
    const double pixelsPerTwip = PixelsPerTwip(edit);
    const double sizeTwips = font.pointSizeF() > 0 ? font.pointSizeF() * kTwipsPerPoint
                                                   : font.pixelSize() / pixelsPerTwip;
    const double offsetTwips = q.baselineOffset() / 100.0 * QFontMetricsF(font).height() / pixelsPerTwip;
    int32_t effects = 0;
    if (font.bold()) effects |= kEffectBold;
    if (font.italic()) effects |= kEffectItalic;
    if (font.underline()) effects |= kEffectUnderline;
    if (font.strikeOut()) effects |= kEffectStrikeOut;
    if (q.boolProperty(kProtectedProperty)) effects |= kEffectProtected;
    const QColor colour = q.foreground().style() != Qt::NoBrush ? q.foreground().color()
                                                                 : edit.palette().color(QPalette::Text);
    return {FromQString(font.family()), TwipsToPoints(std::round(sizeTwips)), TwipsToPoints(std::round(offsetTwips)),
            effects, FromQColor(colour)};
}

}  // namespace

// --- operations -------------------------------------------------------------------------

void SetSelectionCharFormat(const RichEditRef& box, const CharFormat& format) {
    auto* edit = FindUnitAs<RichEditWidget>(box);
    if (!edit) return;
    // Replaces the selection's format, or the caret's format for the next insertion.
    edit->setCurrentCharFormat(ToQtFormat(*edit, ToControlFormat(format)));
}

void InsertAtSelection(const RichEditRef& box, std::string_view text) {
    auto* edit = FindUnitAs<RichEditWidget>(box);
    if (!edit) return;
    // The editor's cursor carries the format last applied at the caret.
    QTextCursor cursor = edit->textCursor();
    cursor.insertText(ToQStringLines(text));
    edit->setTextCursor(cursor);
}

// --- read-back --------------------------------------------------------------------------

std::vector<FormattedRun> GetFormattedRuns(const RichEditRef& box) {
    std::vector<FormattedRun> runs;
    auto* edit = FindUnitAs<RichEditWidget>(box);
    if (!edit) return runs;
    const auto add = [&](const QString& text, const QTextCharFormat& q) {
        if (text.isEmpty()) return;
        CharFormat format = FromQtFormat(*edit, q);
        Text gbk = FromQStringLines(text);
        if (!runs.empty() && runs.back().Format == format) runs.back().Text += gbk;
        else runs.push_back({std::move(gbk), std::move(format)});
    };
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextFragment fragment = it.fragment(); fragment.isValid())
                add(fragment.text(), fragment.charFormat());
        // The line break that ends a block is held in the next block's character format.
        if (const QTextBlock next = block.next(); next.isValid()) add(QStringLiteral("\n"), next.charFormat());
    }
    return runs;
}

}  // namespace rt
