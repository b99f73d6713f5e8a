#include "engine/render/Texture.h"
#include "engine/render/Screenshot.h"

#include "RenderFixture.h"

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
    EXPECT_EQ(texture->GpuTexture(), handle);
    EXPECT_EQ(Device().TextureInfo(handle)->width, 8);
    EXPECT_EQ(texture->Pixels().size(), 64u);

    auto once = core::Make<Texture>(2, 2);
    once->GpuTexture();
    EXPECT_TRUE(once->Pixels().empty()); // not readable: only the device keeps it
}

TEST_F(TextureTest, PngRoundTripKeepsBottomRowFirst) {
    Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
    const auto path = std::filesystem::temp_directory_path() / "tarvok-texture-roundtrip.png";
    std::string error;
    ASSERT_TRUE(SavePng(image, path, error)) << error;

    std::ifstream in(path, std::ios::binary);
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
