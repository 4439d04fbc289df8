// Drawing on units and pictures of them: text written on a drawing panel's drawing layer
// and cleared from it, the picture of a unit's current look, and the objects of a cartoon
// box. Like every unit operation they do nothing (or read 0 or empty) on a unit whose
// window is not loaded; they work on hidden units alike, without showing them.
//
// Pictures come out as the bytes of a 32-bit BMP file, which the picture properties
// (PicBox.Picture, DrawPanel.BackPicture) and cartoon objects take as they take PNG and
// JPEG. No Qt here.
//
// Index: draw panels · unit pictures · cartoon boxes
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/control_ref.h"
#include "runtime/window_description.h"

namespace rt {

// --- draw panels ------------------------------------------------------------------------
// A drawing panel shows its background colour, its background picture above it and its
// drawing layer above both. What is drawn stays across repaints and when the background
// picture changes, until it is cleared.

// Clears the drawing layer over the rectangle: the background colour and picture show
// there again. A width or height of 0 or below clears nothing.
void ClearRectangle(const DrawPanelRef& panel, int left, int top, int width, int height);

// The size in pixels of a single line of text in the panel's font: its advance width and
// the font's height (ascent plus descent). An empty text measures 0 x 0.
struct TextExtent {
    int Width = 0;
    int Height = 0;
    bool operator==(const TextExtent&) const = default;
};
TextExtent GetTextExtent(const DrawPanelRef& panel, std::string_view text);

// Writes `text` (GBK, one line) on the drawing layer with the top left of its extent at
// (x, y), in the panel's font and text colour, over what is there (no background of its
// own). What falls outside the panel is cut off; x and y may be negative.
void WriteText(const DrawPanelRef& panel, int x, int y, std::string_view text);

// --- unit pictures ----------------------------------------------------------------------

// The unit's current look (background, picture, drawing and the controls inside it) as
// drawn at its own size, scaled to width x height when that differs; the bytes of a 32-bit
// BMP file. Empty for a unit without a look of its own (a timer, a dialog) and for a width
// or height of 0 or below.
std::vector<unsigned char> GetUnitPicture(const ControlRef& unit, int width, int height);

// --- cartoon boxes ----------------------------------------------------------------------
// A cartoon box shows its background colour and, above it, its objects, each a picture at
// a place and a scale, later objects above earlier ones. The runtime offers no drawing on a
// cartoon box, so its drawing layer holds nothing: clearing it leaves the background and
// the objects as they are.

// Numbers the objects of one box from 1; 0 is no object.
using CartoonObjectId = int32_t;

// A new visible object with its top left at (left, top), without a picture yet, at
// 1000 per mille; its id (1 for the first of the box, then counting on). 0 when the box's
// window is not loaded.
CartoonObjectId CreateCartoonObject(const CartoonBoxRef& box, int left, int top);
void ClearCartoonLayer(const CartoonBoxRef& box, int left, int top, int width, int height);
// The object's picture from the bytes of a PNG, JPEG or BMP file, drawn as it is (no
// colour of it is made transparent); bytes that do not decode leave the object without one.
void SetCartoonObjectPicture(const CartoonBoxRef& box, CartoonObjectId object, Bytes picture);
// The object's scale in per mille of its picture's size, across and down; the scale stays
// when the picture changes. Below 0 counts as 0.
void SetCartoonObjectScale(const CartoonBoxRef& box, CartoonObjectId object, int horizontalPerMille,
                           int verticalPerMille);
// The size of the object's picture at its scale, truncated to whole pixels: a picture of
// 376 x 40 at 900 per mille measures 338 x 36. 0 for an object without a picture and for
// an unknown id.
int GetCartoonObjectWidth(const CartoonBoxRef& box, CartoonObjectId object);
int GetCartoonObjectHeight(const CartoonBoxRef& box, CartoonObjectId object);
// The rectangle (in the box's coordinates) of the box's look: `background` (nullopt: the
// box's own background colour) with the objects above it; outside the box only the
// background. The bytes of a 32-bit BMP file; empty for a width or height of 0 or below.
std::vector<unsigned char> GetCartoonBoxPicture(const CartoonBoxRef& box, int left, int top, int width, int height,
                                                std::optional<Colour> background = std::nullopt);

}  // namespace rt
