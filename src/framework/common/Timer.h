#pragma once
// One-shot and repeating real-time timers in one table of 70 slots, scanned once a
// frame. A timer bound to an environment pauses, resumes and goes with it. Callers
// usually drop the handle: the table owns the timer until it fires or is removed.
#include "core/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <typeinfo>

namespace Nimbra::Common {

class Timer : public core::Object {
public:
    static constexpr int kSlots = 70;

    // Creates and registers the timer; bound to an environment that is not current,
    // it starts paused. The owner may be null.
    template <class F>
    static core::Ref<Timer> Create(float delay, F action, std::string name = {}, bool rep = false,
                                   core::Object* ownerEnv = nullptr) {
        return Create(delay, std::function<void()>(std::move(action)), typeid(F), std::move(name), rep,
                      ownerEnv);
    }
    static core::Ref<Timer> Create(float delay, std::function<void()> action,
                                   const std::type_info& actionType, std::string name, bool rep,
                                   core::Object* ownerEnv);

    void Remove();
    void Pause();
    // Resuming a timer that is not paused does nothing.
    void Resume();
    void ForcedTick();
    void TickImmediately();

    const std::string& Name() const { return comment_; }
    int Slot() const { return slot_; }
    bool Removed() const { return removed_; }
    bool Paused() const { return freeze_; }
    float Delay() const { return delay_; }

    static void Update();
    static void RemoveAll();
    static void RemoveByEnvironment(const core::Object* env);
    static void PauseByEnvironment(const core::Object* env);
    static void ResumeByEnvironment(const core::Object* env);
    static int ActiveCount();
    bool BoundTo(const core::Object* env) const {
        return environmentBinded_ && ownerEnvironment_.Get() == env;
    }

    // Which environment is current, for binding; the environments manager sets it.
    static void SetCurrentEnvironmentSource(std::function<const core::Object*()> source);

    Timer(float delay, std::function<void()> action, const std::type_info& actionType, std::string name,
          bool rep, core::Object* ownerEnv);

private:
    void Register();
    void Fire();

    double lastAction_;
    float delay_;
    bool repeat_;
    std::function<void()> action_;
    const std::type_info* actionType_;
    core::Weak<core::Object> ownerEnvironment_;
    int slot_ = -1;
    std::string comment_;
    bool freeze_ = false;
    double freezeTime_ = 0;
    bool removed_ = false;
    bool environmentBinded_ = false;
};

} // namespace Nimbra::Common
