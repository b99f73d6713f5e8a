#pragma once
// The single-sprite button (close crosses, info marks, plus and minus, arrows): a
// quad in the style's sprite with a pressed child fading over it. Its inactive look
// is only a look: an inactive sprite button still takes taps. Its cooldown is short.
#include "presentation/kit/buttons/ButtonStyle.h"
#include "presentation/kit/tap/HoveringType.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"

#include <functional>

namespace Tarvok::GUI::Components {

class TapController;

class SpriteButton : public Nimbra::UI::QuadApi<SpriteButton>, public IInteractable {
public:
    static constexpr float FadeTime = 0.01f;
    static constexpr float kCoolDownSeconds = 0.2f;

    SpriteButton(SpriteButtonStyle style, HoveringType hType = HoveringType::SizeAndStyle,
                 float factor = 1.0f);

    SpriteButton& SetAction(std::function<void()> action, bool singleUse = false);
    core::Token AddAction(std::function<void()> action);
    SpriteButton& BindEventAdapter(Nimbra::UI::Element& adapter);
    SpriteButton& SetClickSound(core::Ref<engine::AudioClip> click);
    SpriteButton& SetHoveringType(HoveringType hType);
    SpriteButton& SetNewButtonStyle(const SpriteButtonStyle& style);

    void Appear();
    void Desappear();
    void SetActive(bool active, bool animate);
    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }

    bool isActiveLook() const { return active_; }
    TapController& tapController() const { return *tapController_; }
    Nimbra::UI::TexturedRect* pressedSprite() const { return pressedSprite_.Get(); }
    Nimbra::UI::TexturedRect* inactiveSprite() const { return inactiveSprite_.Get(); }

protected:
    void SetUp() override;

private:
    void ApplySprites();

    HoveringType hType_;
    float spriteSizeFactor;
    SpriteButtonStyle buttonStyle_;
    TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::TexturedRect> pressedSprite_;
    core::Ref<Nimbra::UI::TexturedRect> inactiveSprite_;
    bool customSound = false;
    bool active_ = true;
};

} // namespace Tarvok::GUI::Components
