/*
 * Runs one state's clip at a time and moves between states. Each Animate fires the events passed,
 * then poses the object, then tests the transitions, while SetBool tests them at once. Play and
 * CheckTransitions both go through Enter, which sets the state, poses it and tells the listeners.
 * Handlers can call back into the animator or destroy it, so Enter and Animate hold a reference to
 * it and copy what they need first.
 */
#include "engine/animation/StateAnimator.h"

#include "core/Log.h"
#include "engine/animation/ClipSampler.h"
#include "engine/scene/HookCalls.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

// Copies the setup and the bools but no playback: the copy has no current state, no pending play
// and no listeners, so it enters its own default state when enabled.
StateAnimator::StateAnimator(const StateAnimator& other)
    : ComponentOf(other)
    , states(other.states)
    , transitions(other.transitions)
    , defaultState(other.defaultState)
    , speed(other.speed)
    , bools_(other.bools_) {}

const StateAnimator::State* StateAnimator::Find(std::string_view name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

void StateAnimator::OnEnable() {
    if (pending_) {
        auto [name, fromStart] = *pending_;
        // Cleared before Play, which may store a new pending request that a later reset would
        // lose.
        pending_.reset();
        Play(name, fromStart);
    } else if (current_.empty() && !defaultState.empty()) {
        Play(defaultState);
    }
}

void StateAnimator::Play(std::string_view name, bool fromStart) {
    if (!IsActiveAndEnabled()) {
        pending_ = std::make_pair(std::string(name), fromStart);
        return;
    }
    const State* state = Find(name);
    if (!state) {
        core::Log::Error("'{}' has no animator state '{}'", OwnerOrNull() ? Owner().Name() : "", name);
        return;
    }
    // Moving to another state restarts time even when fromStart is false; only the current state
    // can carry on from where it was.
    Enter(*state, fromStart || current_ != name);
}

void StateAnimator::Enter(const State& state, bool fromStart) {
    core::Ref<StateAnimator> keep(this);
    const std::string name = state.name;
    current_ = name;
    playing_ = true;
    if (fromStart) {
        timeSeconds_ = 0.0f;
        // Below zero marks that no frame has run yet, so that an event at time 0 fires.
        previousSeconds_ = -1.0f;
    }
    if (state.clip) ClipSampler::Apply(*state.clip, timeSeconds_, Owner());
    entered_.Raise(name);
    if (OwnerOrNull()) HookCalls::StateEntered(Owner(), *this, name);
}

// Keeps the state and its time, so Play of the same state with fromStart false resumes.
void StateAnimator::Stop() { playing_ = false; }

float StateAnimator::NormalizedTime() const {
    const State* state = Find(current_);
    if (!state || !state->clip || state->clip->lengthSeconds <= 0.0f) return 0.0f;
    return timeSeconds_ / state->clip->lengthSeconds;
}

void StateAnimator::SetBool(std::string_view parameter, bool value) {
    bools_[std::string(parameter)] = value;
    if (playing_ && IsActiveAndEnabled()) CheckTransitions(false);
}

bool StateAnimator::GetBool(std::string_view parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void StateAnimator::CheckTransitions(bool clipEnded) {
    for (const Transition& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        // Without this, an any-state transition would enter its own target again at every check
        // while its bool holds.
        if (t.to == current_ && t.from.empty()) continue;
        const bool fires = t.parameter.empty() ? clipEnded : GetBool(t.parameter) == t.value;
        if (!fires) continue;
        // The first transition that fires and has an existing target wins; one with an unknown
        // target is passed over.
        if (const State* next = Find(t.to)) {
            Enter(*next, true);
            return;
        }
    }
}

void StateAnimator::Animate() {
    if (!playing_) return;
    const State* state = Find(current_);
    if (!state || !state->clip) return;
    core::Ref<StateAnimator> keep(this);
    const core::Ref<AnimationClip> clip = state->clip;
    const std::string name = state->name;
    const float stateSpeed = state->speed;
    // The floor keeps fmod from dividing by zero.
    const float length = std::max(clip->lengthSeconds, 1e-4f);
    const float from = previousSeconds_ < 0.0f ? -1.0f : timeSeconds_;
    float to = timeSeconds_ + Time().deltaSeconds * speed * stateSpeed;
    bool ended = false;
    if (clip->looping) {
        // With length 2, time 1.9 and a step of 0.3, the events after 1.9 up to 2 fire, then those
        // from 0 to 0.2, and time becomes 0.2.
        if (to > length) {
            ClipSampler::FireEvents(*clip, from, length, Owner());
            to = std::fmod(to, length);
            ClipSampler::FireEvents(*clip, -1.0f, to, Owner());
        } else {
            ClipSampler::FireEvents(*clip, from, to, Owner());
        }
    } else {
        // True just on the frame that reaches the end; after that, time rests at length and the
        // test fails.
        ended = timeSeconds_ < length && to >= length;
        to = std::min(to, length);
        ClipSampler::FireEvents(*clip, from, to, Owner());
    }
    // A handler may have changed state, and the old clip's time and pose must not overwrite the
    // new one's.
    if (!IsAlive() || current_ != name) return;
    previousSeconds_ = timeSeconds_;
    timeSeconds_ = to;
    ClipSampler::Apply(*clip, timeSeconds_, Owner());
    CheckTransitions(ended);
}

} // namespace engine
