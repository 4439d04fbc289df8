// Inside the runtime only: conversions between the program's values (GBK texts, 0xBBGGRR
// colours, picture file bytes) and Qt's, the fonts, and drawing a picture into a box.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <string_view>

#include "runtime/text.h"
#include "runtime/window_description.h"

class QPainter;
class QRect;

namespace rt::internal {

QString ToQString(std::string_view gbk);
Text FromQString(const QString& text);
// The edit controls of the program hold CR LF line breaks; Qt's documents hold LF.
QString ToQStringLines(std::string_view gbk);
Text FromQStringLines(const QString& text);
// File names are no texts: the file system's bytes (rt::FilePath) to Qt's names and back,
// without passing through GBK.
QString ToQPath(std::string_view path);
std::string FromQPath(const QString& path);

QColor ToQColor(Colour colour);

// "微软雅黑" at `pixelHeight` pixels, weight 400, or where it is missing the first installed
// font that stands in for it (InstallFontSubstitutes, which comes first), named at once: a
// font that names a missing face has Qt look for fallbacks for the face and again for its
// substitute, for every script.
QFont ProgramFont(int pixelHeight);
// The same naming "微软雅黑" itself, for a box whose text formats read the face back; Qt
// finds the stand-in through the substitution.
QFont ProgramFaceFont(int pixelHeight);
void InstallFontSubstitutes();

// The picture in a PNG, JPEG or BMP file, premultiplied for drawing, at its own size or
// scaled to `size` (rt::ScalePicture); a null image for empty or undecodable bytes. Its
// pixels lie in a block that is counted while any copy of the image lives, so that what
// the windows hold can be told (rt::testing::HeldPictureBytes).
QImage DecodeToImage(Bytes bytes, QSize size = {});

void DrawPicture(QPainter& painter, const QRect& box, const QImage& picture, PictureFit fit);

// Gives the heap's free pages back to the system, wherever they lie: called when windows
// have been deleted, since the allocator itself returns only the free end of its heap.
void ReturnFreedMemory();

}  // namespace rt::internal
