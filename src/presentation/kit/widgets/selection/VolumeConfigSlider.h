#pragma once
// The volume slider of the settings: a track with a progress bar and a runner, and
// a speech-bubble tooltip that shows the value while it moves and fades 0.8 s after
// the last change.
#include "ui/controls/SimpleSlider.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Nimbra::UI {
class Label;
class TexturedRect;
} // namespace Nimbra::UI

namespace Tarvok::GUI::Helpers {

class VolumeConfigSlider : public Nimbra::UI::Chain<VolumeConfigSlider, Nimbra::UI::Advanced::ShortSlider> {
public:
    static constexpr float kTooltipHideSeconds = 0.8f;
    static constexpr float kTooltipFadeOutSeconds = 0.3f;

    VolumeConfigSlider(int16_t min, int16_t max, int16_t current, int accuracy);
    ~VolumeConfigSlider() override;

    float configuredValue() const { return configuredValue_; }
    void configuredValue(float value) { configuredValue_ = value; }
    bool tooltipShown() const { return _tooltipShow; }
    Nimbra::UI::Label& tooltipLabel() const { return *tooltipLabel_; }
    Nimbra::UI::TexturedRect& tooltipBack() const { return *tooltipBack_; }

    void ValueChanged(int16_t v) override;
    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void ShowTooltip();
    void PlaceTooltip();
    void HideTooltip();

    core::Ref<Nimbra::UI::Label> tooltipLabel_;
    core::Ref<Nimbra::UI::TexturedRect> tooltipBack_;
    float configuredValue_;
    int _accuracy;
    bool _tooltipShow = false;
    double _hideTooltipTime = 0.0;
};

} // namespace Tarvok::GUI::Helpers
