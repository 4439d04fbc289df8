// Snapshots of units, grabbed from their top-level window so that the layers above them
// are in the picture, and the table of the controls' handles.
//
// Index: control handles · snapshots
#include "runtime/snapshot.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <utility>

#include "runtime/qt_drawing.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"

namespace rt {

using namespace internal;

namespace {

// --- control handles --------------------------------------------------------------------

// A control of one load of a window: the handles of windows differ for every load.
using ControlKey = std::pair<WindowHandle, int>;  // the window's handle, the control's index

struct HandleTable {
    std::map<ControlKey, WindowHandle> ByControl;
    std::map<WindowHandle, ControlKey> ByHandle;
    // Far above the windows' handles, which count up from 0x10000 in steps of 0x10.
    WindowHandle Next = WindowHandle{1} << 30;
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

Form* FormWithHandle(WindowHandle handle) {
    for (Form* form : LoadedForms())
        if (form->Handle() == handle) return form;
    return nullptr;
}

// Forgets the controls of windows that are gone; their handles are never given again.
void ForgetGoneWindows(HandleTable& table) {
    for (auto it = table.ByControl.begin(); it != table.ByControl.end();) {
        if (FormWithHandle(it->first.first)) {
            ++it;
            continue;
        }
        table.ByHandle.erase(it->second);
        it = table.ByControl.erase(it);
    }
}

// The widget of the loaded window or control with this handle, or null.
QWidget* WidgetWithHandle(WindowHandle handle) {
    if (handle == 0) return nullptr;
    if (Form* form = FormWithHandle(handle)) return form;
    const auto found = Handles().ByHandle.find(handle);
    if (found == Handles().ByHandle.end()) return nullptr;
    Form* form = FormWithHandle(found->second.first);
    UnitBase* unit = form ? form->Unit(found->second.second) : nullptr;
    return unit ? unit->Widget() : nullptr;
}

// --- snapshots --------------------------------------------------------------------------

// What the top-level window shows in `area` (its coordinates); black outside the window.
QImage Capture(QWidget* top, const QRect& area) {
    QImage captured(area.size(), QImage::Format_RGB32);
    captured.fill(Qt::black);
    const QRect inside = area.intersected(top->rect());
    if (inside.isEmpty()) return captured;
    QImage shot = top->grab(inside).toImage();
    // On a high-density screen the grab has more pixels than the window has units.
    if (shot.size() != inside.size()) shot = shot.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shot.setDevicePixelRatio(1);
    QPainter painter(&captured);
    painter.drawImage(inside.topLeft() - area.topLeft(), shot);
    return captured;
}

}  // namespace

WindowHandle GetUnitHandle(const ControlRef& ref) {
    UnitBase* unit = FindUnit(ref);
    if (!unit || !unit->Widget()) return 0;
    if (ref.Index < 0) return unit->OwnerForm().Handle();
    HandleTable& table = Handles();
    const ControlKey key{unit->OwnerForm().Handle(), ref.Index};
    if (const auto found = table.ByControl.find(key); found != table.ByControl.end()) return found->second;
    ForgetGoneWindows(table);
    const WindowHandle handle = table.Next++;
    table.ByControl[key] = handle;
    table.ByHandle[handle] = key;
    return handle;
}

std::vector<unsigned char> SnapshotWindow(WindowHandle handle, int width, int height) {
    QWidget* widget = WidgetWithHandle(handle);
    if (!widget) return {};
    QWidget* top = widget->window();
    const QRect area = widget == top ? top->rect() : QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
    const int outWidth = width == 0 ? area.width() : width;
    const int outHeight = height == 0 ? area.height() : height;
    if (outWidth <= 0 || outHeight <= 0) return {};
    QImage picture;
    if (area.isEmpty()) {
        picture = QImage(outWidth, outHeight, QImage::Format_RGB32);
        picture.fill(Qt::black);
    } else {
        picture = Capture(top, area);
        if (picture.size() != QSize(outWidth, outHeight))
            picture = picture.scaled(outWidth, outHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return BmpFileOf(picture, 24);
}

}  // namespace rt
