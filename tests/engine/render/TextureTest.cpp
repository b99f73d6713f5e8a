/*
 * Checks when a Texture keeps or drops its pixels on upload, how they survive a trip through PNG,
 * and how HalveTexture shrinks them. Uploading through GpuTexture drops the CPU copy unless
 * SetReadable(true) was called first. The tests use that to tell a readable texture from one that
 * only the device holds.
 */
#include "engine/render/Texture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureHalving.h"

#include "engine/render/RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace engine;

class TextureTest : public ::testing::Test, public render_test::NullDeviceTest {};

TEST_F(TextureTest, ResizeKeepsTheHandleAndReadableCopiesStay) {
    auto texture = core::Make<Texture>(4, 2, TextureFormat::Alpha8, "page");
    texture->SetReadable(true);
    texture->SetPixel(3, 1, Color32{0, 0, 0, 200});
    const TextureId handle = texture->GpuTexture();
    EXPECT_EQ(texture->GetPixel(3, 1).a, 200);
    texture->Resize(8, 8);
    // The handle survives a change of size, so whoever holds it need not ask again.
    EXPECT_EQ(texture->GpuTexture(), handle);
    EXPECT_EQ(Device().TextureInfo(handle)->width, 8);
    // Alpha8 takes one byte a pixel: 8 * 8 = 64.
    EXPECT_EQ(texture->Pixels().size(), 64u);

    auto once = core::Make<Texture>(2, 2);
    once->GpuTexture();
    EXPECT_TRUE(once->Pixels().empty()); // not readable: only the device keeps it
}

TEST_F(TextureTest, PngRoundTripKeepsBottomRowFirst) {
    // Four bytes a pixel, row y = 0 first: red and green, then blue and half-clear white.
    Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
    const auto path = std::filesystem::temp_directory_path() / "tarvok-texture-roundtrip.png";
    std::string error;
    ASSERT_TRUE(SavePng(image, path, error)) << error;

    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator gives the raw bytes; istream_iterator would skip those that look like
    // white space.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    auto texture = Texture::FromPng(std::as_bytes(std::span<const char>(bytes)), "roundtrip", error);
    ASSERT_TRUE(texture) << error;
    texture->SetReadable(true);
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(1, 1), (Color32{255, 255, 255, 128}));

    const char junk[] = "not an image";
    EXPECT_FALSE(Texture::FromPng(std::as_bytes(std::span<const char>(junk)), "junk", error));
    EXPECT_FALSE(error.empty());
}

} // namespace

namespace {

using namespace engine;

// Halving weighs colour by alpha, so a sprite's edge keeps its colour beside clear
// texels; an odd edge repeats its last texel; only an unread CPU copy is halved.
TEST_F(TextureTest, HalvingAveragesByAlphaBeforeUpload) {
    auto texture = core::Make<Texture>(3, 2, TextureFormat::Rgba8, "atlas");
    texture->SetPixel(0, 0, Color32{200, 100, 0, 255});
    texture->SetPixel(2, 0, Color32{10, 20, 30, 255});
    texture->SetPixel(2, 1, Color32{10, 20, 30, 255});
    ASSERT_TRUE(HalveTexture(*texture));
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 1);
    // The left block has one opaque texel and three clear ones: the colour stays (200, 100, 0) and
    // alpha is 255 / 4 = 63.75, rounded to 64. Column 2 is paired with itself, so its texel comes
    // out unchanged.
    const std::vector<uint8_t> expected{200, 100, 0, 64, 10, 20, 30, 255};
    EXPECT_EQ(std::vector<uint8_t>(texture->Pixels().begin(), texture->Pixels().end()), expected);

    auto uploaded = core::Make<Texture>(4, 4);
    uploaded->GpuTexture();
    EXPECT_FALSE(HalveTexture(*uploaded));
    auto readable = core::Make<Texture>(4, 4);
    readable->SetReadable(true);
    EXPECT_FALSE(HalveTexture(*readable));
    // A refusal must leave the size as it was.
    EXPECT_EQ(readable->Width(), 4);
}

} // namespace
