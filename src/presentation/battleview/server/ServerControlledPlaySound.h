/*
 * Declares an effect that remembers the state of the sound it started last. Stop and pause act on
 * that state and do nothing before the first play. Interruptible decides whether disabling the
 * view also ends the sound.
 */
#pragma once
// Plays a sound when triggered; each trigger starts a fresh one.
#include "presentation/battleview/server/ServerControlledEffect.h"

#include "core/Ref.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundManager.h"

namespace Tarvok::Battle::FrontEnd {

class ServerControlledPlaySound : public ViewOf<ServerControlledPlaySound, ServerControlledEffect> {
public:
    core::Ref<engine::AudioClip> EffectClip;
    bool Interruptible = false;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("EffectClip", &ServerControlledPlaySound::EffectClip),
        core::Field("Interruptible", &ServerControlledPlaySound::Interruptible));

    ServerControlledPlaySound() = default;
    // The running sound is deliberately left out of the copy: _clip starts empty, so a copy cannot
    // stop or pause the original's sound.
    ServerControlledPlaySound(const ServerControlledPlaySound& other)
        : ViewOf(other)
        , EffectClip(other.EffectClip)
        , Interruptible(other.Interruptible) {}

    void CustomDisableAction() override {
        // A sound that is not interruptible plays on after the view is disabled.
        if (Interruptible) StopEffect();
    }
    void PauseResumeAction(bool pause) override;
    void PlayEffect() override;
    void StopEffect() override;

private:
    core::Ref<Nimbra::Common::SoundManager::ClipState> _clip;
};

} // namespace Tarvok::Battle::FrontEnd
