#pragma once
// The pilot path as one scrollable column: a small point for every medal count, lit
// once the journey holds that many medals, and a larger reward point for each stage
// (not reachable, ready or taken). It only shows the track; rewards are taken on the
// home screen's pilot path block. Medal count 1 is at the bottom.
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/drawables/ScrollingZone.h"

namespace Tarvok::GUI::Helpers {
class IconedLabel;
class TitleLine;
} // namespace Tarvok::GUI::Helpers

namespace Tarvok::GUI::Components {

class PilotWayWindow : public SceneOverridedWindow {
public:
    static constexpr float slashHeight = 38.0f;
    static constexpr float lineHeight = 500.0f;
    static constexpr float kZoneHeight = 1630.0f;
    static constexpr float kPointStep = 95.0f;
    static constexpr float kRewardStep = 270.0f;

    PilotWayWindow();
    ~PilotWayWindow() override;

    std::string WindowsName() const override { return "PilotPath"; }

    // The height of the track's content for S stages up to the medal count N.
    static float ContentHeight(int stages, int lastTarget);
    Nimbra::UI::ScrollingZoneVertical& scrollingZone() const { return *_scrollingZone; }

protected:
    void SetUp() override;

private:
    void CreateBackLines(float height);

    core::Ref<Helpers::TitleLine> _titleLine;
    core::Ref<Helpers::IconedLabel> _tooltipLabel;
    core::Ref<Nimbra::UI::TexturedRect> _tooltipBack, _backGradient1, _backGradient2;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> _scrollingZone;
    float _backLineTop = 0.0f;
};

} // namespace Tarvok::GUI::Components
