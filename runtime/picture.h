// Pictures as plain pixel data, and the file formats the program reads and writes:
// PNG (libpng, with alpha), JPEG (libjpeg) and BMP (24- and 32-bit, our own reader and
// writer). No Qt here; the display layer turns a Picture into whatever it draws with.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rt {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top-down, no padding.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  // Width * Height * 4 bytes
    bool HasAlpha = false;      // the source carried an alpha channel
    bool operator==(const Picture&) const = default;
};

// Each returns nullopt for data that is not a complete picture of that format; damaged
// input never crashes and never reads outside `bytes`. Pictures wider or taller than
// 16384 pixels are refused, and so are CMYK JPEGs and compressed BMPs.
std::optional<Picture> DecodePng(std::span<const unsigned char> bytes);
std::optional<Picture> DecodeJpeg(std::span<const unsigned char> bytes);
std::optional<Picture> DecodeBmp(std::span<const unsigned char> bytes);
// Chooses the decoder by the file signature (PNG, JPEG or "BM").
std::optional<Picture> DecodePicture(std::span<const unsigned char> bytes);

// The picture at width x height: each new pixel is the mean of the old pixels its area
// covers, in proportion to how much of each it covers, colours weighted by their alpha (a
// transparent pixel lends no colour). A reduction keeps every old pixel's share. An empty
// picture or size gives an empty picture.
Picture ScalePicture(const Picture& picture, int width, int height);

// A complete BMP file image: "BM" file header, 40-byte info header, no colour table, rows
// bottom-up. 24-bit rows are padded to a multiple of 4 bytes; 32-bit keeps the alpha.
// An empty picture, or one whose Rgba is not Width * Height * 4 bytes, gives no bytes.
std::vector<unsigned char> EncodeBmp24(const Picture& picture);
std::vector<unsigned char> EncodeBmp32(const Picture& picture);

}  // namespace rt
