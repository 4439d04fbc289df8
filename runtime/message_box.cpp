// Message boxes: a real, task-modal box, unless a test gave the answer ahead or no dialog
// can be shown (then the box takes its default button). Every box is recorded.
#include "runtime/message_box.h"

#include <QApplication>
#include <QPushButton>
#include <QGuiApplication>
#include <QMessageBox>

#include "runtime/interaction.h"
#include "runtime/qt_support.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"
#include "runtime_texts.h"

namespace rt {
namespace {

// Holds at most one answer: setting another before a box appears replaces it, and the next box
// uses it up.
std::optional<int> g_nextAnswer;
std::vector<ShownMessageBox> g_shown;
DialogMode g_dialogMode = DialogMode::Automatic;

constexpr int kButtonsMask = 0x000F;
constexpr int kIconMask = 0x00F0;
constexpr int kMbYesNoCancel = 0x0003;

// Gives the same answer as the button ShowRealBox makes the default, so the two must change
// together. For flags 0x2024 the mask leaves 0x4, a yes/no box, and the result is kIdYes (6).
int DefaultAnswer(int flags) {
    const int buttons = flags & kButtonsMask;
    return buttons == kMbYesNo || buttons == kMbYesNoCancel ? kIdYes : kIdOk;
}

// The icon bits form one number, not separate flags: 0x30 is the warning icon although it contains
// both 0x10 and 0x20, so the masked value is compared whole.
QMessageBox::Icon IconOf(int flags) {
    switch (flags & kIconMask) {
    case kMbIconStop: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconWarning: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowRealBox(const ShownMessageBox& shown) {
    QWidget* owner = nullptr;
    if (internal::Form* form = internal::FindForm(shown.owner)) owner = form->window();
    QMessageBox box(IconOf(shown.flags), internal::ToQString(shown.caption), internal::ToQStringLines(shown.text),
                    QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    struct Choice {
        QMessageBox::StandardButton Button;
        std::string_view Label;
        int Answer;
    };
    // The order matters: the first choice becomes the default button.
    std::vector<Choice> choices;
    switch (shown.flags & kButtonsMask) {
    case kMbOkCancel:
        choices = {{QMessageBox::Ok, runtime_texts::ButtonOk, kIdOk},
                   {QMessageBox::Cancel, runtime_texts::ButtonCancel, kIdCancel}};
        break;
    case kMbYesNoCancel:
        choices = {{QMessageBox::Yes, runtime_texts::ButtonYes, kIdYes},
                   {QMessageBox::No, runtime_texts::ButtonNo, kIdNo},
                   {QMessageBox::Cancel, runtime_texts::ButtonCancel, kIdCancel}};
        break;
    case kMbYesNo:
        choices = {{QMessageBox::Yes, runtime_texts::ButtonYes, kIdYes}, {QMessageBox::No, runtime_texts::ButtonNo, kIdNo}};
        break;
    default: choices = {{QMessageBox::Ok, runtime_texts::ButtonOk, kIdOk}}; break;
    }
    for (const Choice& choice : choices) box.addButton(choice.Button)->setText(internal::ToQString(choice.Label));
    box.setDefaultButton(choices.front().Button);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Choice& choice : choices)
        if (choice.Button == pressed) return choice.Answer;
    // Closed without a button: Cancel where there is one, else the only button.
    for (const Choice& choice : choices)
        if (choice.Answer == kIdCancel) return kIdCancel;
    // Reached without a Cancel choice: a lone OK gives kIdOk, while a yes/no box counts as refused
    // and gives kIdNo (7).
    return choices.size() == 1 ? choices.front().Answer : kIdNo;
}

}  // namespace

bool CanShowDialogs() {
    // Without an application object no mode helps, not even Always.
    if (!QApplication::instance() || g_dialogMode == DialogMode::Never) return false;
    return g_dialogMode == DialogMode::Always || QGuiApplication::platformName() != QStringLiteral("offscreen");
}

void SetDialogMode(DialogMode mode) { g_dialogMode = mode; }

int ShowMessageBox(std::string_view text, int flags, std::optional<std::string_view> caption, WindowId owner) {
    // Recorded before any answer is chosen, so boxes that never reach the screen are listed too.
    // Only a missing caption gets the default; an empty one stays empty.
    g_shown.push_back({Text(text), flags, Text(caption.value_or(runtime_texts::DefaultMessageBoxCaption)), owner});
    // Comes before the dialog check, so a prepared answer works in every mode. It is returned as
    // given, without being matched against the buttons in `flags`.
    if (g_nextAnswer) return *std::exchange(g_nextAnswer, std::nullopt);
    if (!CanShowDialogs()) return DefaultAnswer(flags);
    // Passes a copy because the box runs an event loop: a handler there may show another box or
    // take the list, and a reference into g_shown would then dangle.
    return ShowRealBox(ShownMessageBox(g_shown.back()));
}

void SetNextMessageBoxAnswer(int answer) { g_nextAnswer = answer; }

std::vector<ShownMessageBox> TakeShownMessageBoxes() { return std::exchange(g_shown, {}); }

}  // namespace rt
