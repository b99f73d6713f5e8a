#pragma once
// A state machine of clips: named states, each playing one clip at its own speed,
// and transitions taken when a bool parameter has a given value or when a state's
// clip ends. Play jumps to a state by name. Entering a state tells every component
// of the object (OnStateEntered). A play asked for while the object is hidden is
// remembered and happens when it shows.
#include "core/Ref.h"
#include "core/Signal.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StateAnimator : public ComponentOf<StateAnimator> {
public:
    struct State {
        std::string name;
        core::Ref<AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Transition {
        // Empty: from any state.
        std::string from;
        std::string to;
        // Empty: taken when the clip of `from` ends.
        std::string parameter;
        bool value = true;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    // Entered when first shown, if set.
    std::string defaultState;
    float speed = 1.0f;

    void Play(std::string_view state, bool fromStart = true);
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentState() const { return current_; }
    // Time in the current state's clip, as a share of its length (past 1 once looped).
    float NormalizedTime() const;
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    core::Signal<std::string_view>& OnEntered() { return entered_; }

    StateAnimator() = default;
    StateAnimator(const StateAnimator& other);

protected:
    void OnEnable() override;
    void Animate() override;

private:
    const State* Find(std::string_view name) const;
    void Enter(const State& state, bool fromStart);
    void CheckTransitions(bool clipEnded);

    std::map<std::string, bool, std::less<>> bools_;
    std::string current_;
    float timeSeconds_ = 0.0f;
    float previousSeconds_ = -1.0f;
    bool playing_ = false;
    std::optional<std::pair<std::string, bool>> pending_;
    core::Signal<std::string_view> entered_;
};

} // namespace engine
