// Inside the runtime only: Qt images turned into the picture files that the runtime's
// operations hand to the program.
#pragma once

#include <QImage>

#include <vector>

#include "runtime/picture.h"

namespace rt::internal {

// The image as straight RGBA pixels.
Picture PictureFromImage(const QImage& image);

// The image as a BMP file of 24 bits (no alpha) or 32 bits (straight alpha).
std::vector<unsigned char> BmpFileOf(const QImage& image, int bitsPerPixel);

}  // namespace rt::internal
