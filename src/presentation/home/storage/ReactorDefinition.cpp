/*
 * Turns each start into a separate run object shared by pending_ and a fallback timer, so the end
 * event and the timer meet in the same Run::Complete. Whichever arrives second finds the
 * completion already taken.
 */
#include "presentation/home/storage/ReactorDefinition.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "framework/common/Timer.h"

namespace Tarvok::Emvironments::Base {

void ReactorDefinition::Run::Complete() {
    // Taken first: the completion may start the next run.
    std::function<void()> done = std::move(onEnded);
    // A moved-from function has an unspecified value, so it is cleared explicitly for the later
    // caller's test.
    onEnded = nullptr;
    if (done) done();
}

void ReactorDefinition::PlayState(const std::string& state) {
    if (engine::StateAnimator* animator = Owner().GetComponent<engine::StateAnimator>())
        animator->Play(state);
}

void ReactorDefinition::FadeIn() { PlayState(_fadeInState); }

void ReactorDefinition::StartCreate(std::function<void()> onEnded) {
    StartRun(_createState, std::move(onEnded));
}

void ReactorDefinition::StartReforge(std::function<void()> onEnded) {
    StartRun(_reforgeState, std::move(onEnded));
}

void ReactorDefinition::StartRun(const std::string& state, std::function<void()> onEnded) {
    auto run = std::make_shared<Run>();
    run->onEnded = std::move(onEnded);
    // Replaces an earlier run without completing it; that run's own timer still holds it and will.
    pending_ = run;
    PlayState(state);
    // Bound to no environment, and holding the run rather than the reactor.
    Nimbra::Common::Timer::Create(
        kFallbackSeconds, [run] { run->Complete(); }, kTimerName);
}

// After the timer has completed a run, pending_ still points to it, so the completion is tested
// too.
bool ReactorDefinition::HasPending() const { return pending_ && pending_->onEnded; }

void ReactorDefinition::AnimationEnded() {
    // Detached before completing, so a run started by the completion stays in pending_.
    std::shared_ptr<Run> run = std::move(pending_);
    pending_.reset();
    if (run) run->Complete();
}

void ReactorDefinition::OnAnimationEvent(std::string_view function, std::string_view) {
    if (function == kEndedEvent) AnimationEnded();
}

} // namespace Tarvok::Emvironments::Base
