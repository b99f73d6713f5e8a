#pragma once
// One stage of an achievement: a progress range, a state that only moves forward
// (not complete, complete, taken) and a way to follow its source while active: an
// observable number, an observable flag, or events on the profile's bus.
#include "domain/progress/career/AchievementConfig.h"
#include "domain/progress/root/OwnedValue.h"
#include "domain/progress/root/ProgressEvent.h"
#include "framework/observables/IObservableValueProvider.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvok::Progress {

class AchivementData;

enum class StageState : int32_t { NotComplited = 0, Complited = 1, Taked = 2 };

// What the screens read of a stage: its range and progress, its state, its
// description and the reward it pays.
class IAchivementStageReadonly : public core::Object {
public:
    virtual int32_t MinValue() const = 0;
    virtual int32_t MaxValue() const = 0;
    virtual Nimbra::Common::IObservableValueProvider<int>& CurrentProgress() const = 0;
    virtual Nimbra::Common::IObservableValueProvider<StageState>& CurrentState() const = 0;
    virtual const std::string& DescriptionLocalString() const = 0;
    // The description's format arguments: the maximum, or a level's quoted name.
    virtual const std::vector<std::string>& Params() const = 0;
    // A new reward on every call.
    virtual core::Ref<Reward> GetReward() const = 0;
};

class AchivementStage : public IAchivementStageReadonly {
public:
    explicit AchivementStage(const AchievementStageConfig& config);

    int Index() const { return index_; }
    AchivementData& Owner() const { return *owner_; }
    int32_t MinValue() const override { return config_.Min(); }
    int32_t MaxValue() const override { return config_.Max(); }
    Nimbra::Common::IObservableValueProvider<int>& CurrentProgress() const override {
        return progress_.Get();
    }
    Nimbra::Common::IObservableValueProvider<StageState>& CurrentState() const override {
        return state_.Get();
    }
    const std::string& DescriptionLocalString() const override { return description_; }
    const std::vector<std::string>& Params() const override { return params_; }
    core::Ref<Reward> GetReward() const override { return config_.CreateReward(); }
    const AchievementStageConfig& Config() const { return config_; }

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    // Clamped to the maximum; reaching it completes the stage.
    void SetProgress(int progress);
    void IncrementProgress(int delta) { SetProgress(progress_.Value() + delta); }
    void SetDescriptionLocalString(std::string id, std::vector<std::string> params);
    // Marks a complete stage taken and tells the bus; returns whether it did.
    bool Take();

    void Serialize(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;
    // The saved state and progress, without a completion check of its own.
    void Parse(const core::Json& root);

    void SetOwner(AchivementData& owner, int index) {
        owner_ = &owner;
        index_ = index;
    }

private:
    // Whether the stage just became complete.
    bool CheckComplete();
    // Progress and state are saved, so every change is written.
    void Changed();

    const AchievementStageConfig& config_;
    int index_ = 0;
    AchivementData* owner_ = nullptr;
    std::string description_;
    std::vector<std::string> params_;
    OwnedValue<int> progress_;
    OwnedValue<StageState> state_{"achivementStageState", StageState::NotComplited};
};

// Follows an observable number, or a flag that means the maximum when set.
template <class T>
class AchivementDataStage : public AchivementStage {
public:
    AchivementDataStage(const AchievementStageConfig& config,
                        core::Ref<Nimbra::Common::IObservableValueProvider<T>> source)
        : AchivementStage(config)
        , source_(std::move(source)) {}

    void Activate() override {
        if (binding_.IsSet()) return;
        source_->BindObserver(
            {this, [this](Nimbra::Common::ObservableValueChanged<T>& change) { Follow(change.Value()); }},
            binding_);
    }
    void Deactivate() override {
        binding_.Release();
        binding_ = {};
    }

private:
    void Follow(T value) {
        if constexpr (std::is_same_v<T, bool>)
            SetProgress(value ? MaxValue() : MinValue());
        else
            SetProgress(value);
    }
    core::Ref<Nimbra::Common::IObservableValueProvider<T>> source_;
    Nimbra::Common::ObservableBinding<T> binding_;
};

using AchivementIntDataStage = AchivementDataStage<int>;
using AchivementBoolDataStage = AchivementDataStage<bool>;

// Counts events of one type on the profile's bus while active.
template <class TEvent>
class AchivementEventStage : public AchivementStage {
public:
    using Process = std::function<void(AchivementStage&, TEvent&)>;

    AchivementEventStage(const AchievementStageConfig& config, ProgressBus& bus, Process process)
        : AchivementStage(config)
        , bus_(bus)
        , _eventProcess(std::move(process)) {}
    ~AchivementEventStage() override { Deactivate(); }

    // The plain count: one for each event.
    static void CalculateEventCount(AchivementStage& stage, TEvent&) { stage.IncrementProgress(1); }

    void Activate() override {
        if (registered_) return;
        bus_.RegisterHandler<TEvent>(Handler(), 0);
        registered_ = true;
    }
    void Deactivate() override {
        if (!registered_) return;
        bus_.RemoveHandler<TEvent>(Handler());
        registered_ = false;
    }

private:
    Nimbra::Events::Delegate<TEvent&> Handler() {
        return {this, [this](TEvent& e) { _eventProcess(*this, e); }};
    }
    ProgressBus& bus_;
    Process _eventProcess;
    bool registered_ = false;
};

} // namespace Tarvok::Progress
