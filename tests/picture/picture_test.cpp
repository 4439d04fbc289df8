// The picture decoders (PNG, JPEG, BMP), the BMP writers and scaling.
//
// Small PNG and JPEG fixtures are written here with libpng and libjpeg themselves, so each
// colour type, bit depth and layout the decoders must expand is checked against pixel
// values chosen by the test.
#include <gtest/gtest.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "res/pictures.h"
#include "runtime/picture.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Rgba = std::array<int, 4>;

// Returns the channels as int, so that tolerances can be computed and failures print numbers
// rather than characters. Coordinates are not checked: x must be below Width and y below Height.
// In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
Rgba PixelAt(const rt::Picture& p, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * p.Width + x) * 4;
    return {p.Rgba[at], p.Rgba[at + 1], p.Rgba[at + 2], p.Rgba[at + 3]};
}

// A view of the first bytes, not a copy: the container must outlive it, and length must not exceed
// its size, which the caller has to check.
std::span<const unsigned char> Prefix(const auto& bytes, size_t length) {
    return std::span<const unsigned char>(bytes.data(), length);
}

// A picture whose every pixel differs from its neighbours and whose alpha varies.
rt::Picture Pattern(int width, int height, bool withAlpha) {
    rt::Picture p{width, height, {}, withAlpha};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The cast keeps the low 8 bits, so wide pictures wrap round: at x = 36, y = 5 the sum
            // 257 is stored as 1.
            p.Rgba.push_back(static_cast<uint8_t>(x * 7 + y));
            p.Rgba.push_back(static_cast<uint8_t>(y * 13 + 1));
            p.Rgba.push_back(static_cast<uint8_t>(x ^ (y * 3)));
            // Only this byte depends on withAlpha, so the opaque and the translucent pattern of
            // one size share their colours; the BMP round trip relies on that. Pixel (0, 0) has
            // alpha 0 when translucent, and (1, 0) has 31.
            p.Rgba.push_back(withAlpha ? static_cast<uint8_t>(x * 31 + y * 17) : 255);
        }
    return p;
}

// --- fixtures written with libpng --------------------------------------------------------

struct PngFixture {
    int width, height;
    int colourType;  // PNG_COLOR_TYPE_*
    int bitDepth;
    // Changes only how the file is written: samples stay in plain row order, and libpng spreads
    // them over the passes.
    bool interlaced = false;
    // Must hold width * height * Channels(colourType) values, each within bitDepth bits; PackRows
    // checks neither.
    std::vector<int> samples;  // row-major, channels of the colour type per pixel
    // Colours that the samples index; when empty, no PLTE chunk is written.
    std::vector<png_color> palette = {};
    // One alpha per palette entry, from entry 0 on. It may be shorter than the palette; empty
    // writes no tRNS chunk.
    std::vector<unsigned char> trnsAlpha = {};  // palette pictures
    // The single colour to be read as fully transparent; unset writes no tRNS chunk.
    std::optional<png_color_16> trnsColour = {};  // grey and RGB pictures
};

// Samples per pixel as stored in the file. A palette pixel is one index, hence 1 although it
// expands to a colour. RGBA, like any type not listed, falls to the default of 4.
int Channels(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        default: return 4;
    }
}

// Packs samples into PNG rows: below 8 bits most significant first, 16 bits big-endian.
std::vector<Bytes> PackRows(const PngFixture& f) {
    // Counts samples, not pixels: an RGB row 2 wide has 6.
    const int perRow = f.width * Channels(f.colourType);
    // The bit count is rounded up to whole bytes: 3 grey samples of 1 bit take (3 + 7) / 8 = 1
    // byte. The rows must start as zeros because short samples are merged in with OR.
    std::vector<Bytes> rows(f.height, Bytes((perRow * f.bitDepth + 7) / 8, 0));
    for (int y = 0; y < f.height; ++y)
        for (int k = 0; k < perRow; ++k) {
            const int v = f.samples[y * perRow + k];
            if (f.bitDepth == 16) {
                rows[y][2 * k] = static_cast<unsigned char>(v >> 8);
                rows[y][2 * k + 1] = static_cast<unsigned char>(v);
            } else {
                const int bit = k * f.bitDepth;
                // With 4-bit samples 0, 5, 15, the 5 has bit = 4 and shift 8 - 4 - 4 = 0, giving
                // 0x05 in byte 0; the 15 has bit = 8 and shift 4, giving 0xF0 in byte 1. At 8 bits
                // the shift is 0 and each sample fills its own byte. A sample too large for the
                // depth would spill into its neighbour's bits.
                rows[y][bit / 8] |= static_cast<unsigned char>(v << (8 - f.bitDepth - bit % 8));
            }
        }
    return rows;
}

// libpng's write callback. It is called repeatedly with successive pieces of the file, so each is
// added at the end. The io pointer is the Bytes object that WritePng registered.
void AppendPng(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Rows and output belong to the caller because libpng reports errors by longjmp, which must not
// skip the destructor of a C++ object created in here. Keep vectors and the like out of this
// function. On false, out may hold the start of a file.
bool WritePng(const PngFixture& f, std::vector<png_bytep>& rowPointers, Bytes& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Returns 0 when first reached; a later libpng error jumps back here with a nonzero value. It
    // therefore has to stand before the calls that write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colourType,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!f.palette.empty()) png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    if (!f.trnsAlpha.empty())
        png_set_tRNS(png, info, f.trnsAlpha.data(), static_cast<int>(f.trnsAlpha.size()), nullptr);
    // For grey and RGB the tRNS chunk holds one colour, passed in the last argument; the alpha
    // array and its length stay empty.
    if (f.trnsColour) png_set_tRNS(png, info, nullptr, 0, &*f.trnsColour);
    // Writes the header chunks, so the size, palette and transparency must all have been set by
    // now.
    png_write_info(png, info);
    // Takes the complete rows and runs all the interlace passes itself, so both layouts use the
    // same call.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Packs the samples, then lets WritePng encode them. An empty result means that the fixture could
// not be written; tests check for it where they must tell this from a refusal by the decoder.
Bytes EncodePng(const PngFixture& f) {
    std::vector<Bytes> rows = PackRows(f);
    std::vector<png_bytep> rowPointers;
    // The pointers lead into the buffers of rows, which must not be resized or destroyed before
    // WritePng returns.
    for (auto& row : rows) rowPointers.push_back(row.data());
    Bytes out;
    if (!WritePng(f, rowPointers, out)) out.clear();
    return out;
}

// --- fixtures written with libjpeg -------------------------------------------------------

Bytes EncodeJpeg(int width, int height, J_COLOR_SPACE space, int components, const Bytes& samples) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The standard handler prints a message and exits the process on a fatal error, so no failure
    // is returned from here. It must be in place before jpeg_create_compress, which already
    // reports through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the output itself and enlarges it as
    // needed; the memory is then ours to release with free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // Derives the file's colour space from in_color_space, so it has to come after that field and
    // before the quality setting.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline is advanced by jpeg_write_scanlines, which also ends the loop. Rows lie
        // back to back without padding: row 2 of a picture 16 wide with 3 components starts at
        // byte 96. The const_cast only satisfies the parameter type; the library reads the
        // samples.
        JSAMPROW row = const_cast<unsigned char*>(samples.data()) + cinfo.next_scanline * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // buffer and size are final only after jpeg_finish_compress, so the copy is made here, before
    // the memory is freed.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// --- the program's own pictures ------------------------------------------------------------

struct BuiltIn {
    const char* name;
    // Views the embedded array without copying it.
    std::span<const unsigned char> bytes;
    int width, height;
    // Expected value of the decoder's HasAlpha flag. In the table only the eight button pictures
    // have it set.
    bool hasAlpha;
};

const BuiltIn kBuiltIns[] = {
    {"title", res::title_png, 332, 80, false},
    {"button_new", res::button_new_png, 107, 48, true},
    {"button_new_hot", res::button_new_hot_png, 107, 48, true},
    {"button_continue", res::button_continue_png, 107, 48, true},
    {"button_continue_hot", res::button_continue_hot_png, 107, 48, true},
    {"button_share", res::button_share_png, 89, 40, true},
    {"button_share_hot", res::button_share_hot_png, 89, 40, true},
    {"button_goodbye", res::button_goodbye_png, 89, 40, true},
    {"button_goodbye_hot", res::button_goodbye_hot_png, 89, 40, true},
    {"notice_close", res::notice_close_png, 378, 405, false},
    {"mouse_left", res::mouse_left_png, 500, 500, false},
    {"mouse_right", res::mouse_right_png, 500, 500, false},
    {"answer_panel", res::answer_panel_jpg, 288, 40, false},
};

TEST(BuiltInPictures, EveryOneDecodesWithItsSizeAndAlpha) {
    for (const auto& b : kBuiltIns) {
        const auto picture = rt::DecodePicture(b.bytes);
        ASSERT_TRUE(picture) << b.name;
        EXPECT_EQ(picture->Width, b.width) << b.name;
        EXPECT_EQ(picture->Height, b.height) << b.name;
        EXPECT_EQ(picture->HasAlpha, b.hasAlpha) << b.name;
        EXPECT_EQ(picture->Rgba.size(), static_cast<size_t>(b.width) * b.height * 4) << b.name;
        if (!b.hasAlpha) {
            bool allOpaque = true;
            // Starting at 3 in steps of 4 visits the alpha bytes only. Collecting them in one flag
            // gives a single failure per picture instead of up to 250,000 for a 500 x 500 one.
            for (size_t k = 3; k < picture->Rgba.size(); k += 4) allOpaque = allOpaque && picture->Rgba[k] == 255;
            EXPECT_TRUE(allOpaque) << b.name;
        }
    }
}

TEST(BuiltInPictures, HaveTheColoursTheyWereDrawnWith) {
    const auto title = rt::DecodePng(res::title_png);
    ASSERT_TRUE(title);
    EXPECT_EQ(PixelAt(*title, 0, 0), (Rgba{0, 0, 0, 255})) << "black background";
    EXPECT_EQ(PixelAt(*title, 331, 79), (Rgba{0, 0, 0, 255}));
    // The title is drawn in grey levels only, so the expansion copies one value to all three.
    bool grey = true;
    for (size_t k = 0; k < title->Rgba.size(); k += 4)
        grey = grey && title->Rgba[k] == title->Rgba[k + 1] && title->Rgba[k] == title->Rgba[k + 2];
    EXPECT_TRUE(grey);
    EXPECT_NEAR(PixelAt(*title, 166, 61)[0], 200, 12) << "the diamond in the middle of the rule";

    // Buttons: transparent outside the rounded corners, opaque fill inside the outline.
    const auto normal = rt::DecodePng(res::button_new_png);
    const auto hot = rt::DecodePng(res::button_new_hot_png);
    ASSERT_TRUE(normal && hot);
    // The four corners of a 107 x 48 button: the last column is 106, the last row 47.
    for (const auto& [x, y] : {std::pair{0, 0}, {106, 0}, {0, 47}, {106, 47}}) {
        EXPECT_EQ(PixelAt(*normal, x, y)[3], 0) << x << "," << y;
        EXPECT_EQ(PixelAt(*hot, x, y)[3], 0) << x << "," << y;
    }
    EXPECT_EQ(PixelAt(*normal, 6, 24), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*hot, 6, 24), (Rgba{52, 52, 52, 255}));

    // The mouse pictures light the left or the right button.
    const auto left = rt::DecodePng(res::mouse_left_png);
    const auto right = rt::DecodePng(res::mouse_right_png);
    ASSERT_TRUE(left && right);
    // Columns 190 and 310 lie 60 to either side of the middle, 250. The same two points are read
    // in both pictures with the values exchanged, so a swapped pair of resources would fail.
    EXPECT_EQ(PixelAt(*left, 190, 170), (Rgba{238, 238, 238, 255}));
    EXPECT_EQ(PixelAt(*left, 310, 170), (Rgba{30, 30, 30, 255}));
    EXPECT_EQ(PixelAt(*right, 190, 170), (Rgba{30, 30, 30, 255}));
    EXPECT_EQ(PixelAt(*right, 310, 170), (Rgba{238, 238, 238, 255}));

    // The answer panel (JPEG, so only near): darkest at the top, a lighter bottom line.
    const auto panel = rt::DecodeJpeg(res::answer_panel_jpg);
    ASSERT_TRUE(panel);
    // The middle column of 288, in the first and the last of the 40 rows.
    const Rgba top = PixelAt(*panel, 144, 0), bottom = PixelAt(*panel, 144, 39);
    EXPECT_NEAR(top[0], 12, 4);
    EXPECT_NEAR(top[1], 12, 4);
    EXPECT_NEAR(top[2], 12, 4);
    EXPECT_NEAR(bottom[0], 96, 6);
    EXPECT_NEAR(bottom[2], 96, 6);
    EXPECT_EQ(bottom[3], 255);
}

// --- PNG expansion -------------------------------------------------------------------------

struct PngCase {
    const char* name;
    PngFixture fixture;
    std::vector<Rgba> expected;  // row-major
    // True where the file has an alpha channel or a tRNS chunk.
    bool hasAlpha;
};

TEST(DecodePng, ExpandsEveryLayoutToEightBitRgba) {
    // Four entries, exactly what a 2-bit index can reach.
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}, {0, 255, 0}, {255, 255, 255}};
    // Low depths are stretched to the full range: 4-bit 5 becomes 5 * 255 / 15 = 85. The 16-bit
    // samples repeat one byte, as in 0xABAB, so dropping the low byte and rounding give the same
    // 0xAB. png_color_16 lists index, red, green, blue, grey, so the 7 in last place is a grey
    // level. A transparent pixel keeps its colour: grey 7 expands to 7, 7, 7, 0.
    const PngCase cases[] = {
        {"RGBA 8", {2, 1, PNG_COLOR_TYPE_RGBA, 8, false, {1, 2, 3, 4, 250, 251, 252, 0}},
         {{1, 2, 3, 4}, {250, 251, 252, 0}}, true},
        {"RGB 8", {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 250, 251, 252}},
         {{1, 2, 3, 255}, {250, 251, 252, 255}}, false},
        {"grey 1-bit", {3, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0, 1, 0}},
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}, false},
        {"grey 4-bit", {3, 1, PNG_COLOR_TYPE_GRAY, 4, false, {0, 5, 15}},
         {{0, 0, 0, 255}, {85, 85, 85, 255}, {255, 255, 255, 255}}, false},
        {"grey 8 with tRNS", {3, 1, PNG_COLOR_TYPE_GRAY, 8, false, {7, 8, 7}, {}, {}, png_color_16{0, 0, 0, 0, 7}},
         {{7, 7, 7, 0}, {8, 8, 8, 255}, {7, 7, 7, 0}}, true},
        {"grey and alpha 8", {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {9, 100, 200, 255}},
         {{9, 9, 9, 100}, {200, 200, 200, 255}}, true},
        {"grey and alpha 16", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, {0x8080, 0x4040}},
         {{0x80, 0x80, 0x80, 0x40}}, true},
        {"RGB 16", {1, 1, PNG_COLOR_TYPE_RGB, 16, false, {0xABAB, 0x0101, 0xFFFF}},
         {{0xAB, 0x01, 0xFF, 255}}, false},
        {"RGBA 16", {1, 1, PNG_COLOR_TYPE_RGBA, 16, false, {0, 0xFFFF, 0x7F7F, 0x3030}},
         {{0, 255, 0x7F, 0x30}}, true},
        {"palette 2-bit", {4, 1, PNG_COLOR_TYPE_PALETTE, 2, false, {3, 2, 1, 0}, palette},
         {{255, 255, 255, 255}, {0, 255, 0, 255}, {200, 100, 50, 255}, {10, 20, 30, 255}}, false},
        // tRNS shorter than the palette: the entries it leaves out are opaque.
        {"palette 8 with tRNS", {3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1, 3}, palette, {0, 128}},
         {{10, 20, 30, 0}, {200, 100, 50, 128}, {255, 255, 255, 255}}, true},
        {"RGB 8 with tRNS", {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 4, 5, 6}, {}, {}, png_color_16{0, 4, 5, 6, 0}},
         {{1, 2, 3, 255}, {4, 5, 6, 0}}, true},
    };
    for (const auto& c : cases) {
        const Bytes file = EncodePng(c.fixture);
        // Separates a fixture that could not be written from a file that the decoder refused.
        ASSERT_FALSE(file.empty()) << c.name;
        const auto picture = rt::DecodePng(file);
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->Width, c.fixture.width) << c.name;
        EXPECT_EQ(picture->Height, c.fixture.height) << c.name;
        EXPECT_EQ(picture->HasAlpha, c.hasAlpha) << c.name;
        // expected is one flat list: entry i is column i % width in row i / width.
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(PixelAt(*picture, static_cast<int>(i) % c.fixture.width, static_cast<int>(i) / c.fixture.width),
                      c.expected[i])
                << c.name << ", pixel " << i;
    }
}

TEST(DecodePng, InterlacedAndPlainGiveTheSamePixels) {
    // 11x9 covers every Adam7 pass, including partial blocks at the right and bottom edges.
    const rt::Picture source = Pattern(11, 9, true);
    PngFixture f{11, 9, PNG_COLOR_TYPE_RGBA, 8, false, std::vector<int>(source.Rgba.begin(), source.Rgba.end())};
    const auto plain = rt::DecodePng(EncodePng(f));
    f.interlaced = true;
    const Bytes interlacedFile = EncodePng(f);
    // The file starts with the 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte
    // type. Its data begins at 16, and the interlace method is the last of its 13 bytes, 16 + 12 =
    // 28. Without this check, two plain files would also compare equal.
    ASSERT_EQ(interlacedFile[28], 1) << "the fixture really is interlaced (IHDR interlace byte)";
    const auto interlaced = rt::DecodePng(interlacedFile);
    ASSERT_TRUE(plain && interlaced);
    EXPECT_EQ(*plain, source);
    EXPECT_EQ(*interlaced, source);
}

// --- JPEG ----------------------------------------------------------------------------------

TEST(DecodeJpeg, GreyBecomesEqualChannelsAndOpaque) {
    // Left half 60, right half 200, in whole 8x8 blocks so quality 100 keeps them flat.
    Bytes samples;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) samples.push_back(x < 8 ? 60 : 200);
    const auto picture = rt::DecodeJpeg(EncodeJpeg(16, 8, JCS_GRAYSCALE, 1, samples));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 16);
    EXPECT_EQ(picture->Height, 8);
    EXPECT_FALSE(picture->HasAlpha);
    // Columns 2 and 13 lie inside the left and the right block, away from the edge at 8.
    for (const auto& [x, expected] : {std::pair{2, 60}, {13, 200}}) {
        const Rgba p = PixelAt(*picture, x, 4);
        EXPECT_NEAR(p[0], expected, 2) << x;
        EXPECT_EQ(p[1], p[0]) << x;
        EXPECT_EQ(p[2], p[0]) << x;
        EXPECT_EQ(p[3], 255) << x;
    }
}

TEST(DecodeJpeg, ColourKeepsChannelOrderAndCmykIsRefused) {
    Bytes rgb;
    // A single flat colour leaves nothing for chroma subsampling to blur, so only rounding remains
    // for the tolerance of 4. Exchanged red and blue would be off by about 210.
    for (int k = 0; k < 16 * 16; ++k) rgb.insert(rgb.end(), {230, 40, 20});
    const auto picture = rt::DecodeJpeg(EncodeJpeg(16, 16, JCS_RGB, 3, rgb));
    ASSERT_TRUE(picture);
    const Rgba p = PixelAt(*picture, 8, 8);
    EXPECT_NEAR(p[0], 230, 4);
    EXPECT_NEAR(p[1], 40, 4);
    EXPECT_NEAR(p[2], 20, 4);
    EXPECT_EQ(p[3], 255);

    const Bytes cmyk(16 * 16 * 4, 100);
    // The file itself is valid, so the refusal is due to its four-channel colour space and not to
    // damage.
    EXPECT_FALSE(rt::DecodeJpeg(EncodeJpeg(16, 16, JCS_CMYK, 4, cmyk)));
}

// --- BMP -----------------------------------------------------------------------------------

uint32_t Field32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Field16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

TEST(EncodeBmp24, WritesTheHeaderAndPaddedBottomUpRows) {
    const rt::Picture picture = Pattern(375, 3, true);
    const Bytes file = rt::EncodeBmp24(picture);
    // 375 pixels are 1,125 bytes, padded to 1,128.
    ASSERT_EQ(file.size(), 54u + 1128 * 3);
    // The checks follow the 14-byte file header and then the 40-byte info header, which together
    // put the pixels at 54. The positive height at 22 means that rows run bottom up.
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Field32(file, 2), file.size());
    EXPECT_EQ(Field32(file, 6), 0u);
    EXPECT_EQ(Field32(file, 10), 54u);
    EXPECT_EQ(Field32(file, 14), 40u);
    EXPECT_EQ(Field32(file, 18), 375u);
    EXPECT_EQ(Field32(file, 22), 3u);
    EXPECT_EQ(Field16(file, 26), 1);
    EXPECT_EQ(Field16(file, 28), 24);
    EXPECT_EQ(Field32(file, 30), 0u);
    EXPECT_EQ(Field32(file, 34), 1128u * 3);
    for (size_t at = 38; at < 54; ++at) EXPECT_EQ(file[at], 0) << at;
    for (size_t row = 0; row < 3; ++row) {
        const size_t start = 54 + row * 1128;
        // The file's first row is the picture's last; pixels are blue, green, red.
        const int y = 2 - static_cast<int>(row);
        // The last column, 374, ends at byte 3 * 374 + 2 = 1124, right before the padding checked
        // below.
        for (int x : {0, 1, 374}) {
            const Rgba p = PixelAt(picture, x, y);
            EXPECT_EQ(file[start + 3 * x], p[2]) << row << "," << x;
            EXPECT_EQ(file[start + 3 * x + 1], p[1]) << row << "," << x;
            EXPECT_EQ(file[start + 3 * x + 2], p[0]) << row << "," << x;
        }
        for (size_t pad = 1125; pad < 1128; ++pad) EXPECT_EQ(file[start + pad], 0) << row << "," << pad;
    }
}

TEST(EncodeBmp, RowSizesAndEmptyPictures) {
    // Width: bytes per 24-bit row.
    for (const auto& [width, stride] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {375, 1128}}) {
        const Bytes file = rt::EncodeBmp24(Pattern(width, 2, false));
        EXPECT_EQ(file.size(), 54u + 2 * stride) << width;
        EXPECT_EQ(Field32(file, 34), 2u * stride) << width;
    }
    // Rows of 32-bit pixels are multiples of 4 already: 375 * 4 = 1,500 bytes with no padding,
    // 3,054 for the file.
    const Bytes file32 = rt::EncodeBmp32(Pattern(375, 2, true));
    ASSERT_EQ(file32.size(), 54u + 375 * 4 * 2);
    EXPECT_EQ(Field16(file32, 28), 32);
    EXPECT_EQ(Field32(file32, 2), file32.size());
    EXPECT_EQ(Field32(file32, 34), 375u * 4 * 2);

    // A picture without pixels yields no bytes at all, not a bare header, whichever side is zero.
    EXPECT_TRUE(rt::EncodeBmp24(rt::Picture{}).empty());
    EXPECT_TRUE(rt::EncodeBmp24(rt::Picture{5, 0, {}, false}).empty());
    EXPECT_TRUE(rt::EncodeBmp32(rt::Picture{0, 5, {}, false}).empty());
}

TEST(DecodeBmp, ReadsBackWhatTheWritersWrite) {
    // Widths 1, 2 and 3 need one, two and three bytes of padding, so a wrong row size shows as
    // shifted pixels from the second row read on.
    for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {375, 4}}) {
        rt::Picture opaque = Pattern(w, h, false);
        const auto from24 = rt::DecodeBmp(rt::EncodeBmp24(opaque));
        ASSERT_TRUE(from24) << w << "x" << h;
        EXPECT_EQ(*from24, opaque) << w << "x" << h;

        // 24 bits drop the alpha: it reads back opaque.
        rt::Picture translucent = Pattern(w, h, true);
        const auto dropped = rt::DecodeBmp(rt::EncodeBmp24(translucent));
        ASSERT_TRUE(dropped);
        EXPECT_EQ(*dropped, opaque);

        // 1x1 has alpha 0 in its only pixel, which reads as a capture without alpha.
        if (w * h > 1) {
            const auto from32 = rt::DecodeBmp(rt::EncodeBmp32(translucent));
            ASSERT_TRUE(from32) << w << "x" << h;
            EXPECT_EQ(*from32, translucent) << w << "x" << h;
        }
    }
}

TEST(DecodeBmp, ZeroFourthBytesMeanOpaqueAndNegativeHeightMeansTopDown) {
    // A capture: 32 bits, every fourth byte zero.
    rt::Picture capture = Pattern(4, 3, false);
    Bytes file = rt::EncodeBmp32(capture);
    // Pixels start at 54 and are stored blue, green, red, fourth byte, so the fourth bytes are at
    // 57, 61 and so on.
    for (size_t k = 54 + 3; k < file.size(); k += 4) file[k] = 0;
    auto decoded = rt::DecodeBmp(file);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->HasAlpha);
    EXPECT_EQ(*decoded, capture);
    // One nonzero fourth byte makes all of them alpha.
    file[54 + 3] = 9;
    decoded = rt::DecodeBmp(file);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->HasAlpha);
    EXPECT_EQ(PixelAt(*decoded, 0, 2)[3], 9) << "the file's first row is the bottom one";
    // The remaining zeros now count as real alpha, where before they were read as 255.
    EXPECT_EQ(PixelAt(*decoded, 1, 2)[3], 0);

    // Top-down: the same rows in reverse order under a negative height.
    const rt::Picture picture = Pattern(5, 3, false);
    const Bytes bottomUp = rt::EncodeBmp24(picture);
    Bytes topDown(bottomUp.begin(), bottomUp.begin() + 54);
    // Copies whole rows with their padding, last one first; 5 pixels are 15 bytes, padded to 16.
    for (int row = 2; row >= 0; --row)
        topDown.insert(topDown.end(), bottomUp.begin() + 54 + row * 16, bottomUp.begin() + 54 + (row + 1) * 16);
    const int32_t negative = -3;
    // Overwrites the height field at 22. The copy uses the machine's own byte order, which matches
    // the file on a little-endian one.
    std::memcpy(topDown.data() + 22, &negative, 4);
    decoded = rt::DecodeBmp(topDown);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, picture);

    // A larger info header (a V5 header is 124 bytes) with the pixels after it.
    Bytes v5(bottomUp.begin(), bottomUp.begin() + 54);
    // Extends the 40-byte info header to 124 bytes with zeros, which moves the pixels to 14 + 124
    // = 138.
    v5.insert(v5.end(), 124 - 40, 0);
    v5.insert(v5.end(), bottomUp.begin() + 54, bottomUp.end());
    // Changing one byte is enough here and in the next line: 138 and 124 are below 256, and the
    // upper bytes of both fields are already zero.
    v5[10] = 14 + 124;
    v5[14] = 124;
    decoded = rt::DecodeBmp(v5);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, picture);
}

TEST(DecodeBmp, RefusesHeadersThatDoNotFitOrMakeNoSense) {
    // Five pixels a row: 15 bytes padded to 16, so 16 rows of 24 bits or 20 of 32 differ.
    const Bytes good = rt::EncodeBmp24(Pattern(5, 2, false));
    // The undamaged file must decode, or the refusals below would prove nothing.
    ASSERT_TRUE(rt::DecodeBmp(good));
    struct Damage {
        const char* name;
        size_t at;
        // 64 bits hold both 0xFFFFFFFF and INT32_MIN without change.
        int64_t value;
        int width;  // bytes written, little-endian
    };
    // The good file has 54 + 2 * 16 = 86 bytes. Pixels at 60 would end at 92; width 6 needs rows
    // of 20, so 40 bytes instead of 32; height 3 needs 48. The wrapping values catch sums made in
    // 32 bits: 0xFFFFFFF0 + 32 comes out as 16, which looks as if it fits. The most negative
    // height has no positive counterpart in 32 bits.
    const Damage cases[] = {
        {"info header below 40", 14, 12, 4},
        {"info header past the end", 14, 4000, 4},
        {"info header size wraps", 14, 0xFFFFFFFF, 4},
        {"pixels before the headers", 10, 20, 4},
        {"pixels past the end", 10, 60, 4},
        {"pixel offset wraps", 10, 0xFFFFFFF0, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, -3, 4},
        {"width above 16384", 18, 16385, 4},
        {"width too large for the data", 18, 6, 4},
        {"zero height", 22, 0, 4},
        {"height above 16384", 22, 16385, 4},
        {"height below -16384", 22, -16385, 4},
        {"most negative height", 22, INT32_MIN, 4},
        {"height too large for the data", 22, 3, 4},
        {"two planes", 26, 2, 2},
        {"8 bits", 28, 8, 2},
        {"16 bits", 28, 16, 2},
        {"run-length compressed", 30, 1, 4},
        {"bit fields", 30, 3, 4},
    };
    for (const auto& c : cases) {
        Bytes bad = good;
        // Writes the low c.width bytes, lowest first. Going through uint64_t makes the shift work
        // on the plain bit pattern: -3 becomes FD FF FF FF.
        for (int k = 0; k < c.width; ++k) bad[c.at + k] = static_cast<unsigned char>(static_cast<uint64_t>(c.value) >> (8 * k));
        EXPECT_FALSE(rt::DecodeBmp(bad)) << c.name;
    }
    // 32 bits with the 24-bit data needs four bytes a pixel: the data is too short.
    Bytes bad = good;
    // Two rows of 5 * 4 bytes need 40, and only 32 are there.
    bad[28] = 32;
    EXPECT_FALSE(rt::DecodeBmp(bad));
    // A width and height of 16384 are allowed but need their data.
    bad = good;
    // 00 40 is 0x4000 = 16,384. Such a picture needs 16,384 * 3 * 16,384 = 805,306,368 bytes of
    // pixels, so the size must be compared with the data there is.
    bad[18] = 0x00, bad[19] = 0x40;
    bad[22] = 0x00, bad[23] = 0x40;
    EXPECT_FALSE(rt::DecodeBmp(bad));
}

TEST(SizeLimit, SidesUpTo16384AreReadAndLongerOnesRefused) {
    // Complete files, so only the limit itself can refuse them.
    for (const auto& [w, h, accepted] : {std::tuple{16384, 1, true}, {16385, 1, false}, {1, 16384, true}, {1, 16385, false}}) {
        const Bytes bmp = rt::EncodeBmp24(Pattern(w, h, false));
        ASSERT_FALSE(bmp.empty());
        EXPECT_EQ(rt::DecodeBmp(bmp).has_value(), accepted) << "BMP " << w << "x" << h;
        // One bit per pixel keeps the file small; a row of 16,385 pixels takes 2,049 bytes.
        const Bytes png = EncodePng({w, h, PNG_COLOR_TYPE_GRAY, 1, false, std::vector<int>(static_cast<size_t>(w) * h, 1)});
        ASSERT_FALSE(png.empty());
        EXPECT_EQ(rt::DecodePng(png).has_value(), accepted) << "PNG " << w << "x" << h;
    }
}

// --- damaged data --------------------------------------------------------------------------

struct Sample {
    const char* name;
    // An owned copy, so a test can alter it without touching the embedded picture.
    Bytes file;
};

std::vector<Sample> ValidFiles() {
    return {
        {"PNG RGB", Bytes(res::title_png.begin(), res::title_png.end())},
        {"PNG RGBA", Bytes(res::button_share_png.begin(), res::button_share_png.end())},
        {"JPEG", Bytes(res::answer_panel_jpg.begin(), res::answer_panel_jpg.end())},
        {"BMP 24", rt::EncodeBmp24(Pattern(7, 5, false))},
        {"BMP 32", rt::EncodeBmp32(Pattern(7, 5, true))},
    };
}

TEST(DamagedData, TruncatedFilesAreRefused) {
    for (const auto& s : ValidFiles()) {
        // Makes sure that the whole file is readable, so that each refusal below comes from the
        // cut alone.
        ASSERT_TRUE(rt::DecodePicture(s.file)) << s.name;
        const size_t n = s.file.size();
        // Inside the signature, inside the headers, in the middle, and one byte short.
        for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{8}, size_t{13}, size_t{20},
                              size_t{30}, size_t{53}, size_t{54}, size_t{100}, n / 2, n - 4, n - 1}) {
            // Skips lengths that do not shorten the file; a longer one would also make Prefix
            // reach past its end.
            if (length >= n) continue;
            EXPECT_FALSE(rt::DecodePicture(Prefix(s.file, length))) << s.name << " cut at " << length;
        }
    }
    // Every format's own decoder refuses the others and nothing at all.
    const Bytes png(res::title_png.begin(), res::title_png.end());
    const Bytes jpeg(res::answer_panel_jpg.begin(), res::answer_panel_jpg.end());
    const Bytes bmp = rt::EncodeBmp24(Pattern(2, 2, false));
    EXPECT_FALSE(rt::DecodePng(jpeg));
    EXPECT_FALSE(rt::DecodePng(bmp));
    EXPECT_FALSE(rt::DecodeJpeg(png));
    EXPECT_FALSE(rt::DecodeJpeg(bmp));
    EXPECT_FALSE(rt::DecodeBmp(png));
    EXPECT_FALSE(rt::DecodeBmp(jpeg));
    // The list compiles only because all four functions have the same signature. Each is handed an
    // empty span.
    for (auto decode : {rt::DecodePng, rt::DecodeJpeg, rt::DecodeBmp, rt::DecodePicture})
        EXPECT_FALSE(decode({}));
}

TEST(DamagedData, RandomBytesAreRefused) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // The real signatures carry the noise past the choice of decoder and into each one; the empty
    // entry tests data that starts with noise.
    const Bytes signatures[] = {{}, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, {0xFF, 0xD8}, {'B', 'M'}};
    for (const auto& signature : signatures)
        for (size_t length : {1, 7, 16, 60, 500, 4096}) {
            Bytes noise = signature;
            for (size_t k = 0; k < length; ++k) noise.push_back(static_cast<unsigned char>(byte(random)));
            EXPECT_FALSE(rt::DecodePicture(noise)) << "signature of " << signature.size() << ", " << length << " bytes";
        }
}

TEST(DamagedData, AlteredBytesNeverCrash) {
    // Damage inside the pixel data may still decode (into wrong colours); the decoders must
    // only stay inside the data and give either nothing or a picture of consistent size.
    std::mt19937 random(7);
    for (const auto& s : ValidFiles())
        for (int trial = 0; trial < 200; ++trial) {
            Bytes bad = s.file;
            std::uniform_int_distribution<size_t> where(0, bad.size() - 1);
            // Alters one to four bytes, for example three when trial is 6. A place may be drawn
            // twice, or a byte replaced by its own value, so a trial can leave the file less
            // damaged or even intact.
            for (int k = 0; k < 1 + trial % 4; ++k) bad[where(random)] = static_cast<unsigned char>(random());
            // Both outcomes are accepted. Only a decoded picture is checked further: its buffer
            // must hold exactly four bytes for each pixel of its stated size.
            if (const auto picture = rt::DecodePicture(bad)) {
                ASSERT_EQ(picture->Rgba.size(), static_cast<size_t>(picture->Width) * picture->Height * 4) << s.name;
            }
        }
}

TEST(DecodePicture, ChoosesTheDecoderBySignature) {
    const auto png = rt::DecodePicture(res::button_new_png);
    ASSERT_TRUE(png);
    // Comparing with the specific decoder's own result shows which one was chosen.
    EXPECT_EQ(*png, *rt::DecodePng(res::button_new_png));
    const auto jpeg = rt::DecodePicture(res::answer_panel_jpg);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(*jpeg, *rt::DecodeJpeg(res::answer_panel_jpg));
    const rt::Picture picture = Pattern(3, 3, true);
    const auto bmp = rt::DecodePicture(rt::EncodeBmp32(picture));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(*bmp, picture);
    // A GIF is none of them.
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    EXPECT_FALSE(rt::DecodePicture(gif));
}

// A picture of `width` x 1 from its pixels, left to right.
rt::Picture Row(std::initializer_list<Rgba> pixels) {
    // HasAlpha keeps its default even if a pixel is transparent; the cases below compare single
    // pixels and sizes, not this flag.
    rt::Picture p;
    p.Width = static_cast<int>(pixels.size());
    p.Height = 1;
    for (const Rgba& px : pixels)
        for (int c : px) p.Rgba.push_back(static_cast<uint8_t>(c));
    return p;
}

TEST(ScalePicture, EachNewPixelIsTheMeanOfWhatItCovers) {
    // kClear is green under alpha 0, so any colour leaking from a transparent pixel would show in
    // the green channel.
    constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 255, 0, 0}, kGrey{90, 90, 90, 255};
    struct Case {
        const char* what;
        rt::Picture from;
        int width;
        std::vector<Rgba> expected;
    };
    // Halving red and blue gives 255 / 2 = 127.5, rounded to 128. In three into two, each new
    // pixel covers one old pixel and half of the grey: red is (255 + 45) / 1.5 = 200, the others
    // 45 / 1.5 = 30. Colours are weighted by alpha, so red beside clear stays 255 while alpha
    // becomes 128. A pixel with no alpha at all has no colour to average and comes out as zeros,
    // even at the same size.
    const Case cases[] = {
        {"halved: pairs averaged", Row({kRed, kBlue, kGrey, kGrey}), 2, {{128, 0, 128, 255}, kGrey}},
        {"three into two: the middle pixel split", Row({kRed, kGrey, kBlue}), 2,
         {{200, 30, 30, 255}, {30, 30, 200, 255}}},
        {"a transparent pixel lends no colour, only its alpha", Row({kRed, kClear}), 1, {{255, 0, 0, 128}}},
        {"doubled: each pixel twice", Row({kRed, kBlue}), 4, {kRed, kRed, kBlue, kBlue}},
        {"the same size: unchanged", Row({kRed, kClear, kGrey}), 3, {kRed, {0, 0, 0, 0}, kGrey}},
    };
    for (const Case& c : cases) {
        const rt::Picture scaled = rt::ScalePicture(c.from, c.width, 1);
        ASSERT_EQ(scaled.Width, c.width) << c.what;
        ASSERT_EQ(scaled.Height, 1) << c.what;
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(PixelAt(scaled, x, 0), c.expected[static_cast<size_t>(x)]) << c.what << ", pixel " << x;
    }
    // A zero target side or a source without pixels gives an empty picture.
    EXPECT_EQ(rt::ScalePicture(Row({kRed}), 0, 1), rt::Picture());
    EXPECT_EQ(rt::ScalePicture(rt::Picture(), 2, 2), rt::Picture());
}

TEST(ScalePicture, AReductionOfABuiltInPictureKeepsItsColoursWhereTheyAreEven) {
    // 500 x 500 into 96 x 96 as the notice shows it: the background at the corners stays
    // exactly, and the mean colour of the whole stays within rounding.
    const auto mouse = rt::DecodePicture(res::mouse_left_png);
    ASSERT_TRUE(mouse);
    const rt::Picture small = rt::ScalePicture(*mouse, 96, 96);
    ASSERT_EQ(small.Width, 96);
    ASSERT_EQ(small.Height, 96);
    // Each new pixel covers 500 / 96, about 5.2, old pixels each way, so the corner stays exact
    // only because that whole area has one colour.
    EXPECT_EQ(PixelAt(small, 0, 0), PixelAt(*mouse, 0, 0));
    EXPECT_EQ(PixelAt(small, 95, 95), PixelAt(*mouse, 499, 499));
    auto mean = [](const rt::Picture& p, int c) {
        double sum = 0;
        // Starts at the channel's own byte and steps over whole pixels; the divisor is the number
        // of pixels.
        for (size_t k = static_cast<size_t>(c); k < p.Rgba.size(); k += 4) sum += p.Rgba[k];
        return sum / (p.Rgba.size() / 4);
    };
    // Rounding moves each new value by at most 0.5, so the mean cannot move further if every old
    // pixel is counted with equal weight.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(mean(small, c), mean(*mouse, c), 0.5) << "channel " << c;
}

}  // namespace
