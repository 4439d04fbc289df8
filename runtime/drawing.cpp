// Drawing on draw panels, pictures of units and the objects of cartoon boxes, on the
// widgets of runtime/qt_units.h.
//
// Index: pictures as files · draw panels · unit pictures · cartoon boxes
#include "runtime/drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "runtime/qt_drawing.h"
#include "runtime/qt_support.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"

namespace rt {
namespace internal {

// --- pictures as files ------------------------------------------------------------------

Picture PictureFromImage(const QImage& image) {
    // Fixes the byte order to R, G, B, A whatever the source format, and turns premultiplied
    // colours back into straight ones, so that the rows below can be copied as they are.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Picture picture;
    picture.Width = rgba.width();
    picture.Height = rgba.height();
    picture.HasAlpha = rgba.hasAlphaChannel();
    // Rows are packed without gaps: at a width of 3 a row takes 12 bytes and row 2 starts at byte
    // 24. Widening to size_t comes before the multiplication, so the product is not formed in int.
    const size_t rowBytes = static_cast<size_t>(rgba.width()) * 4;
    picture.Rgba.resize(rowBytes * static_cast<size_t>(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(picture.Rgba.data() + rowBytes * static_cast<size_t>(y), rgba.constScanLine(y), rowBytes);
    return picture;
}

// Any depth other than 24 yields the 32-bit file.
std::vector<unsigned char> BmpFileOf(const QImage& image, int bitsPerPixel) {
    const Picture picture = PictureFromImage(image);
    return bitsPerPixel == 24 ? EncodeBmp24(picture) : EncodeBmp32(picture);
}

}  // namespace internal

using namespace internal;

// --- draw panels ------------------------------------------------------------------------

void ClearRectangle(const DrawPanelRef& panel, int left, int top, int width, int height) {
    auto* unit = FindUnitAs<DrawPanelWidget>(panel);
    if (!unit || width <= 0 || height <= 0 || unit->Layer().isNull()) return;
    QPainter painter(&unit->Layer());
    // Source mode overwrites the pixels, alpha included. Under the default SourceOver, painting
    // with a transparent colour would leave the layer unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(left, top, width, height), Qt::transparent);
    // Painting on the layer is finished before the repaint is requested; update() only schedules
    // it.
    painter.end();
    unit->update();
}

TextExtent GetTextExtent(const DrawPanelRef& panel, std::string_view text) {
    auto* unit = FindUnitAs<DrawPanelWidget>(panel);
    // An empty text has to leave here, because the font's height below does not depend on the text
    // and would not be 0.
    if (!unit || text.empty()) return {};
    const QFontMetrics metrics(unit->font());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void WriteText(const DrawPanelRef& panel, int x, int y, std::string_view text) {
    auto* unit = FindUnitAs<DrawPanelWidget>(panel);
    if (!unit || text.empty() || unit->Layer().isNull()) return;
    QPainter painter(&unit->Layer());
    painter.setFont(unit->font());
    painter.setPen(unit->TextColour());
    // drawText takes the baseline, not the top, so the ascent is added: with an ascent of 12, a y
    // of 10 puts the baseline at 22.
    painter.drawText(QPoint(x, y + QFontMetrics(unit->font()).ascent()), ToQString(text));
    painter.end();
    unit->update();
}

// --- unit pictures ----------------------------------------------------------------------

std::vector<unsigned char> GetUnitPicture(const ControlRef& ref, int width, int height) {
    UnitBase* unit = FindUnit(ref);
    QWidget* widget = unit ? unit->Widget() : nullptr;
    // The widget's own size is checked too, since an image without pixels could not be painted on
    // or scaled.
    if (!widget || width <= 0 || height <= 0 || widget->width() <= 0 || widget->height() <= 0) return {};
    QImage look(widget->size(), QImage::Format_ARGB32_Premultiplied);
    look.fill(Qt::black);  // under a unit that leaves parts of itself unpainted
    widget->render(&look);
    // At equal size the scaling is skipped, which keeps the pixels exact.
    if (look.size() != QSize(width, height))
        look = look.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return BmpFileOf(look, 32);
}

// --- cartoon boxes ----------------------------------------------------------------------

namespace {

// The result points into the box's own list, so use it before objects are added or removed. Null
// stands for both an unloaded box and an unknown id.
CartoonObject* FindObject(const CartoonBoxRef& box, CartoonObjectId id) {
    auto* unit = FindUnitAs<CartoonBoxWidget>(box);
    if (!unit) return nullptr;
    for (CartoonObject& object : unit->Objects())
        if (object.Id == id) return &object;
    return nullptr;
}

// The product is formed in long long so that a large size times the scale cannot overflow int. The
// division truncates: 376 at 900 per mille is 338400 / 1000 = 338.
int Scaled(int size, int perMille) {
    return static_cast<int>(static_cast<long long>(size) * std::max(perMille, 0) / 1000);
}

// Size is derived from the picture and both scales, so this must run after a change to any of
// them; the width and height getters read only the stored Size.
void FitToScale(CartoonObject& object) {
    object.Size = QSize(Scaled(object.Picture.width(), object.HorizontalScale),
                        Scaled(object.Picture.height(), object.VerticalScale));
}

void Repaint(const CartoonBoxRef& box) {
    if (auto* unit = FindUnitAs<CartoonBoxWidget>(box)) unit->update();
}

}  // namespace

CartoonObjectId CreateCartoonObject(const CartoonBoxRef& box, int left, int top) {
    auto* unit = FindUnitAs<CartoonBoxWidget>(box);
    if (!unit) return 0;
    CartoonObject object;
    object.Id = unit->TakeObjectId();
    object.Place = QPoint(left, top);
    // No repaint is requested here, as the object has no picture yet; setting one requests it.
    unit->Objects().push_back(std::move(object));
    return unit->Objects().back().Id;
}

void ClearCartoonLayer(const CartoonBoxRef& box, int left, int top, int width, int height) {
    auto* unit = FindUnitAs<CartoonBoxWidget>(box);
    if (!unit || width <= 0 || height <= 0) return;
    // Only schedules a repaint of the rectangle; the list of objects is not touched.
    unit->update(QRect(left, top, width, height));
}

void SetCartoonObjectPicture(const CartoonBoxRef& box, CartoonObjectId id, Bytes picture) {
    CartoonObject* object = FindObject(box, id);
    if (!object) return;
    object->Picture = DecodeToImage(picture);
    // Applies the scales already stored in the object to the new picture; a null picture gives 0 x
    // 0.
    FitToScale(*object);
    Repaint(box);
}

void SetCartoonObjectScale(const CartoonBoxRef& box, CartoonObjectId id, int horizontalPerMille,
                           int verticalPerMille) {
    CartoonObject* object = FindObject(box, id);
    if (!object) return;
    // Stored as given, even when negative; Scaled does the clamping to 0.
    object->HorizontalScale = horizontalPerMille;
    object->VerticalScale = verticalPerMille;
    FitToScale(*object);
    Repaint(box);
}

int GetCartoonObjectWidth(const CartoonBoxRef& box, CartoonObjectId id) {
    const CartoonObject* object = FindObject(box, id);
    return object ? object->Size.width() : 0;
}

int GetCartoonObjectHeight(const CartoonBoxRef& box, CartoonObjectId id) {
    const CartoonObject* object = FindObject(box, id);
    return object ? object->Size.height() : 0;
}

std::vector<unsigned char> GetCartoonBoxPicture(const CartoonBoxRef& box, int left, int top, int width, int height,
                                                std::optional<Colour> background) {
    auto* unit = FindUnitAs<CartoonBoxWidget>(box);
    if (!unit || width <= 0 || height <= 0) return {};
    const QColor back = background ? ToQColor(*background) : unit->Background();
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(back);
    QPainter painter(&picture);
    // Moves the box's point (left, top) to the picture's origin: with left 30 and top 20, an
    // object at (50, 60) lands at (20, 40).
    painter.translate(-left, -top);
    unit->PaintContent(painter, back);
    painter.end();
    return BmpFileOf(picture, 32);
}

}  // namespace rt
