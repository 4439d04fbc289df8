// Inside the runtime only: the read-only edit box. The program types its pages into such a
// box one character at a time, so appending must cost the same however much the box
// holds. The box keeps its text broken into the lines it shows and, on an append, lays out
// again only the end of its last paragraph; a general text document would lay out the
// whole paragraph each time.
#pragma once

#include <QFont>
#include <QFrame>
#include <QString>

#include <vector>

#include "runtime/qt_units.h"

namespace rt::internal {

// Paragraphs of text and the lines they break into at a width, greedy, at word boundaries
// or anywhere within a word longer than a line (as Qt's text layout breaks them).
class WrappedText {
public:
    struct Line {
        int Paragraph = 0;
        int Start = 0;  // in the paragraph, in UTF-16 units
        int Length = 0;
        qreal Width = 0;  // of its text, trailing spaces left out
    };

    // A width of 0 or less: no wrapping, one line per paragraph.
    void SetLayout(const QFont& font, qreal width);
    // Breaks between paragraphs are CR, LF and U+2029 (CR LF arrives here as LF).
    void SetText(const QString& text);
    void Append(const QString& text);
    QString Text() const;  // paragraphs joined by LF

    const std::vector<Line>& Lines() const { return lines_; }
    QString TextOf(const Line& line) const;

private:
    void LayOutAll();
    // Lays out paragraph `paragraph`, the last one laid out, again from `start`, which
    // begins one of its lines; the lines from there on are replaced.
    void LayOutFrom(int paragraph, int start);

    QFont font_;
    qreal width_ = 0;
    std::vector<QString> paragraphs_{QString()};
    std::vector<Line> lines_;
};

// A read-only edit box: colours, font, border and alignment of its description, no caret,
// no selection, takes the focus, scrolls with the wheel, and a context menu that opens on
// the right button's release (unless its routine dropped the release) and copies all.
class ReadOnlyEditWidget final : public UnitWidget<QFrame>, public EditBoxUnit {
public:
    ReadOnlyEditWidget(Form& form, int index, QWidget* parent, const ControlDescription& d);
    void SetContent(std::string_view gbk) override;
    Text Content() const override;
    void Append(std::string_view gbk) override;
    void SetBorder(int style) override;
    int Border() const override { return border_; }

    // For tests: the lines as broken at the box's width now, the first one in view and
    // how many fit.
    const WrappedText& Wrapped() {
        LayOutAgain();
        return text_;
    }
    int FirstShownLine() const { return top_; }
    int ShownLineCount() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void AfterRightRelease(QMouseEvent* e) override;

private:
    QRect TextArea() const;
    int LineHeight() const;
    void LayOutAgain();
    void ScrollTo(int top);
    void PopUpMenu(QPoint at);

    WrappedText text_;
    Qt::Alignment alignment_;
    bool wraps_;
    int border_ = 0;
    int top_ = 0;  // the line shown first
    int wheelRest_ = 0;  // wheel turn not yet worth a line
};

}  // namespace rt::internal
