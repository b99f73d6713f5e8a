#pragma once
// Sits on the reactor of the storage scene and plays its animator: a fade-in when
// the reactor tab opens and a create or reforge animation per run. A run's
// completion runs exactly once, at the animation's end event or 8 s after the start,
// whichever comes first; each run has its own token, so a late timer of an earlier
// run never completes a later one, and the completion runs even once the reactor
// itself is gone.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class StateAnimator;
}

namespace Tarvok::Emvironments::Base {

class ReactorDefinition : public engine::ComponentOf<ReactorDefinition> {
public:
    static constexpr float kFallbackSeconds = 8.0f;
    static constexpr const char* kTimerName = "pyatniza";
    static constexpr const char* kEndedEvent = "AnimationEnded";

    std::string _fadeInState = "FadeIn";
    std::string _createState = "Create";
    std::string _reforgeState = "Reforge";

    static constexpr auto kFields =
        core::Fields(core::Field("_fadeInState", &ReactorDefinition::_fadeInState),
                     core::Field("_createState", &ReactorDefinition::_createState),
                     core::Field("_reforgeState", &ReactorDefinition::_reforgeState));

    ReactorDefinition() = default;
    // A copy keeps the authored state names; a run is its own.
    ReactorDefinition(const ReactorDefinition& other)
        : ComponentOf(other)
        , _fadeInState(other._fadeInState)
        , _createState(other._createState)
        , _reforgeState(other._reforgeState) {}

    void FadeIn();
    void StartCreate(std::function<void()> onEnded);
    void StartReforge(std::function<void()> onEnded);
    // The animation's end event; without a running completion it does nothing.
    void AnimationEnded();
    bool HasPending() const;

protected:
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;

private:
    struct Run {
        std::function<void()> onEnded;
        // Runs the completion if this run has not completed yet.
        void Complete();
    };

    void StartRun(const std::string& state, std::function<void()> onEnded);
    void PlayState(const std::string& state);

    std::shared_ptr<Run> pending_;
};

} // namespace Tarvok::Emvironments::Base
