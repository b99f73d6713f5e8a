#pragma once
// The strip across the top of the home screen: the fuel, stars and gold counters,
// the settings button and a shaded line under the counters that fades out to the
// right. It only shows the profile's values and never changes them.
#include "presentation/home/shell/topbar/CurrencyBlocks.h"
#include "presentation/home/shell/topbar/FuelBlock.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI::Components {
class SpriteButton;
}

namespace Tarvok::Emvironments::Base {

class FuelBlock;
class StarsBlock;
class GoldBlock;

class TopBar : public Nimbra::UI::QuadApi<TopBar> {
public:
    TopBar();
    ~TopBar() override;

    FuelBlock& fuelBlock() const { return *_fuelBlock; }
    StarsBlock& starsBlock() const { return *_starsBlock; }
    GoldBlock& goldBlock() const { return *_goldBlock; }
    GUI::Components::SpriteButton& settingsButton() const { return *_settingsButton; }
    Nimbra::UI::Element& settingsArea() const { return *settingsArea_; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateComponents();
    void CreateLine();

    core::Ref<FuelBlock> _fuelBlock;
    core::Ref<StarsBlock> _starsBlock;
    core::Ref<GoldBlock> _goldBlock;
    core::Ref<GUI::Components::SpriteButton> _settingsButton;
    core::Ref<Nimbra::UI::Rect> settingsArea_;
    core::Ref<Nimbra::UI::TexturedRect> _line, _lineGradient;
};

} // namespace Tarvok::Emvironments::Base
