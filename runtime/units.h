// The unit properties and operations, read and written through ControlRef. A ref whose
// window is not loaded (or already destroyed) reads as 0 or empty, and writing it does
// nothing: code that resumes after a message pump may touch a window that a nested routine
// closed meanwhile.
//
// Places are in pixels: a control's relative to its container's client area, a window's
// (its outer frame) in screen coordinates. Texts are GBK; pictures are the bytes of a PNG,
// JPEG or BMP file (bytes that do not decode leave the unit without a picture).
//
// Index: place and visibility · texts · borders and lines · pictures · timers · dialogs
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/control_ref.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/window_description.h"

namespace rt {

// --- place and visibility (Unit.Left, Unit.Top, Unit.Width, Unit.Height, Unit.Visible) --
int GetLeft(const ControlRef& unit);
int GetTop(const ControlRef& unit);
int GetWidth(const ControlRef& unit);
int GetHeight(const ControlRef& unit);
void SetLeft(const ControlRef& unit, int left);
void SetTop(const ControlRef& unit, int top);
void SetWidth(const ControlRef& unit, int width);
void SetHeight(const ControlRef& unit, int height);
// Moves and sizes a unit in one step; what is not given stays as it is.
void MoveUnit(const ControlRef& unit, std::optional<int> left, std::optional<int> top = std::nullopt,
              std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
bool IsVisible(const ControlRef& unit);
void SetVisible(const ControlRef& unit, bool visible);
// The size of the area inside the unit's frame and border.
int GetClientWidth(const ControlRef& unit);
int GetClientHeight(const ControlRef& unit);
void SetFocus(const ControlRef& unit);

// --- texts (TransLabel.Caption, EditBox.Content) ----------------------------------------
Text GetCaption(const TransLabelRef& label);
void SetCaption(const TransLabelRef& label, std::string_view text);
Text GetContent(const EditBoxRef& box);
void SetContent(const EditBoxRef& box, std::string_view text);
// Adds `text` at the end of the box's content, the caret after it and scrolled into view;
// not undoable, and at a cost that does not grow with what the box already holds.
void AppendContent(const EditBoxRef& box, std::string_view text);
Text GetContent(const RichEditRef& box);
void SetContent(const RichEditRef& box, std::string_view text);

// --- borders and lines (EditBox.Border, RichEdit.Border, ShapeBox.LineStyle) ------------
// The values of BorderStyle and LineStyle.
int GetBorder(const EditBoxRef& box);
void SetBorder(const EditBoxRef& box, int style);
int GetBorder(const RichEditRef& box);
void SetBorder(const RichEditRef& box, int style);
int GetLineStyle(const ShapeBoxRef& shape);
void SetLineStyle(const ShapeBoxRef& shape, int style);

// --- pictures (DrawPanel.BackPicture, PicBox.Picture) -----------------------------------
std::vector<unsigned char> GetBackPicture(const DrawPanelRef& panel);
void SetBackPicture(const DrawPanelRef& panel, Bytes picture);
std::vector<unsigned char> GetPicture(const PicBoxRef& box);
void SetPicture(const PicBoxRef& box, Bytes picture);

// --- timers (Timer.Interval) ------------------------------------------------------------
int GetInterval(const TimerRef& timer);
void SetInterval(const TimerRef& timer, int ms);  // 0 stops the timer

// --- dialogs (CommonDlg.FileName) -------------------------------------------------------
// A file name, as the file system names it (runtime/files.h), never a GBK text: the path
// the user chose may hold characters that GBK cannot.
FilePath GetFileName(const CommonDlgRef& dialog);
void SetFileName(const CommonDlgRef& dialog, std::string_view name);

}  // namespace rt
