#pragma once
// Shortcuts that animation events call by name: set an animator's bool, or play a
// sound as an interface sound.
#include "core/Ref.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class AudioClip;
class StateAnimator;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class AnimatorExtension : public engine::ComponentOf<AnimatorExtension> {
public:
    core::Weak<engine::StateAnimator> _animator;

    void SetBoolTrue(std::string_view name);
    void SetBoolFalse(std::string_view name);

protected:
    void Awake() override;
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;
};

class SoundExtension : public engine::ComponentOf<SoundExtension> {
public:
    static void PlayOnShotSound(const core::Ref<engine::AudioClip>& clip);

protected:
    // "PlayOnShotSound" with the clip's resource path.
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;
};

} // namespace Tarvok::Battle::FrontEnd
