/*
 * Keeps the shared look in one static state that every getter and setter goes through. The curves
 * are parsed as soon as that state is built, while the sounds stay null until Init loads them.
 * Fonts come from Init or a setter, and are looked up by name while neither has supplied one. The
 * tier and rarity colours are fixed tables that use no state.
 */
#include "presentation/kit/params/UIParams.h"

#include "core/Statics.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Common.h"
#include "framework/common/Utillities.h"
#include "ui/text/Font.h"

namespace Tarvok::GUI {

namespace {

using Nimbra::Common::Common;
using Nimbra::UI::Font;

constexpr const char* kSmoothStartKeys = "0:0:0:0;1:1:2:2";
constexpr const char* kSmoothStopKeys = "0:0:2:2;1:1:0:0";
constexpr const char* kInertialKeys = "0:0:0:0;1:1:0:0";

// The default initialisers make a fresh state usable for animation at once; its sounds and fonts
// start null.
struct State {
    core::AnimationCurve smoothStart = Common::CurveDeserealize(kSmoothStartKeys);
    core::AnimationCurve smoothStop = Common::CurveDeserealize(kSmoothStopKeys);
    core::AnimationCurve inertial = Common::CurveDeserealize(kInertialKeys);
    core::Ref<engine::AudioClip> accrual, sweep;
    core::Ref<Font> main, title, button, digits;
};

// Built on the first call, so code running during static initialisation can use it whatever the
// order of the source files.
State& S() {
    static State state;
    return state;
}

// Assigns over the state in place: curve references handed out earlier stay valid but now read the
// default shapes, and the sounds are null until Init runs again.
const core::ResetHook kReset([] { S() = State(); });

// A font found by name is not stored, so each call looks again and picks up one registered since.
// Without a default font the result is null.
core::Ref<Font> Named(const core::Ref<Font>& set, const char* name) {
    if (set) return set;
    return Font::HasDefault() ? Font::Get(name) : nullptr;
}

} // namespace

void UIParams::Init() {
    // Running this again discards curves and fonts put in by the setters, except that the fonts
    // are left alone while there is no default font.
    State& s = S();
    s.smoothStart = Common::CurveDeserealize(kSmoothStartKeys);
    s.smoothStop = Common::CurveDeserealize(kSmoothStopKeys);
    s.inertial = Common::CurveDeserealize(kInertialKeys);
    s.accrual = Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/accrual");
    s.sweep = Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/sweep");
    if (Font::HasDefault()) {
        s.main = Font::Get(mainFontName);
        s.title = Font::Get(titleFontName);
        s.button = Font::Get(buttonFontName);
        s.digits = Font::Get(digitsFontName);
    }
}

// These return references into the shared state, so a holder sees a later change made by a setter.
// A fade already queued does not, because it took its own copy.
const core::AnimationCurve& UIParams::smoothStart() { return S().smoothStart; }
const core::AnimationCurve& UIParams::smoothStop() { return S().smoothStop; }
const core::AnimationCurve& UIParams::inertial() { return S().inertial; }
void UIParams::smoothStart(core::AnimationCurve curve) { S().smoothStart = std::move(curve); }
void UIParams::smoothStop(core::AnimationCurve curve) { S().smoothStop = std::move(curve); }
void UIParams::inertial(core::AnimationCurve curve) { S().inertial = std::move(curve); }

core::Ref<engine::AudioClip> UIParams::accrualSound() { return S().accrual; }
core::Ref<engine::AudioClip> UIParams::sweepSound() { return S().sweep; }

core::Ref<Font> UIParams::mainFont() { return Named(S().main, mainFontName); }
core::Ref<Font> UIParams::titleFont() { return Named(S().title, titleFontName); }
core::Ref<Font> UIParams::buttonFont() { return Named(S().button, buttonFontName); }
core::Ref<Font> UIParams::digitsFont() { return Named(S().digits, digitsFontName); }
// Passing null makes the matching getter go back to the lookup by name.
void UIParams::mainFont(core::Ref<Font> font) { S().main = std::move(font); }
void UIParams::titleFont(core::Ref<Font> font) { S().title = std::move(font); }
void UIParams::buttonFont(core::Ref<Font> font) { S().button = std::move(font); }
void UIParams::digitsFont(core::Ref<Font> font) { S().digits = std::move(font); }

core::Vec4 UIParams::GetTierColor(ItemTier itemTier) {
    switch (itemTier) {
    case ItemTier::tier_2:
        return {0.0f, 1.0f, 0.0f, 1.0f};
    case ItemTier::tier_3:
        return {0.8784f, 0.8078f, 0.0f, 1.0f};
    case ItemTier::tier_4:
        return {1.0f, 0.0f, 1.0f, 1.0f};
    default:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// Six hex digits, red, green then blue, with no leading sign and no alpha: tier_4 gives ff00ff,
// full red and blue without green.
std::string UIParams::GetTierHexColor(ItemTier itemTier) {
    switch (itemTier) {
    case ItemTier::tier_2:
        return "00ff00";
    case ItemTier::tier_3:
        return "e9ce00";
    case ItemTier::tier_4:
        return "ff00ff";
    default:
        return "ffffff";
    }
}

std::string UIParams::GetRarityHexColor(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Elite:
        return "ff00ff";
    case ItemRarity::Rare:
        return "00ff00";
    default:
        return "ffffff";
    }
}

// Common has its own colour here, whereas GetRarityHexColor lets it fall through to white.
core::Vec4 UIParams::GetRarityBackColor(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Elite:
        return {0.749f, 0.0667f, 0.6078f, 1.0f};
    case ItemRarity::Rare:
        return {0.8588f, 0.0902f, 0.2039f, 1.0f};
    case ItemRarity::Common:
        return {0.1333f, 0.251f, 0.3529f, 1.0f};
    default:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

} // namespace Tarvok::GUI
