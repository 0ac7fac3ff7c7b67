/*
 * Checks picture decoding by round trips: pixels built in memory go through the encoders, and what
 * decodePicture or loadPicture returns is compared with them. PNG must come back byte for byte,
 * while JPEG is lossy and is held to a tolerance. Refused input gives a result that tests false
 * and carries an error text, of which the tests look for a fragment rather than the whole message.
 */
#include "platform/data/PictureDecoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/tool/PictureEncoding.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

std::string encodeJpegAt95(const Picture& picture) { return encodeJpeg(picture, 95); }

// `rgba` is one pixel of four bytes, appended width * height times: filled(5, 7, ...) gives 35
// pixels, or 140 bytes.
Picture filled(int width, int height, std::vector<std::uint8_t> rgba) {
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), rgba.begin(), rgba.end());
    return picture;
}

TEST(PictureDecoding, PngKeepsEveryPixelAndItsAlphaInRowOrder) {
    // The third pixel is blue with alpha 0, so a path that premultiplied colour by alpha would
    // lose its 255 and fail the comparison.
    const Picture original{3, 2, {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,  //
                                  10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 255}};
    const auto decoded = decodePicture(encodePng(original));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(PictureDecoding, JpegComesOutOpaqueWithItsColourNearlyKept) {
    const auto decoded = decodePicture(encodeJpegAt95(filled(16, 8, {200, 40, 90, 255})));
    ASSERT_TRUE(decoded) << decoded.error();
    ASSERT_EQ(decoded->width, 16);
    ASSERT_EQ(decoded->height, 8);
    // Fatal, because the loop below steps four bytes at a time and needs whole pixels.
    ASSERT_EQ(decoded->rgba.size(), 16u * 8u * 4u);
    for (std::size_t i = 0; i < decoded->rgba.size(); i += 4) {
        EXPECT_NEAR(decoded->rgba[i], 200, 8);
        EXPECT_NEAR(decoded->rgba[i + 1], 40, 8);
        EXPECT_NEAR(decoded->rgba[i + 2], 90, 8);
        EXPECT_EQ(decoded->rgba[i + 3], 255);
    }
}

TEST(PictureDecoding, RefusesWhatIsNotAWholePngOrJpegSayingWhy) {
    const std::string png = encodePng(filled(32, 32, {1, 2, 3, 4}));
    // The GIF bytes contain zeros, so their length of 14 is given; a plain literal would end after
    // seven characters. The wide picture is one column over kMaxPictureSide, hence 8193.
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "no data"},
        {"text", "certainly not a picture", "not a PNG or JPEG picture"},
        {"gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), "not a PNG or JPEG picture"},
        {"truncated png", png.substr(0, png.size() / 2), "damaged picture"},
        {"too wide", encodePng(filled(kMaxPictureSide + 1, 1, {0, 0, 0, 255})), "picture too large: 8193x1"},
    };
    for (const auto& c : cases) {
        const auto decoded = decodePicture(c.bytes);
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_NE(decoded.error().find(c.error), std::string::npos) << c.name << ": " << decoded.error();
    }
}

TEST(PictureDecoding, LoadsAFileAndNamesAFileItCannotUse) {
    test::TempFolder folder;
    const auto good = loadPicture(folder.write("cover.png", encodePng(filled(5, 7, {9, 9, 9, 255}))));
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->width, 5);
    EXPECT_EQ(good->height, 7);

    const auto missing = loadPicture(folder / "none.png");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("none.png"), std::string::npos) << missing.error();

    // The space after \xD8 also ends the hex escape, which would otherwise take in the b of
    // "broken".
    const auto broken = loadPicture(folder.write("broken.jpg", "\xFF\xD8 broken"));
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().find("broken.jpg: "), std::string::npos) << broken.error();
}

}  // namespace
}  // namespace kav
