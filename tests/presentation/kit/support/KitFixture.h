#pragma once
// The application's frame loop on a manual clock with one environment and its GUI,
// the null render device, and the baked fonts, atlases, strings and sounds. A sprite
// the kit asks for that the atlas lacks fails the test through its warning.
#include "core/Object.h"
#include "engine/TimeClock.h"
#include "engine/input/Touch.h"
#include "framework/environments/Environment.h"
#include "ui/gui/GUI.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace kit_test {

class KitEnvironment : public Nimbra::Environments::Environment {
public:
    std::string TypeName() const override { return "KitTest"; }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override;
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

class KitFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 585;
    static constexpr int kHeight = 1266; // half the canvas: half a pixel a point
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;
    // Pictures draw through GL ES; the rest use the null device.
    virtual bool UseGles() const { return false; }

    // One frame of the application with these touches (GUI pixels, y down).
    void Frame(std::initializer_list<engine::Touch> touches = {}, double seconds = kFrameSeconds);
    // Frames without touches for about this long.
    void Run(double seconds);
    // Keeps a finger down and still for about this long.
    void Hold(core::Vec2 guiPixels, double seconds, int id = 0);
    // A whole tap: down, one still frame, up.
    void Tap(core::Vec2 guiPixels);
    static engine::Touch Finger(int id, engine::TouchPhase phase, core::Vec2 guiPixels);
    // The centre of an element in GUI pixels, after a layout.
    static core::Vec2 CentreOf(const Nimbra::UI::Element& e);

    Nimbra::UI::GUI& Gui() const;
    Nimbra::Environments::Environment& Env() const;

    engine::ManualClock clock;

private:
    double sceneSeconds_ = 0.0;
    uint64_t sceneFrame_ = 0;
};

} // namespace kit_test
