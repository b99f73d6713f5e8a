#pragma once
// Sits on every chest model and plays its animator: the entrance in the crates tab,
// the opening in the reward window, rest on request. The opening's last frame calls
// CrateOpened by an animation event, which runs the opener's callback; sound events
// play their clips as interface sounds. The camera anchor is where a reward scene's
// camera goes while the chest opens.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>

namespace engine {
class AudioClip;
class StateAnimator;
} // namespace engine

namespace Tarvok::GUI::Scopes {

class ChestModelDefinition : public engine::ComponentOf<ChestModelDefinition> {
public:
    static constexpr const char* kOpenedEvent = "CrateOpened";
    static constexpr const char* kSoundEvent = "PlaySound";

    core::Weak<engine::SceneObject> _cameraHandlerTarnsform;
    std::string _openState = "Opening";
    std::string _fadeInState = "FadeIn";
    std::string _idleState = "Idle";

    static constexpr auto kFields =
        core::Fields(core::Field("_cameraHandlerTarnsform", &ChestModelDefinition::_cameraHandlerTarnsform),
                     core::Field("_openState", &ChestModelDefinition::_openState),
                     core::Field("_fadeInState", &ChestModelDefinition::_fadeInState),
                     core::Field("_idleState", &ChestModelDefinition::_idleState));

    ChestModelDefinition() = default;
    // A copy keeps the authored fields; the animator and callback are its own.
    ChestModelDefinition(const ChestModelDefinition& other);

    engine::SceneObject* CameraHandlerTransform() const { return _cameraHandlerTarnsform.Get(); }
    void FadeIn();
    void OpenAnimation(std::function<void()> onComplited);
    void CrateOpened();
    void ResetState();
    static void PlaySound(const core::Ref<engine::AudioClip>& clip);

protected:
    void Awake() override;
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;

private:
    void PlayState(const std::string& state);

    core::Weak<engine::StateAnimator> _animationController;
    std::function<void()> _onComplited;
};

} // namespace Tarvok::GUI::Scopes
