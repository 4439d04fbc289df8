// Conversions at the Qt boundary, fonts and picture placement.
#include "runtime/qt_support.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QRect>

#include <malloc.h>

#include <cstring>

#include "runtime/picture.h"

namespace rt::internal {

QString ToQString(std::string_view gbk) { return QString::fromStdU16String(GbkToUtf16(gbk)); }

Text FromQString(const QString& text) { return Utf16ToGbk(text.toStdU16String()); }

QString ToQStringLines(std::string_view gbk) {
    QString text = ToQString(gbk);
    // A CR without an LF after it stays as it is; only the pair becomes one LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

Text FromQStringLines(const QString& text) {
    // The order matters: paragraph separators become LF first, so that the second step gives them
    // a CR too. The text must hold LF breaks only, since the LF of a CR LF would gain a second CR.
    QString crlf = text;
    crlf.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQString(crlf);
}

QString ToQPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string FromQPath(const QString& path) { return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString(); }

QColor ToQColor(Colour colour) {
    // Tested before the bytes are taken apart, because this value selects a fixed grey instead of
    // naming its own red, green and blue.
    if (colour == kSystemFaceColour) return QColor(0xF0, 0xF0, 0xF0);
    // Red is the lowest byte: 0x102030 gives red 0x30, green 0x20 and blue 0x10. Bits above the
    // low 24 are ignored.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

namespace {

const QString kProgramFace = QStringLiteral(u"微软雅黑");

// The program's face or, where it is missing, the first of its stand-ins that is installed,
// looked up once.
const QString& InstalledProgramFamily() {
    // The first call fixes the answer for the whole run. If it came before InstallFontSubstitutes,
    // the substitutes would be missing from the search and stay so.
    static const QString family = [] {
        if (QFontDatabase::hasFamily(kProgramFace)) return kProgramFace;
        for (const QString& standIn : QFont::substitutes(kProgramFace))
            if (QFontDatabase::hasFamily(standIn)) return standIn;
        // Nothing suitable is installed, so the name is kept and Qt picks its own fallback.
        return kProgramFace;
    }();
    return family;
}

QFont FontOf(const QString& family, int pixelHeight) {
    QFont font(family);
    // Qt refuses a pixel size of 0 or less, hence the 12.
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 12);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QFont ProgramFont(int pixelHeight) { return FontOf(InstalledProgramFamily(), pixelHeight); }

QFont ProgramFaceFont(int pixelHeight) { return FontOf(kProgramFace, pixelHeight); }

void InstallFontSubstitutes() {
    // The order is the preference: InstalledProgramFamily takes the first of these that is
    // installed.
    QFont::insertSubstitutions(QStringLiteral(u"微软雅黑"),
                               {QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                                QStringLiteral("Noto Sans CJK SC")});
}

namespace {

// Pixel bytes only, without the headers: HeldImage adds them and ReleaseHeld takes them off.
long long g_heldPictureBytes = 0;

// A held block: its size, then the pixels, 16-byte aligned.
constexpr size_t kHeldHeader = 16;

// Qt calls this when the last QImage sharing the block goes. It gets the start of the block, not
// the pixels, so the size is read back from the header.
void ReleaseHeld(void* block) {
    auto* bytes = static_cast<unsigned char*>(block);
    size_t size = 0;
    std::memcpy(&size, bytes, sizeof size);
    g_heldPictureBytes -= static_cast<long long>(size);
    delete[] bytes;
}

// Premultiplied ARGB32, its pixels not set, in a counted block.
QImage HeldImage(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // At 4 bytes a pixel the rows need no padding. A 3 by 2 image has rows of 12 bytes and 24 in
    // all, in a block of 40 with the header.
    const size_t rowBytes = static_cast<size_t>(width) * 4, size = rowBytes * static_cast<size_t>(height);
    auto* block = new unsigned char[kHeldHeader + size];
    std::memcpy(block, &size, sizeof size);
    g_heldPictureBytes += static_cast<long long>(size);
    return QImage(block + kHeldHeader, width, height, static_cast<qsizetype>(rowBytes),
                  QImage::Format_ARGB32_Premultiplied, &ReleaseHeld, block);
}

}  // namespace

QImage DecodeToImage(Bytes bytes, QSize size) {
    if (bytes.empty()) return {};
    std::optional<Picture> picture = DecodePicture(bytes);
    if (!picture || picture->Width <= 0 || picture->Height <= 0) return {};
    if (!size.isEmpty() && size != QSize(picture->Width, picture->Height))
        picture = ScalePicture(*picture, size.width(), size.height());
    // Premultiplied straight from the decoder's rows: no intermediate image to convert.
    QImage image = HeldImage(picture->Width, picture->Height);
    // The image is not shared yet, so bits() returns the held block itself and makes no uncounted
    // copy.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());  // rows without padding
    const unsigned char* source = picture->Rgba.data();
    for (const unsigned char* end = source + picture->Rgba.size(); source != end; source += 4, ++pixel) {
        // Opaque pixels are the same premultiplied, so they skip the arithmetic. Red 200 at alpha
        // 128 becomes 100.
        const QRgb colour = qRgba(source[0], source[1], source[2], source[3]);
        *pixel = source[3] == 0xFF ? colour : qPremultiply(colour);
    }
    return image;
}

void DrawPicture(QPainter& painter, const QRect& box, const QImage& picture, PictureFit fit) {
    if (picture.isNull() || box.isEmpty()) return;
    switch (fit) {
    case PictureFit::TopLeft: painter.drawImage(box.topLeft(), picture); break;
    case PictureFit::Stretch:
        // The hint stays set on the caller's painter afterwards.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, picture);
        break;
    case PictureFit::Centre:
        // A picture larger than the box gets a negative offset and sticks out on both sides: 140
        // wide in a box of 100 starts 20 to the left.
        painter.drawImage(box.x() + (box.width() - picture.width()) / 2,
                          box.y() + (box.height() - picture.height()) / 2, picture);
        break;
    case PictureFit::Tile:
        // bottom() and right() name the last pixel inside, hence the + 1. Tiles are drawn whole:
        // 40 high in a box of 100, they start at 0, 40 and 80, and the last passes the edge by 20
        // unless the painter clips.
        for (int y = box.y(); y < box.bottom() + 1; y += picture.height())
            for (int x = box.x(); x < box.right() + 1; x += picture.width()) painter.drawImage(x, y, picture);
        break;
    }
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace rt::internal

namespace rt::testing {

long long HeldPictureBytes() { return internal::g_heldPictureBytes; }

}  // namespace rt::testing
