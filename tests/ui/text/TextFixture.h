#pragma once
// A booted framework for text tests: the application loop with an empty start-up
// environment (so the after-update queue runs), resources over a folder of
// generated glyph sets, and the glyph packer. Glyph sets are written as a config
// text and a page PNG whose alpha is a known pattern.
#include "engine/assets/Resources.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureLoader.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "framework/environments/Environment.h"
#include "support/TempFolder.h"
#include "ui/text/Font.h"
#include "ui/text/packer/GlyphPacker.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace text_test {

class EmptyEnvironment : public Nimbra::Environments::Environment {
protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

// One glyph of a generated set: code, page rectangle and metrics in page pixels.
struct GlyphLine {
    int id, x, y, width, height;
    float xoffset, yoffset, xadvance;
    int page = 0;
};

class TextTest : public testing::Test {
protected:
    testing_support::TempFolder temp{"text"};
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<engine::Resources> resources;

    void SetUp() override {
        Nimbra::FApplication::InitApplication([] { return core::Make<EmptyEnvironment>(); });
        Boot();
    }
    void TearDown() override {
        Nimbra::Common::Utillities::SetResources(nullptr);
        resources.reset();
    }
    // Resources over the folder as it is now, with a fresh glyph set cache and packer.
    void Boot() {
        resources = std::make_unique<engine::Resources>(folder);
        engine::RegisterTextureLoader(*resources);
        Nimbra::Common::Utillities::SetResources(resources.get());
        Nimbra::UI::CharacterList::Init();
        Nimbra::UI::Font::Init();
        Nimbra::UI::GlyphPacker::Init();
    }
    void Frame() { Nimbra::FApplication::UpdateCycle(1.0f / 60.0f); }

    void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << text;
    }
    // A set with the given base, glyphs and page count; each page is a 64 x 64 image
    // whose alpha at (x, y from the top) is (x + 2 y) mod 251 + 1, so copies can be checked.
    void WriteSet(const std::string& name, int base, const std::vector<GlyphLine>& glyphs, int pages = 1,
                  bool writePages = true) {
        std::string config = "info face=\"" + name +
                             "\" size=40\ncommon lineHeight=47 base=" + std::to_string(base) +
                             " pages=" + std::to_string(pages) + "\n";
        config += "chars count=" + std::to_string(glyphs.size()) + "\n";
        for (const GlyphLine& g : glyphs)
            config += "char id=" + std::to_string(g.id) + " x=" + std::to_string(g.x) +
                      " y=" + std::to_string(g.y) + " width=" + std::to_string(g.width) +
                      " height=" + std::to_string(g.height) + " xoffset=" + Number(g.xoffset) +
                      " yoffset=" + Number(g.yoffset) + " xadvance=" + Number(g.xadvance) +
                      " page=" + std::to_string(g.page) + " chnl=15\n";
        WriteFile("fonts/" + name + "/Config.txt", config);
        if (!writePages) return;
        for (int p = 0; p < pages; ++p) {
            engine::Image image;
            image.width = image.height = kPagePixels;
            image.rgba.resize(static_cast<size_t>(kPagePixels * kPagePixels * 4));
            for (int row = 0; row < kPagePixels; ++row)
                for (int x = 0; x < kPagePixels; ++x) {
                    // Image rows are stored from the bottom.
                    uint8_t* px = &image.rgba[static_cast<size_t>((row * kPagePixels + x) * 4)];
                    px[0] = px[1] = px[2] = 255;
                    px[3] = PageAlpha(x, kPagePixels - 1 - row);
                }
            std::string error;
            ASSERT_TRUE(engine::SavePng(
                image, folder / ("fonts/" + name + "/page_" + std::to_string(p) + ".png"), error))
                << error;
        }
    }
    static constexpr int kPagePixels = 64;
    static uint8_t PageAlpha(int x, int yFromTop) {
        return static_cast<uint8_t>((x + 2 * yFromTop) % 251 + 1);
    }

private:
    static std::string Number(float v) { return fmt::format("{}", v); }
};

} // namespace text_test
