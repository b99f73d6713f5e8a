// The keeping device in front of the null device: a frame that draws what the one before
// drew draws nothing and is not presented, a change draws exactly the passes it reaches,
// and whatever would change under a waiting pass sends that pass to the device first.
#include "engine/render/KeepingRenderDevice.h"
#include "engine/render/NullRenderDevice.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace engine;

class KeepingDevice : public ::testing::Test {
protected:
    KeepingDevice() {
        auto inner = std::make_unique<NullRenderDevice>();
        null = inner.get();
        device = std::make_unique<KeepingRenderDevice>(std::move(inner));
        program = device->CreateProgram("", "").id;
        const std::vector<std::byte> bytes(28 * 3, std::byte{1});
        vertices = device->CreateBuffer(BufferKind::Vertex, bytes, true);
        indices = device->CreateBuffer(BufferKind::Index, std::vector<std::byte>(12, std::byte{0}), true);
        picture = device->CreateTexture({4, 4}, {});
        target = device->CreateTarget({16, 16}, scopeTexture);
    }

    void Pass(TargetId into, TextureId sampled, float tint, bool clear = true) {
        PassDesc pass;
        pass.target = into;
        pass.viewport = {0, 0, 16, 16};
        pass.clearColor = pass.clearDepth = clear;
        device->BeginPass(pass);
        const UniformValue color = Tint(tint);
        const TextureBinding texture{0, sampled};
        DrawCall call = Triangle(color);
        call.textures = {&texture, 1};
        device->Draw(call);
        device->EndPass();
    }
    static UniformValue Tint(float tint) {
        UniformValue color;
        color.type = UniformType::Vec4;
        color.f[0] = tint;
        return color;
    }
    // The fixture's triangle in the colour given, with the device's default state.
    DrawCall Triangle(const UniformValue& color) const {
        DrawCall call;
        call.program = program;
        call.vertices = vertices;
        call.indices = indices;
        call.indexCount = 3;
        call.uniforms = {&color, 1};
        return call;
    }
    // A scope drawn into a render texture and the screen showing it; the targets the
    // device was given, in order, and whether the frame was presented.
    struct Frame {
        std::vector<TargetId> drawn;
        bool presented = false;
    };
    Frame Scene(float scopeTint, float screenTint) {
        null->ClearRecord();
        Pass(target, picture, scopeTint);
        Pass(0, scopeTexture, screenTint);
        Frame frame;
        frame.presented = device->EndFrame();
        for (const PassDesc& p : null->Passes())
            frame.drawn.push_back(p.target);
        return frame;
    }

    NullRenderDevice* null = nullptr;
    std::unique_ptr<KeepingRenderDevice> device;
    ProgramId program = 0;
    BufferId vertices = 0, indices = 0;
    TextureId picture = 0, scopeTexture = 0;
    TargetId target = 0;
};

TEST_F(KeepingDevice, DrawsOnlyThePassesAChangeReaches) {
    using Targets = std::vector<TargetId>;
    const Frame first = Scene(1.0f, 1.0f);
    EXPECT_EQ(first.drawn, (Targets{target, 0}));
    EXPECT_TRUE(first.presented);

    const Frame still = Scene(1.0f, 1.0f);
    EXPECT_EQ(still.drawn, Targets{});
    EXPECT_FALSE(still.presented);
    EXPECT_EQ(device->Kept().framesKept, 1);
    EXPECT_EQ(device->Kept().passesKept, 1);

    // Only the screen's tint changes: the scope keeps its picture.
    const Frame screenOnly = Scene(1.0f, 0.5f);
    EXPECT_EQ(screenOnly.drawn, Targets{0});
    EXPECT_TRUE(screenOnly.presented);

    // The scope changes, so the screen that shows it is drawn again too.
    EXPECT_EQ(Scene(0.25f, 0.5f).drawn, (Targets{target, 0}));

    // A picture the scope samples is uploaded anew: both are drawn.
    device->UpdateTexture(picture, {4, 4}, std::vector<std::byte>(64, std::byte{7}));
    EXPECT_EQ(Scene(0.25f, 0.5f).drawn, (Targets{target, 0}));
    EXPECT_EQ(Scene(0.25f, 0.5f).drawn, Targets{});

    // The same bytes uploaded again change nothing and reach no device.
    const int uploads = device->Stats().bufferUploads;
    device->UpdateBuffer(vertices, std::vector<std::byte>(28 * 3, std::byte{1}));
    EXPECT_EQ(device->Stats().bufferUploads, uploads);
    EXPECT_EQ(Scene(0.25f, 0.5f).drawn, Targets{});
    // Other bytes: the geometry changed under both passes.
    device->UpdateBuffer(vertices, std::vector<std::byte>(28 * 3, std::byte{2}));
    EXPECT_EQ(Scene(0.25f, 0.5f).drawn, (Targets{target, 0}));
}

TEST_F(KeepingDevice, WhatWouldChangeUnderAWaitingScreenPassSendsItFirst) {
    Scene(1.0f, 1.0f);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"an upload into its buffer",
         [&] { device->UpdateBuffer(vertices, std::vector<std::byte>(28 * 3, std::byte{9})); }},
        {"the render texture it samples drawn anew", [&] { Pass(target, picture, 0.75f); }},
        {"a read of the screen",
         [&] {
             std::vector<uint8_t> rgba;
             device->ReadPixels(0, {0, 0, 16, 16}, rgba);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen pass of a frame like the last waits for the frame's end...
        Scene(1.0f, 1.0f);
        null->ClearRecord();
        Pass(0, scopeTexture, 1.0f);
        EXPECT_EQ(null->Passes().size(), 0u);
        // ...until something it uses would change: it goes to the device before that.
        c.change();
        ASSERT_FALSE(null->Passes().empty());
        EXPECT_EQ(null->Passes().front().target, 0u);
        EXPECT_TRUE(device->EndFrame());
    }
}

TEST_F(KeepingDevice, PassesOverWhatATargetHoldsAndLostWindowsAreDrawnEachTime) {
    using Targets = std::vector<TargetId>;
    // Blending over its own picture, a pass never draws the same picture twice.
    for (int frame = 0; frame < 3; ++frame) {
        null->ClearRecord();
        Pass(target, picture, 1.0f, false);
        device->EndFrame();
        EXPECT_EQ(null->Passes().size(), 1u) << frame;
    }
    Scene(1.0f, 1.0f);
    EXPECT_FALSE(Scene(1.0f, 1.0f).presented);
    device->ForgetScreen();
    EXPECT_EQ(Scene(1.0f, 1.0f).drawn, Targets{0});
    // A screen kept for long is presented again anyway.
    int presented = 0;
    for (int frame = 0; frame <= KeepingRenderDevice::kRefreshFrames; ++frame)
        presented += Scene(1.0f, 1.0f).presented ? 1 : 0;
    EXPECT_EQ(presented, 1);
    // Switched off, it draws and presents everything.
    device->SetKeeping(false);
    const Frame all = Scene(1.0f, 1.0f);
    EXPECT_EQ(all.drawn, (Targets{target, 0}));
    EXPECT_TRUE(all.presented);
}

// With a copy of the screen kept, a frame that changes one draw puts the copy back and
// draws only inside what that draw covered before and covers now, and copies that part;
// a changed draw whose area is unknown, or a screen drawn with depth, is drawn whole.
TEST_F(KeepingDevice, AScreenChangedInPartIsDrawnInPart) {
    std::vector<std::optional<RectInt>> scissors;
    std::vector<RectInt> restored, saved;
    TargetId layer = 0;
    const RectInt whole{0, 0, 16, 16};
    device->UseScreenLayer({[&](int width, int height, TextureId& color) {
                                return layer = null->CreateTarget({width, height}, color);
                            },
                            [&](const RectInt* rect) {
                                scissors.push_back(rect ? std::optional<RectInt>(*rect) : std::nullopt);
                            },
                            [&](TargetId from, const RectInt& rect) {
                                EXPECT_EQ(from, layer);
                                restored.push_back(rect);
                            },
                            [&](TargetId to, const RectInt& rect) {
                                EXPECT_EQ(to, layer);
                                saved.push_back(rect);
                            }});
    struct Drawn {
        float tint;
        std::optional<RectInt> area;
        bool depth = false;
    };
    const auto frame = [&](std::vector<Drawn> draws) {
        null->ClearRecord();
        scissors.clear();
        restored.clear();
        saved.clear();
        PassDesc pass;
        pass.viewport = whole;
        pass.clearColor = pass.clearDepth = true;
        device->BeginPass(pass);
        for (const Drawn& d : draws) {
            const UniformValue color = Tint(d.tint);
            DrawCall call = Triangle(color);
            // Flat, as the interface draws: no depth test, no depth written.
            call.state.depthTest = d.depth ? DepthTest::LessEqual : DepthTest::Always;
            call.state.depthWrite = d.depth;
            if (d.area) device->HintArea(*d.area);
            device->Draw(call);
        }
        device->EndPass();
        return device->EndFrame();
    };
    using Scissors = std::vector<std::optional<RectInt>>;
    using Rects = std::vector<RectInt>;
    const RectInt left{0, 0, 8, 8}, right{8, 8, 8, 8};
    EXPECT_TRUE(frame({{1.0f, left}, {1.0f, right}}));
    EXPECT_EQ(scissors, Scissors{});
    EXPECT_EQ(restored, Rects{});
    EXPECT_EQ(saved, Rects{whole});
    ASSERT_EQ(null->Passes().size(), 1u);
    EXPECT_EQ(null->Passes()[0].target, 0u);

    EXPECT_TRUE(frame({{1.0f, left}, {0.5f, right}}));
    EXPECT_EQ(restored, Rects{whole});
    EXPECT_EQ(scissors, (Scissors{right, std::nullopt}));
    EXPECT_EQ(saved, Rects{right});
    EXPECT_EQ(null->Draws().size(), 2u);

    // It moves as it changes: both places are drawn.
    EXPECT_TRUE(frame({{1.0f, left}, {0.25f, RectInt{4, 4, 4, 4}}}));
    EXPECT_EQ(scissors, (Scissors{RectInt{4, 4, 12, 12}, std::nullopt}));

    EXPECT_FALSE(frame({{1.0f, left}, {0.25f, RectInt{4, 4, 4, 4}}}));
    EXPECT_EQ(null->Passes().size(), 0u);
    EXPECT_EQ(restored.size() + saved.size(), 0u);

    EXPECT_TRUE(frame({{0.75f, std::nullopt}, {0.25f, RectInt{4, 4, 4, 4}}}));
    EXPECT_EQ(scissors, Scissors{});
    EXPECT_EQ(restored, Rects{});
    EXPECT_EQ(saved, Rects{whole});
    EXPECT_EQ(device->Kept().framesInPart, 2);

    // A draw with depth: the copy is neither used nor kept, and is drawn whole next time.
    EXPECT_TRUE(frame({{0.75f, std::nullopt}, {0.5f, left, true}}));
    EXPECT_EQ(restored.size() + saved.size(), 0u);
    EXPECT_TRUE(frame({{0.75f, std::nullopt}, {0.25f, left}}));
    EXPECT_EQ(scissors, Scissors{});
    EXPECT_EQ(saved, Rects{whole});
}

// Asked to, a frame drawn in part is drawn again whole beside the screen, from black and
// with all its draws, and that picture is the last presented frame's; a frame drawn
// whole on the screen has none beside it.
TEST_F(KeepingDevice, AFrameDrawnInPartIsDrawnWholeBesideWhenAsked) {
    const auto none = [](TargetId, const RectInt&) {};
    device->UseScreenLayer({[&](int width, int height, TextureId& color) {
                                return null->CreateTarget({width, height}, color);
                            },
                            [](const RectInt*) {}, none, none});
    device->DrawWholeToo(true);
    const RectInt whole{0, 0, 16, 16}, left{0, 0, 8, 8}, right{8, 8, 8, 8};
    const auto frame = [&](float tint) {
        null->ClearRecord();
        PassDesc pass;
        pass.viewport = whole;
        pass.clearColor = true;
        device->BeginPass(pass);
        for (const auto& [area, value] : {std::pair{left, 1.0f}, std::pair{right, tint}}) {
            const UniformValue color = Tint(value);
            DrawCall call = Triangle(color);
            call.state.depthTest = DepthTest::Always;
            call.state.depthWrite = false;
            device->HintArea(area);
            device->Draw(call);
        }
        device->EndPass();
        return device->EndFrame();
    };
    EXPECT_TRUE(frame(1.0f));
    EXPECT_EQ(device->WholeBeside(), 0u);

    EXPECT_TRUE(frame(0.5f));
    EXPECT_EQ(device->Kept().framesInPart, 1);
    ASSERT_EQ(null->Passes().size(), 3u);
    const TargetId beside = device->WholeBeside();
    EXPECT_NE(beside, 0u);
    EXPECT_EQ(device->WholeSize(), core::IVec2(16, 16));
    EXPECT_EQ(null->Passes()[0].target, 0u);
    EXPECT_EQ(null->Passes()[1].target, beside);
    EXPECT_TRUE(null->Passes()[1].clearColor);
    EXPECT_EQ(null->Passes()[1].color, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(null->Passes()[1].viewport, whole);
    EXPECT_EQ(null->Passes()[2].target, beside);
    EXPECT_EQ(null->Draws().size(), 4u);

    // A frame left as it was keeps the last presented frame's picture beside.
    EXPECT_FALSE(frame(0.5f));
    EXPECT_EQ(device->WholeBeside(), beside);

    device->DrawWholeToo(false);
    EXPECT_TRUE(frame(0.25f));
    EXPECT_EQ(null->Passes().size(), 1u);
    EXPECT_EQ(device->WholeBeside(), 0u);
}

} // namespace
