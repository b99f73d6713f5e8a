/*
 * Fills the shared static button styles from one atlas and hands out the default click sound. The
 * styles start empty, Init assigns them all and then raises the inited flag, and a reset hook puts
 * everything back to the empty state so that Init can run again. The style constructors call back
 * into defaultClickSound, so building a style can trigger the sound's first load. Code that copies
 * a style before Init gets an empty one.
 */
#include "presentation/kit/buttons/ButtonStyles.h"

#include "core/Statics.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace {

namespace UI = Nimbra::UI;

// Slice sizes count sprite pixels, while borders and button sizes are in points; the two 30s are
// therefore separate values and can change independently.
constexpr float kRectSlicePixels = 30.0f;
constexpr float kRectBorderPoints = 30.0f;
constexpr float kRectWidthPoints = 332.0f;
constexpr float kRectHeightPoints = 135.0f;
constexpr float kOnMainSlicePixels = 48.0f;
constexpr float kOnMainSizePoints = 207.0f;

// The state besides the styles themselves. clickLoaded is kept apart from click so that a load
// that yielded null is not tried again.
struct Loaded {
    bool inited = false;
    bool clickLoaded = false;
    core::Ref<engine::AudioClip> click;
};
// A function-local static is built on first call, so it is ready even if another file's static
// initialiser asks for the click sound early.
Loaded& L() {
    static Loaded loaded;
    return loaded;
}

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

RectedButtonStyle Rected(const UI::Atlas& atlas, const std::string& active, const std::string& pressed,
                         const std::string& inactive, float slicePixels, float borderPoints, float width,
                         float height) {
    // The slice width is passed as a Unit without an explicit type, unlike the border, width and
    // height, which go through Points.
    return RectedButtonStyle(atlas[active], atlas[pressed], atlas[inactive], UI::Unit(slicePixels),
                             Points(borderPoints), Points(width), Points(height));
}

// Uses the two-sprite constructor, so these buttons look the same switched off as they do at rest.
SpriteButtonStyle Sprite(const UI::Atlas& atlas, const std::string& active, const std::string& pressed) {
    return SpriteButtonStyle(atlas[active], atlas[pressed]);
}

// Declared ahead because the hook is defined before the style objects that ResetStyles assigns.
void ResetStyles();
const core::ResetHook kReset([] { ResetStyles(); });

} // namespace

// A null click is replaced here, at construction. If no resources are wired at that moment the
// style keeps a null sound, and later wiring does not fill it in; the style has to be built again.
RectedButtonStyle::RectedButtonStyle(UI::AtlasSprite active, UI::AtlasSprite pressed,
                                     UI::AtlasSprite inactive, UI::Unit width, UI::Unit borderSize,
                                     UI::Unit defaultWidth, UI::Unit defaultHeightValue,
                                     core::Ref<engine::AudioClip> click)
    : activeSprite(std::move(active))
    , pressedSprite(std::move(pressed))
    , inactiveSprite(std::move(inactive))
    , spriteWidth(width)
    , spriteBorderSize(borderSize)
    , defaultWidht(defaultWidth)
    , defaultHeight(defaultHeightValue)
    , clickSound(click ? std::move(click) : ButtonStyles::defaultClickSound()) {}

SpriteButtonStyle::SpriteButtonStyle(UI::AtlasSprite active, UI::AtlasSprite pressed,
                                     UI::AtlasSprite inactive, core::Ref<engine::AudioClip> click)
    : activeSprite(std::move(active))
    , pressedSprite(std::move(pressed))
    , inactiveSprite(std::move(inactive))
    , clickSound(click ? std::move(click) : ButtonStyles::defaultClickSound()) {}

// active is needed twice, as the face and as the inactive sprite, so it is copied both times;
// moving it into one argument could leave the other empty.
SpriteButtonStyle::SpriteButtonStyle(UI::AtlasSprite active, UI::AtlasSprite pressed,
                                     core::Ref<engine::AudioClip> click)
    : SpriteButtonStyle(active, std::move(pressed), active, std::move(click)) {}

// These use the default constructors, which do not ask for the click sound, so program start loads
// nothing through them.
RectedButtonStyle ButtonStyles::ButtonOnMain, ButtonStyles::BlueButton, ButtonStyles::LightBlueButton,
    ButtonStyles::GreenButton, ButtonStyles::RedButton, ButtonStyles::OfferButton;
SpriteButtonStyle ButtonStyles::LeftButton, ButtonStyles::RightButton, ButtonStyles::PlusButton,
    ButtonStyles::MinusButton, ButtonStyles::SettingsButton, ButtonStyles::AddFuelButton,
    ButtonStyles::AddStarsButton, ButtonStyles::AddGoldButton, ButtonStyles::CloseButton,
    ButtonStyles::InfoButton, ButtonStyles::ConfirmOkButton, ButtonStyles::ConfirmCancelButton;

namespace {
// Replacing Loaded drops the held click and clears both flags, so Inited() is false again and the
// next request for the sound loads it afresh. A style added to the class must also be added here,
// or it would keep its old sprites after a reset.
void ResetStyles() {
    L() = Loaded();
    ButtonStyles::ButtonOnMain = ButtonStyles::BlueButton = ButtonStyles::LightBlueButton =
        ButtonStyles::GreenButton = ButtonStyles::RedButton = ButtonStyles::OfferButton = RectedButtonStyle();
    for (SpriteButtonStyle* s :
         {&ButtonStyles::LeftButton, &ButtonStyles::RightButton, &ButtonStyles::PlusButton,
          &ButtonStyles::MinusButton, &ButtonStyles::SettingsButton, &ButtonStyles::AddFuelButton,
          &ButtonStyles::AddStarsButton, &ButtonStyles::AddGoldButton, &ButtonStyles::CloseButton,
          &ButtonStyles::InfoButton, &ButtonStyles::ConfirmOkButton, &ButtonStyles::ConfirmCancelButton})
        *s = SpriteButtonStyle();
}
} // namespace

core::Ref<engine::AudioClip> ButtonStyles::defaultClickSound() {
    Loaded& l = L();
    // While resources are missing the flag stays false and null is returned, so a later call tries
    // again. Once a load has been made, its result is reused.
    if (!l.clickLoaded && Nimbra::Common::Utillities::HasResources()) {
        l.click = Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kDefaultClickPath);
        l.clickLoaded = true;
    }
    return l.click;
}

bool ButtonStyles::Inited() { return L().inited; }

// Does not test Inited(): a second call looks up the sprites again and overwrites the styles.
void ButtonStyles::Init() {
    const UI::Atlas& a = UI::Atlas::Get(kAtlasName);
    const float s = kRectSlicePixels, b = kRectBorderPoints, w = kRectWidthPoints, h = kRectHeightPoints;
    // The one square style: 48 serves as both slice and border, and 207 as both width and height.
    ButtonOnMain = Rected(a, "button.onmain", "button.onmain.hover", "button.onmain.inactive",
                          kOnMainSlicePixels, kOnMainSlicePixels, kOnMainSizePoints, kOnMainSizePoints);
    BlueButton = Rected(a, "button.rect.blue", "button.rect.blue.hover", "button.rect.inactive", s, b, w, h);
    // The light blue look is the blue one reversed: its face is the blue hover sprite.
    LightBlueButton =
        Rected(a, "button.rect.blue.hover", "button.rect.blue", "button.rect.inactive", s, b, w, h);
    GreenButton =
        Rected(a, "button.rect.green", "button.rect.green.hover", "button.rect.green.inactive", s, b, w, h);
    // Red shares the inactive sprite of the two blue styles; green and offer have their own.
    RedButton = Rected(a, "button.rect.red", "button.rect.red.hover", "button.rect.inactive", s, b, w, h);
    OfferButton =
        Rected(a, "button.rect.offer", "button.rect.offer.hover", "button.rect.offer.inactive", s, b, w, h);
    // The arrows name one sprite for both states, so pressing them brings no change of picture.
    LeftButton = Sprite(a, "button.icon.left", "button.icon.left");
    RightButton = Sprite(a, "button.icon.right", "button.icon.right");
    PlusButton = Sprite(a, "button.plus", "button.plus.hover");
    MinusButton = Sprite(a, "button.minus", "button.minus.hover");
    SettingsButton = Sprite(a, "button.setting", "button.setting.hover");
    AddFuelButton = Sprite(a, "button.fuel", "button.fuel.hover");
    AddStarsButton = Sprite(a, "button.stars", "button.stars.hover");
    AddGoldButton = Sprite(a, "button.gold", "button.gold.hover");
    CloseButton = Sprite(a, "button.close", "button.close.hover");
    InfoButton = Sprite(a, "button.info", "button.info.hover");
    ConfirmOkButton = Sprite(a, "button.confirm.ok", "button.confirm.ok.hover");
    ConfirmCancelButton = Sprite(a, "button.confirm.cancel", "button.confirm.cancel.hover");
    // Set last, so Inited() does not report true until the styles above have been assigned.
    L().inited = true;
}

} // namespace Tarvok::GUI::Components
