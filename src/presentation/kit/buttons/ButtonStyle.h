#pragma once
// The two style records of the game's buttons: a nine-slice button of any size and
// a fixed-size sprite button. A style with no click sound takes the default click.
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/elements/Unit.h"

namespace Tarvok::GUI::Components {

struct RectedButtonStyle {
    // Derived buttons tint their caption or icon with it while pressed.
    static constexpr core::Vec4 kPressedGeneralColor{0.8196079f, 0.7882353f, 0.7411765f, 1.0f};

    RectedButtonStyle() = default;
    RectedButtonStyle(Nimbra::UI::AtlasSprite active, Nimbra::UI::AtlasSprite pressed,
                      Nimbra::UI::AtlasSprite inactive, Nimbra::UI::Unit spriteWidth,
                      Nimbra::UI::Unit borderSize, Nimbra::UI::Unit defaultWidth,
                      Nimbra::UI::Unit defaultHeight, core::Ref<engine::AudioClip> click = nullptr);

    Nimbra::UI::AtlasSprite activeSprite, pressedSprite, inactiveSprite;
    Nimbra::UI::Unit spriteWidth;
    Nimbra::UI::Unit spriteBorderSize;
    Nimbra::UI::Unit defaultWidht, defaultHeight;
    core::Vec4 pressedGeneralColor = kPressedGeneralColor;
    core::Ref<engine::AudioClip> clickSound;
};

struct SpriteButtonStyle {
    SpriteButtonStyle() = default;
    SpriteButtonStyle(Nimbra::UI::AtlasSprite active, Nimbra::UI::AtlasSprite pressed,
                      Nimbra::UI::AtlasSprite inactive, core::Ref<engine::AudioClip> click = nullptr);
    // The active sprite doubles as the inactive one.
    SpriteButtonStyle(Nimbra::UI::AtlasSprite active, Nimbra::UI::AtlasSprite pressed,
                      core::Ref<engine::AudioClip> click = nullptr);

    Nimbra::UI::AtlasSprite activeSprite, pressedSprite, inactiveSprite;
    core::Ref<engine::AudioClip> clickSound;
};

} // namespace Tarvok::GUI::Components
