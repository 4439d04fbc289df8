// The read-only edit box and the wrapped text it shows.
//
// Why appending costs the same at any length: greedy breaking decides a line's end from
// the text up to the first break opportunity past the width, so text added at the end of
// a paragraph moves the breaks of its last lines only (a word, or a character that may not
// begin a line, carried down with what came before it). An append lays the paragraph out
// again from the start of its second-last line, with the line before that as context for
// the break rules: a few lines and what was added, whatever the paragraph's length.
// The one difference from laying out the whole paragraph: glyph advances can differ by a
// fraction of a pixel when shaping starts at a line rather than at the paragraph, so a line
// that fits its width within that fraction may break one character earlier or later.
#include "runtime/qt_text_box.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

#include "runtime/qt_support.h"

namespace rt::internal {

// --- WrappedText ------------------------------------------------------------------------

namespace {

bool IsParagraphBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

}  // namespace

void WrappedText::SetLayout(const QFont& font, qreal width) {
    width = std::max<qreal>(width, 0);
    if (font == font_ && width == width_ && !lines_.empty()) return;
    font_ = font;
    width_ = width;
    LayOutAll();
}

void WrappedText::SetText(const QString& text) {
    paragraphs_.assign(1, QString());
    lines_.clear();
    LayOutFrom(0, 0);
    Append(text);
}

void WrappedText::Append(const QString& text) {
    if (lines_.empty()) LayOutAll();
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && !IsParagraphBreak(text[i])) continue;
        const int last = static_cast<int>(paragraphs_.size()) - 1;
        if (i > from) {
            paragraphs_.back() += QStringView(text).mid(from, i - from);
            const size_t n = lines_.size();
            const bool twoLines = n >= 2 && lines_[n - 2].Paragraph == last;
            LayOutFrom(last, lines_[twoLines ? n - 2 : n - 1].Start);
        }
        if (!end) {
            paragraphs_.emplace_back();
            LayOutFrom(last + 1, 0);
        }
        from = i + 1;
    }
}

QString WrappedText::Text() const {
    QString text;
    for (size_t i = 0; i < paragraphs_.size(); ++i) {
        if (i > 0) text += u'\n';
        text += paragraphs_[i];
    }
    return text;
}

QString WrappedText::TextOf(const Line& line) const {
    return paragraphs_[static_cast<size_t>(line.Paragraph)].mid(line.Start, line.Length);
}

void WrappedText::LayOutAll() {
    lines_.clear();
    for (size_t i = 0; i < paragraphs_.size(); ++i) LayOutFrom(static_cast<int>(i), 0);
}

void WrappedText::LayOutFrom(int paragraph, int start) {
    while (!lines_.empty() && lines_.back().Paragraph == paragraph && lines_.back().Start >= start)
        lines_.pop_back();
    // Where a line may break depends on the characters before it too, so the layout takes
    // in the line before `start` as it stands and lays out the new lines after it.
    const bool before = !lines_.empty() && lines_.back().Paragraph == paragraph;
    const int context = before ? lines_.back().Start : start;
    QTextLayout layout(paragraphs_[static_cast<size_t>(paragraph)].mid(context), font_);
    QTextOption option;
    option.setWrapMode(width_ > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    const size_t first = lines_.size();
    layout.beginLayout();
    if (context < start) layout.createLine().setNumColumns(start - context);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width_ > 0) line.setLineWidth(width_);
        lines_.push_back({paragraph, context + line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    if (lines_.size() == first) lines_.push_back({paragraph, start, 0, 0});  // an empty paragraph
}

// --- ReadOnlyEditWidget -----------------------------------------------------------------

namespace {

// The space between the frame and the text, as around a text document.
constexpr int kTextMargin = 2;
// One step of a mouse wheel (120 eighths of a degree) scrolls three lines.
constexpr int kWheelPerLine = 40;

}  // namespace

ReadOnlyEditWidget::ReadOnlyEditWidget(Form& form, int index, QWidget* parent, const ControlDescription& d)
    : UnitWidget<QFrame>(form, index, parent),
      alignment_(HorizontalAlignment(d.Alignment)),
      wraps_(d.MultiLine && (d.WordWrap || (d.Scroll != ScrollBars::Horizontal && d.Scroll != ScrollBars::Both))) {
    setFont(ProgramFont(d.FontHeight));
    QPalette palette = this->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, ToQColor(d.BackColour));
        palette.setColor(group, QPalette::Text, ToQColor(d.TextColour));
        palette.setColor(group, QPalette::WindowText, ToQColor(kWindowFrameColour));
    }
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(CursorOf(d.Cursor));
    SetBorder(static_cast<int>(d.Border));
    SetContent(d.Text);
}

void ReadOnlyEditWidget::SetContent(std::string_view gbk) {
    LayOutAgain();
    text_.SetText(ToQStringLines(gbk));
    top_ = 0;
    update();
}

Text ReadOnlyEditWidget::Content() const { return FromQStringLines(text_.Text()); }

void ReadOnlyEditWidget::Append(std::string_view gbk) {
    LayOutAgain();
    const int lineHeight = LineHeight();
    const int changed = static_cast<int>(text_.Lines().size()) - 2;  // at most the last two lines change
    text_.Append(ToQStringLines(gbk));
    const int last = static_cast<int>(text_.Lines().size()) - 1;
    QRect area = contentsRect();
    if (last >= top_ + ShownLineCount()) {
        ScrollTo(last - ShownLineCount() + 1);
    } else {
        // In view as it was: only the changed lines are drawn again.
        area = TextArea();
        area.setTop(area.top() + (std::max(changed, top_) - top_) * lineHeight);
        area = area.intersected(contentsRect());
    }
    // Painted and put on the screen now rather than by the next message pump: text is
    // typed with a pause after each character before messages are let through, and the
    // character must show during that pause. The area is a few lines, or the box when it
    // scrolls, whatever the box holds.
    repaint(area);
}

void ReadOnlyEditWidget::SetBorder(int style) {
    border_ = style;
    ApplyBorder(*this, style);
    LayOutAgain();
    update();
}

int ReadOnlyEditWidget::ShownLineCount() const { return std::max(1, TextArea().height() / LineHeight()); }

QRect ReadOnlyEditWidget::TextArea() const {
    return contentsRect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
}

int ReadOnlyEditWidget::LineHeight() const { return std::max(1, QFontMetrics(font()).lineSpacing()); }

void ReadOnlyEditWidget::LayOutAgain() {
    // Nothing to do unless the font or the width changed; a hidden box has its size
    // before it has had a resize event, so the width is looked at each time.
    text_.SetLayout(font(), wraps_ ? TextArea().width() : 0);
}

void ReadOnlyEditWidget::ScrollTo(int top) {
    const int last = static_cast<int>(text_.Lines().size()) - 1;
    top = std::clamp(top, 0, std::max(0, last - ShownLineCount() + 1));
    if (top == top_) return;
    top_ = top;
    update();
}

void ReadOnlyEditWidget::paintEvent(QPaintEvent* e) {
    UnitWidget<QFrame>::paintEvent(e);  // the frame
    LayOutAgain();
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = TextArea();
    const int lineHeight = LineHeight(), ascent = QFontMetrics(font()).ascent();
    const auto& lines = text_.Lines();
    for (size_t i = static_cast<size_t>(top_); i < lines.size(); ++i) {
        const int y = area.top() + static_cast<int>(i - static_cast<size_t>(top_)) * lineHeight;
        if (y >= contentsRect().bottom()) break;
        if (y + lineHeight <= e->rect().top()) continue;
        qreal x = area.left();
        if (alignment_ & Qt::AlignHCenter) x += (area.width() - lines[i].Width) / 2;
        if (alignment_ & Qt::AlignRight) x += area.width() - lines[i].Width;
        painter.drawText(QPointF(x, y + ascent), text_.TextOf(lines[i]));
    }
}

void ReadOnlyEditWidget::resizeEvent(QResizeEvent* e) {
    UnitWidget<QFrame>::resizeEvent(e);
    LayOutAgain();
    ScrollTo(top_);
}

void ReadOnlyEditWidget::changeEvent(QEvent* e) {
    UnitWidget<QFrame>::changeEvent(e);
    if (e->type() != QEvent::FontChange) return;
    LayOutAgain();
    ScrollTo(top_);
    update();
}

void ReadOnlyEditWidget::wheelEvent(QWheelEvent* e) {
    wheelRest_ += e->angleDelta().y();
    const int lines = wheelRest_ / kWheelPerLine;
    wheelRest_ %= kWheelPerLine;
    ScrollTo(top_ - lines);
    e->accept();
}

void ReadOnlyEditWidget::contextMenuEvent(QContextMenuEvent* e) {
    // The menu of a mouse click opens on the release (AfterRightRelease), where the
    // routine bound to the release can drop it; the keyboard's menu key opens it here.
    e->accept();
    if (e->reason() != QContextMenuEvent::Mouse) PopUpMenu(e->globalPos());
}

void ReadOnlyEditWidget::AfterRightRelease(QMouseEvent* e) { PopUpMenu(e->globalPosition().toPoint()); }

void ReadOnlyEditWidget::PopUpMenu(QPoint at) {
    PopUpCopyMenu(*this, [this] { return text_.Text(); }, at);
}

}  // namespace rt::internal
