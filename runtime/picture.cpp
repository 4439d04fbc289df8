// The picture formats of runtime/picture.h.
//
// libpng and libjpeg report errors by longjmp. Each decoder therefore has two layers: an
// outer function that owns every C++ object (the output picture, row buffers) and the
// library's state, and an inner function that calls setjmp and then the library. The inner
// function holds only trivially destructible locals, so a longjmp back into it skips no
// destructor, and the outer function releases the library's state whichever way the inner
// one returned.
//
// Index: helpers · PNG · JPEG · BMP reading · BMP writing · scaling · by signature
#include "runtime/picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>

#include <jpeglib.h>
#include <png.h>

namespace rt {
namespace {

// Larger pictures than this, in either direction, are refused before anything is allocated.
constexpr int kMaxSide = 16384;

bool SideOk(long long side) { return side > 0 && side <= kMaxSide; }

Picture BlankPicture(int width, int height) {
    Picture picture;
    picture.Width = width;
    picture.Height = height;
    picture.Rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return picture;
}

// --- PNG ----------------------------------------------------------------------------

struct PngSource {
    std::span<const unsigned char> bytes;
    size_t position = 0;
};

void PngRead(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->position) png_error(png, "unexpected end of data");
    std::memcpy(out, source->bytes.data() + source->position, length);
    source->position += length;
}

// libpng's default handlers print to standard error; damaged input is an ordinary outcome
// here, so both stay silent. The error handler must not return.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// What the inner PNG routine fills in; it lives in the outer routine's frame.
struct PngOutput {
    Picture picture;
    std::vector<png_bytep> rows;
};

bool ReadPng(png_structp png, png_infop info, PngOutput& out) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (!SideOk(width) || !SideOk(height)) return false;

    // Everything becomes 8-bit RGBA: palettes and low-depth grey are expanded (tRNS into an
    // alpha channel), 16-bit samples keep their high byte, grey is copied into R, G and B,
    // and pictures without alpha get an opaque one.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !hasTrns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;

    out.picture = BlankPicture(static_cast<int>(width), static_cast<int>(height));
    out.picture.HasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
    out.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) out.rows[y] = out.picture.Rgba.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, out.rows.data());
    png_read_end(png, nullptr);
    return true;
}

// --- JPEG ---------------------------------------------------------------------------

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to us
    std::jmp_buf jump;
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// Warnings (level -1) are how libjpeg reports damaged or truncated data it has papered
// over, for example by inventing an end marker; such a picture is not complete, so a
// warning ends decoding like an error. Trace messages (level 0 and up) are ignored.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) JpegErrorExit(cinfo);
}

void JpegOutputMessage(j_common_ptr) {}

struct JpegOutput {
    Picture picture;
    std::vector<unsigned char> row;
};

bool ReadJpeg(jpeg_decompress_struct& cinfo, std::span<const unsigned char> bytes, JpegOutput& out) {
    if (setjmp(reinterpret_cast<JpegErrors*>(cinfo.err)->jump)) return false;

    // Creation fails only for lack of memory, which also arrives through error_exit; it
    // leaves the state such that jpeg_destroy_decompress is still safe.
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!SideOk(cinfo.image_width) || !SideOk(cinfo.image_height)) return false;
    // CMYK and YCCK pictures (Adobe's print formats) are refused; the program has none.
    switch (cinfo.jpeg_color_space) {
        case JCS_GRAYSCALE: cinfo.out_color_space = JCS_GRAYSCALE; break;
        case JCS_RGB:
        case JCS_YCbCr: cinfo.out_color_space = JCS_RGB; break;
        default: return false;
    }
    jpeg_start_decompress(&cinfo);
    const int channels = cinfo.output_components;
    const JDIMENSION width = cinfo.output_width;
    const JDIMENSION height = cinfo.output_height;
    if (!SideOk(width) || !SideOk(height) || (channels != 1 && channels != 3)) return false;

    out.picture = BlankPicture(static_cast<int>(width), static_cast<int>(height));
    out.row.resize(static_cast<size_t>(width) * channels);
    while (cinfo.output_scanline < height) {
        const size_t y = cinfo.output_scanline;
        JSAMPROW rowPointer = out.row.data();
        if (jpeg_read_scanlines(&cinfo, &rowPointer, 1) != 1) return false;
        unsigned char* target = out.picture.Rgba.data() + y * width * 4;
        for (size_t x = 0; x < width; ++x, target += 4) {
            const unsigned char* sample = out.row.data() + x * channels;
            target[0] = sample[0];
            target[1] = channels == 3 ? sample[1] : sample[0];
            target[2] = channels == 3 ? sample[2] : sample[0];
            target[3] = 0xFF;
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

// --- BMP ----------------------------------------------------------------------------

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

uint16_t Read16(std::span<const unsigned char> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t Read32(std::span<const unsigned char> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

int32_t ReadSigned32(std::span<const unsigned char> b, size_t at) { return static_cast<int32_t>(Read32(b, at)); }

void Put16(std::vector<unsigned char>& out, size_t at, uint16_t value) {
    out[at] = static_cast<unsigned char>(value);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(std::vector<unsigned char>& out, size_t at, uint32_t value) {
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<unsigned char>(value >> (8 * k));
}

size_t Bmp24Stride(size_t width) { return (24 * width + 31) / 32 * 4; }

std::vector<unsigned char> EncodeBmp(const Picture& picture, int bitsPerPixel) {
    if (picture.Width <= 0 || picture.Height <= 0) return {};
    const size_t width = static_cast<size_t>(picture.Width);
    const size_t height = static_cast<size_t>(picture.Height);
    if (picture.Rgba.size() != width * height * 4) return {};
    const size_t stride = bitsPerPixel == 24 ? Bmp24Stride(width) : width * 4;
    const size_t pixelBytes = stride * height;
    if (pixelBytes > std::numeric_limits<uint32_t>::max() - kHeadersSize) return {};

    std::vector<unsigned char> out(kHeadersSize + pixelBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<uint32_t>(out.size()));
    Put32(out, 10, kHeadersSize);
    Put32(out, 14, kInfoHeaderSize);
    Put32(out, 18, static_cast<uint32_t>(picture.Width));
    Put32(out, 22, static_cast<uint32_t>(picture.Height));
    Put16(out, 26, 1);
    Put16(out, 28, static_cast<uint16_t>(bitsPerPixel));
    Put32(out, 34, static_cast<uint32_t>(pixelBytes));
    // Rows bottom-up; padding bytes stay zero from the initialisation above.
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* source = picture.Rgba.data() + (height - 1 - y) * width * 4;
        unsigned char* target = out.data() + kHeadersSize + y * stride;
        for (size_t x = 0; x < width; ++x, source += 4) {
            *target++ = source[2];
            *target++ = source[1];
            *target++ = source[0];
            if (bitsPerPixel == 32) *target++ = source[3];
        }
    }
    return out;
}

}  // namespace

std::optional<Picture> DecodePng(std::span<const unsigned char> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    PngSource source{bytes, 0};
    png_set_read_fn(png, &source, PngRead);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    PngOutput out;
    const bool ok = ReadPng(png, info, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::nullopt;
    return std::move(out.picture);
}

std::optional<Picture> DecodeJpeg(std::span<const unsigned char> bytes) {
    // jpeg_mem_src refuses an empty buffer through the error handler; an empty span is
    // simply not a JPEG.
    if (bytes.size() < 2) return std::nullopt;
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegErrorExit;
    errors.manager.emit_message = JpegEmitMessage;
    errors.manager.output_message = JpegOutputMessage;
    JpegOutput out;
    const bool ok = ReadJpeg(cinfo, bytes, out);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) return std::nullopt;
    return std::move(out.picture);
}

std::optional<Picture> DecodeBmp(std::span<const unsigned char> bytes) {
    if (bytes.size() < kHeadersSize || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    const uint32_t pixelOffset = Read32(bytes, 10);
    const uint32_t infoSize = Read32(bytes, 14);
    if (infoSize < kInfoHeaderSize || infoSize > bytes.size() - kFileHeaderSize) return std::nullopt;
    const int32_t width = ReadSigned32(bytes, 18);
    const int32_t rawHeight = ReadSigned32(bytes, 22);
    const uint16_t planes = Read16(bytes, 26);
    const uint16_t bitsPerPixel = Read16(bytes, 28);
    const uint32_t compression = Read32(bytes, 30);
    // A negative height marks rows stored top-down. Widened before negating: -INT32_MIN
    // does not fit in 32 bits.
    const bool topDown = rawHeight < 0;
    const long long height = topDown ? -static_cast<long long>(rawHeight) : rawHeight;
    if (!SideOk(width) || !SideOk(height) || planes != 1 || compression != 0) return std::nullopt;
    if (bitsPerPixel != 24 && bitsPerPixel != 32) return std::nullopt;

    const size_t bytesPerPixel = bitsPerPixel / 8;
    const size_t stride = bitsPerPixel == 24 ? Bmp24Stride(static_cast<size_t>(width)) : static_cast<size_t>(width) * 4;
    const size_t pixelBytes = stride * static_cast<size_t>(height);  // at most 16384 * 65536
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > bytes.size() ||
        pixelBytes > bytes.size() - pixelOffset)
        return std::nullopt;

    Picture picture = BlankPicture(width, static_cast<int>(height));
    const unsigned char* pixels = bytes.data() + pixelOffset;
    // Screen captures leave the fourth byte of 32-bit pixels at zero; it counts as alpha
    // only when some pixel sets it.
    bool anyAlpha = false;
    if (bitsPerPixel == 32)
        for (size_t k = 3; k < pixelBytes && !anyAlpha; k += 4) anyAlpha = pixels[k] != 0;
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        const size_t fileRow = topDown ? y : static_cast<size_t>(height) - 1 - y;
        const unsigned char* source = pixels + fileRow * stride;
        unsigned char* target = picture.Rgba.data() + y * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x, source += bytesPerPixel, target += 4) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            target[3] = anyAlpha ? source[3] : 0xFF;
        }
    }
    picture.HasAlpha = anyAlpha;
    return picture;
}

namespace {

// The old pixels that new pixel `i` of `count` covers along a side of `old` pixels, each
// with the length of the part covered (in old pixels).
struct Cover {
    int First = 0;
    std::vector<float> Lengths;
};

std::vector<Cover> Covers(int old, int count) {
    std::vector<Cover> covers(static_cast<size_t>(count));
    const double step = static_cast<double>(old) / count;
    for (int i = 0; i < count; ++i) {
        const double begin = i * step, end = (i + 1) * step;
        Cover& cover = covers[static_cast<size_t>(i)];
        cover.First = static_cast<int>(begin);
        for (int k = cover.First; k < old && k < end; ++k)
            cover.Lengths.push_back(static_cast<float>(std::min<double>(k + 1, end) - std::max<double>(k, begin)));
    }
    return covers;
}

}  // namespace

Picture ScalePicture(const Picture& picture, int width, int height) {
    if (picture.Width <= 0 || picture.Height <= 0 || width <= 0 || height <= 0 ||
        picture.Rgba.size() != static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height) * 4)
        return {};
    Picture scaled = BlankPicture(width, height);
    scaled.HasAlpha = picture.HasAlpha;
    const std::vector<Cover> across = Covers(picture.Width, width), down = Covers(picture.Height, height);
    const size_t stride = static_cast<size_t>(picture.Width) * 4;
    unsigned char* target = scaled.Rgba.data();
    for (const Cover& row : down) {
        for (const Cover& column : across) {
            float area = 0, alpha = 0, colour[3] = {0, 0, 0};
            const unsigned char* line = picture.Rgba.data() + static_cast<size_t>(row.First) * stride +
                                        static_cast<size_t>(column.First) * 4;
            for (const float rowShare : row.Lengths) {
                const unsigned char* source = line;
                for (const float columnShare : column.Lengths) {
                    const float share = rowShare * columnShare, weight = share * source[3];
                    area += share;
                    alpha += weight;
                    for (int c = 0; c < 3; ++c) colour[c] += weight * source[c];
                    source += 4;
                }
                line += stride;
            }
            for (int c = 0; c < 3; ++c)
                target[c] = alpha > 0 ? static_cast<unsigned char>(colour[c] / alpha + 0.5f) : 0;
            target[3] = static_cast<unsigned char>(alpha / area + 0.5f);
            target += 4;
        }
    }
    return scaled;
}

std::optional<Picture> DecodePicture(std::span<const unsigned char> bytes) {
    static constexpr unsigned char kPng[] = {0x89, 0x50, 0x4E, 0x47};
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kPng, 4) == 0) return DecodePng(bytes);
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpeg(bytes);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
    return std::nullopt;
}

std::vector<unsigned char> EncodeBmp24(const Picture& picture) { return EncodeBmp(picture, 24); }
std::vector<unsigned char> EncodeBmp32(const Picture& picture) { return EncodeBmp(picture, 32); }

}  // namespace rt
