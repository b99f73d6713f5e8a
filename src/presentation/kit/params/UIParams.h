#pragma once
// The shared look of the game's screens: the four fonts, the three easing curves
// every appear and disappear uses, two interface sounds and the colours of item
// tiers and rarities. Init fills it once the fonts are registered; until then the
// curves are already usable, so widgets built in tests animate the same way.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"
#include "domain/progress/items/ItemID.h"
#include "engine/audio/AudioClip.h"

#include <string>

namespace Nimbra::UI {
class Font;
}

namespace Tarvok::GUI {

using Progress::ItemRarity;
using Progress::ItemTier;

class UIParams {
public:
    static constexpr float appearTime = 0.15f;
    // The smallest text a player must read. A 360 x 640 phone shows the 2532-point
    // canvas at about a quarter of a CSS pixel a point, so this is about 10 CSS pixels:
    // text that fits by shrinking stops here, and wraps or is written shorter instead.
    static constexpr float readableTextPoints = 40.0f;
    static constexpr const char* mainFontName = "Roboto";
    static constexpr const char* titleFontName = "RobotoBold";
    static constexpr const char* buttonFontName = "Roboto";
    static constexpr const char* digitsFontName = "Harvest";

    static void Init();

    static const core::AnimationCurve& smoothStart();
    static const core::AnimationCurve& smoothStop();
    static const core::AnimationCurve& inertial();
    static void smoothStart(core::AnimationCurve curve);
    static void smoothStop(core::AnimationCurve curve);
    static void inertial(core::AnimationCurve curve);

    static core::Ref<engine::AudioClip> accrualSound();
    static core::Ref<engine::AudioClip> sweepSound();

    // Each falls back to the UI's default font while the named one is not registered.
    static core::Ref<Nimbra::UI::Font> mainFont();
    static core::Ref<Nimbra::UI::Font> titleFont();
    static core::Ref<Nimbra::UI::Font> buttonFont();
    static core::Ref<Nimbra::UI::Font> digitsFont();
    static void mainFont(core::Ref<Nimbra::UI::Font> font);
    static void titleFont(core::Ref<Nimbra::UI::Font> font);
    static void buttonFont(core::Ref<Nimbra::UI::Font> font);
    static void digitsFont(core::Ref<Nimbra::UI::Font> font);

    static core::Vec4 GetTierColor(ItemTier itemTier);
    static std::string GetTierHexColor(ItemTier itemTier);
    static std::string GetRarityHexColor(ItemRarity rarity);
    static core::Vec4 GetRarityBackColor(ItemRarity rarity);
};

} // namespace Tarvok::GUI

namespace Tarvok::GUI::Helpers {

// The same three curves under their older home; they are UIParams' own.
class UICurves {
public:
    static void Init() {}
    static const core::AnimationCurve& smoothStart() { return UIParams::smoothStart(); }
    static const core::AnimationCurve& smoothStop() { return UIParams::smoothStop(); }
    static const core::AnimationCurve& inertial() { return UIParams::inertial(); }
};

} // namespace Tarvok::GUI::Helpers
