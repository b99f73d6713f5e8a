/*
 * Shows one booster's share of the stars as particles, a badge and a sound.
 * VisualAccrualStarsModificator::Create picks the won or the failed variant, which differ in the
 * styles they hand to the shared constructor. That constructor puts the particles and the badge
 * into the holder straight away, and ShowStarsAnimation sets them going later, so a caller can
 * build several visuals early and time each one.
 */
#include "presentation/battlescreens/results/StarBoosterVisual.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::GUI::UIParams;

core::Ref<AccrualStarsParticles> AccrualStarsParticles::Create() {
    using Nimbra::Common::Utillities;
    core::Ref<engine::Template> source = Utillities::LoadResource<engine::Template>(kTemplate);
    // A missing template costs the burst and nothing else: StarBoosterVisual checks for null and
    // still shows the badge.
    if (!source) return nullptr;
    return UI::New<AccrualStarsParticles>(engine::Instantiate(*source));
}

std::unique_ptr<VisualAccrualStarsModificator>
VisualAccrualStarsModificator::Create(const Tarvok::Battle::Core::StarAccrualModification* modification,
                                      UI::Rect& holder, bool levelComplited) {
    // Null tells the caller to give the modification no step of its own; StarsBlock still adds its
    // factor.
    if (!modification || modification->ModificationSourceName != StarBoosterVisual::kSourceName)
        return nullptr;
    if (levelComplited) return std::make_unique<StarBoosterVisualWin>(holder);
    return std::make_unique<StarBoosterVisualFailed>(holder);
}

StarBoosterVisual::StarBoosterVisual(UI::Rect& holder, const char* particlesStyle, const char* iconStyle)
    : VisualAccrualStarsModificator(holder) {
    _particles = AccrualStarsParticles::Create();
    if (_particles) _particles->Style(particlesStyle).SetName("AccrualStarsParticles").AppendTo(holder);
    // Both variants' styles start the badge at opacity 0, which keeps it unseen until
    // ShowStarsAnimation fades it in.
    _modifyIcon = UI::New<UI::TexturedRect>()
                      ->SetSprite(UI::Atlas::Get("main")["booster.stars.icon"] * 0.855f,
                                  UI::SpriteSetMode::textureAndSize)
                      .Style(iconStyle)
                      .SetName("ModifyIcon")
                      .AppendTo(holder)
                      .Ref();
}

void StarBoosterVisual::ShowStarsAnimation() {
    Nimbra::Common::SoundManager::PlayIntarface(UIParams::accrualSound(), 1.0f, true, AnimTime(), 0.7f);
    // An element can be removed from the screen while the reference here keeps it alive, so a null
    // check alone is not enough.
    if (_particles && !_particles->IsRemoved()) _particles->Play();
    if (_modifyIcon && !_modifyIcon->IsRemoved())
        Tarvok::GUI::FadeTo(*_modifyIcon, 1.0f, 0.25f, &UIParams::smoothStop());
}

StarBoosterVisualWin::StarBoosterVisualWin(UI::Rect& holder)
    : StarBoosterVisual(holder, "size:8;center:-100;top:150;z-index:15;",
                        "center:180;top:105;z-index:10;opacity:0;") {}

StarBoosterVisualFailed::StarBoosterVisualFailed(UI::Rect& holder)
    : StarBoosterVisual(holder, "size:8;center:0;top:620;z-index:15;",
                        "center:135;top:450;z-index:12;opacity:0;") {}

} // namespace Tarvok::Emvironments::Battle
