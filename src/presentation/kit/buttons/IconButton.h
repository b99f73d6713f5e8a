#pragma once
// A nine-slice button around a centred icon, sized to the icon plus a border. The
// icon fades with the button, tints while pressed, and gives way to its inactive
// picture while the button is switched off.
#include "presentation/kit/buttons/RectedButton.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI::Components {

class IconButton : public Nimbra::UI::Chain<IconButton, RectedButton> {
public:
    // The border is in screen heights on each side together, beyond a fixed margin.
    IconButton(RectedButtonStyle style, Nimbra::UI::AtlasSprite iconSprite, float borderDist)
        : IconButton(std::move(style), iconSprite, iconSprite, borderDist) {}
    IconButton(RectedButtonStyle style, Nimbra::UI::AtlasSprite iconSprite,
               Nimbra::UI::AtlasSprite iconInactiveSprite, float borderDist);

    void Appear() override;
    void Desappear() override;
    void SetActive(bool active, bool animate) override;
    void Out() override;
    void Hover() override;

    Nimbra::UI::TexturedRect& icon() const { return *_icon; }
    Nimbra::UI::TexturedRect& inactiveIconRect() const { return *inactiveIcon; }

protected:
    void SetUp() override;

private:
    float borderDist;
    Nimbra::UI::AtlasSprite iconSprite;
    Nimbra::UI::AtlasSprite iconInactiveSprite;
    core::Ref<Nimbra::UI::TexturedRect> _icon;
    core::Ref<Nimbra::UI::TexturedRect> inactiveIcon;
};

} // namespace Tarvok::GUI::Components
