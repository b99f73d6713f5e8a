/*
 * Lets configuration decide which game event fires an offer. Read makes a template from a node;
 * its Bind subscribes to the event and returns a binding that owns the subscription, so the caller
 * must keep the binding for as long as the condition should be heard. Destroying it unsubscribes
 * and turns calls still waiting into no-ops. The mission, flag and loss bindings fire at most once
 * in their life, a key fires on each press, and two kinds return no binding at all.
 */
#include "domain/progress/offers/OfferConditions.h"

#include "domain/progress/features/Features.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyEvents.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/common/Timer.h"

#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {
using Nimbra::Common::ObservableBinding;
using Nimbra::Common::ObservableValueChanged;

// Fails when the condition is bound, not when the configuration is read: an unknown id and a
// journey without chapters both end in the exception. Levels of later chapters are not looked for.
JourneyLevelProgress& FirstChapterLevel(GameProgress& progress, const std::string& id) {
    const auto& chapters = progress.Journey().Chapters();
    JourneyLevelProgress* level = chapters.empty() ? nullptr : chapters.front().GetLevelByID(id);
    if (!level) throw std::out_of_range(fmt::format("No level '{}' in the first chapter", id));
    return *level;
}

// Watches the battles that end; test decides whether the offer fires.
class MissionEndedBinding final : public OfferConditionBinding {
public:
    using Test = std::function<bool(DifficultyProgress&, Result)>;
    MissionEndedBinding(GameProgress& progress, Test test, OfferConditionPrefab::Fire fire)
        : journey_(&progress.Journey())
        , test_(std::move(test))
        , fire_(std::move(fire)) {
        journey_->OnAnyMissionEnded.Add(Handler());
    }
    ~MissionEndedBinding() override { journey_->OnAnyMissionEnded.Remove(Handler()); }

private:
    // Add and Remove each get a freshly built delegate; what the two have in common is the address
    // of anchor_, which ties the removal to the subscription.
    Nimbra::Events::Delegate<DifficultyProgress&, Result> Handler() {
        return {&anchor_, [this](DifficultyProgress& difficulty, Result result) {
                    if (!fired_ && test_(difficulty, result)) {
                        // Set before the call, so a mission end raised from within fire_ cannot
                        // fire the offer again.
                        fired_ = true;
                        fire_();
                    }
                }};
    }
    // Keeps the journey alive until the destructor has removed the handler, and with it the raw
    // pointer a test may have captured.
    core::Ref<Journay> journey_;
    Test test_;
    OfferConditionPrefab::Fire fire_;
    bool fired_ = false;
};

// Fires the first time the flag is reported true; false values are ignored. Unqueued, it fires
// inside the flag's change; queued, it waits for the after-update step.
class FlagBinding final : public OfferConditionBinding {
public:
    FlagBinding(Nimbra::Common::IObservableValueProvider<bool>& flag, OfferConditionPrefab::Fire fire,
                bool queued)
        : fire_(std::move(fire))
        , queued_(queued) {
        flag.BindObserver(
            {&anchor_, [this](ObservableValueChanged<bool>& change) { OnValue(change.Value()); }}, binding_);
    }
    // Releasing the observer stops new changes; clearing alive_ silences a call already queued.
    ~FlagBinding() override {
        binding_.Release();
        *alive_ = false;
    }

private:
    void OnValue(bool value) {
        if (!value || fired_) return;
        fired_ = true;
        if (!queued_) {
            fire_();
            return;
        }
        // The queued call may run after this binding is gone, so it captures copies of fire_ and
        // alive_ and never this.
        Nimbra::FApplication::AfterUpdate().Add(
            [fire = fire_, alive = alive_] {
                if (*alive) fire();
            },
            "confitionFire");
    }
    OfferConditionPrefab::Fire fire_;
    bool queued_;
    bool fired_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ObservableBinding<bool> binding_;
};

// Fires after five seconds, counted anew for each binding.
class TimerBinding final : public OfferConditionBinding {
public:
    explicit TimerBinding(OfferConditionPrefab::Fire fire)
        : timer_(Nimbra::Common::Timer::Create(
              kDelaySeconds,
              [fire = std::move(fire), alive = alive_] {
                  if (*alive) fire();
              },
              "Always Fire")) {}
    ~TimerBinding() override {
        *alive_ = false;
        if (!timer_->Removed()) timer_->Remove();
    }
    static constexpr float kDelaySeconds = 5.0f;

private:
    // Must stay declared before timer_: the timer's callback copies alive_ while timer_ is being
    // initialised.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    core::Ref<Nimbra::Common::Timer> timer_;
};

// Win or loss makes no difference. The count is compared with the journey's total starts, not with
// the endings heard here: with a count of 3, a mission ending at 2 starts does nothing and one
// ending at 3 or more fires, even if the earlier starts came before the binding.
class OfferCondition_AnyLevelEnded final : public OfferConditionPrefab {
public:
    explicit OfferCondition_AnyLevelEnded(int count)
        : _count(count) {}
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress& progress, Fire fire) const override {
        Journay* journey = &progress.Journey();
        const int count = _count;
        return std::make_unique<MissionEndedBinding>(
            progress,
            [journey, count](DifficultyProgress&, Result) { return journey->TotalStarts() >= count; },
            std::move(fire));
    }

private:
    int _count;
};

class OfferCondition_LevelOpenedPrefab final : public OfferConditionPrefab {
public:
    explicit OfferCondition_LevelOpenedPrefab(std::string level)
        : _levelID(std::move(level)) {}
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress& progress, Fire fire) const override {
        // The level is looked up on binding, and the offer fires directly within the change of its
        // Opened flag.
        return std::make_unique<FlagBinding>(FirstChapterLevel(progress, _levelID).Opened.Get(),
                                             std::move(fire), false);
    }

private:
    std::string _levelID;
};

// Hears the losses on one difficulty.
class LoseBinding final : public OfferConditionBinding {
public:
    LoseBinding(DifficultyProgress& difficulty, int count, OfferConditionPrefab::Fire fire)
        : difficulty_(&difficulty)
        , count_(count)
        , fire_(std::move(fire)) {
        difficulty_->OnFailed.Add(Handler());
    }
    ~LoseBinding() override { difficulty_->OnFailed.Remove(Handler()); }

private:
    // With a count of 3 and two losses made before the binding, the next loss fires. Having
    // reached the count beforehand is not enough: only a new loss runs this check.
    Nimbra::Events::Delegate<LevelFailed&> Handler() {
        return {&anchor_, [this](LevelFailed&) {
                    // Tries minus wins: losses from before the binding count too.
                    if (fired_ || difficulty_->LoseCount() < count_) return;
                    fired_ = true;
                    fire_();
                }};
    }
    core::Ref<DifficultyProgress> difficulty_;
    int count_;
    OfferConditionPrefab::Fire fire_;
    bool fired_ = false;
};

class OfferCondition_LosePrefab final : public OfferConditionPrefab {
public:
    OfferCondition_LosePrefab(std::string level, int count)
        : _levelID(std::move(level))
        , _loseCount(count) {}
    // Only losses on the level's Normal difficulty count.
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress& progress, Fire fire) const override {
        return std::make_unique<LoseBinding>(
            FirstChapterLevel(progress, _levelID).GetDifficultyProgress(Model::Difficulty::Normal),
            _loseCount, std::move(fire));
    }

private:
    std::string _levelID;
    int _loseCount;
};

class OfferCondition_TutorialFlag final : public OfferConditionPrefab {
public:
    explicit OfferCondition_TutorialFlag(TutorialFlags flag)
        : _flag(flag) {}
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress& progress, Fire fire) const override {
        // Queued, so the offer fires after the update and not in the middle of the code that set
        // the flag.
        return std::make_unique<FlagBinding>(progress.Features().Flags().GetFlagData(_flag), std::move(fire),
                                             true);
    }

private:
    TutorialFlags _flag;
};

class Always final : public OfferConditionPrefab {
public:
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress&, Fire fire) const override {
        return std::make_unique<TimerBinding>(std::move(fire));
    }
};

// Watches the keyboard after each frame's update, for trying offers out on the desktop.
class KeyWatch final : public Nimbra::IUpdatableObject {
public:
    KeyWatch(engine::Key key, OfferConditionPrefab::Fire fire)
        : key_(key)
        , fire_(std::move(fire)) {}
    void BeforeUpdate(float) override {}
    void AfterUpdate(float) override {
        if (Nimbra::FApplication::KeyWentDown(key_)) fire_();
    }

private:
    engine::Key key_;
    OfferConditionPrefab::Fire fire_;
};

class KeyBinding final : public OfferConditionBinding {
public:
    KeyBinding(engine::Key key, OfferConditionPrefab::Fire fire)
        : watch_(core::Make<KeyWatch>(key, std::move(fire))) {
        // The framework is given the bare pointer, so watch_ holds the object until the destructor
        // has unregistered it.
        Nimbra::FApplication::RegisterUpdatableObject(watch_.Get());
    }
    ~KeyBinding() override { Nimbra::FApplication::RemoveUpdatableObject(watch_.Get()); }

private:
    core::Ref<KeyWatch> watch_;
};

class TestConditionKeyCode final : public OfferConditionPrefab {
public:
    explicit TestConditionKeyCode(engine::Key key)
        : KeyCode(key) {}
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress&, Fire fire) const override {
        return std::make_unique<KeyBinding>(KeyCode, std::move(fire));
    }
    const engine::Key KeyCode;
};

// A switched-off offer.
class Never final : public OfferConditionPrefab {
public:
    // There is nothing to watch, so callers of Bind have to accept null.
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress&, Fire) const override { return nullptr; }
};

// Never fires by itself: code fires such an offer when it needs it ("notEnoughGold").
class OtherConditionPrefab final : public OfferConditionPrefab {
public:
    std::unique_ptr<OfferConditionBinding> Bind(GameProgress&, Fire) const override { return nullptr; }
};
} // namespace

core::Ref<OfferConditionPrefab> OfferConditionPrefab::Read(const ConfigNode& node) {
    const std::string kind = node.String("kind");
    if (kind == "anyLevelEnded") return core::Make<OfferCondition_AnyLevelEnded>(node.Int("count"));
    if (kind == "levelOpened") return core::Make<OfferCondition_LevelOpenedPrefab>(node.String("level"));
    if (kind == "lose") return core::Make<OfferCondition_LosePrefab>(node.String("level"), node.Int("count"));
    if (kind == "tutorialFlag") {
        const int flag = node.Int("flag");
        // Exactly one bit from 1 to 32 passes; a combination such as 3 is refused, since the
        // binding watches a single flag.
        if (flag != 1 && flag != 2 && flag != 4 && flag != 8 && flag != 16 && flag != 32)
            node.Fail("flag", "names no tutorial flag");
        return core::Make<OfferCondition_TutorialFlag>(static_cast<TutorialFlags>(flag));
    }
    if (kind == "always") return core::Make<Always>();
    if (kind == "never") return core::Make<Never>();
    if (kind == "other") return core::Make<OtherConditionPrefab>();
    if (kind == "key") {
        const engine::Key key = engine::KeyFromName(node.String("key"));
        if (key == engine::Key::None) node.Fail("key", "names no key");
        return core::Make<TestConditionKeyCode>(key);
    }
    // No return follows, so Fail must not come back to this point.
    node.Fail("kind", "names no offer condition");
}

} // namespace Tarvok::Progress
