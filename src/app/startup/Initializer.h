#pragma once
// One step of the start-up. A synchronous step goes on with the next one within the
// same call; an asynchronous one hands the next step to the application's
// "BeforeUpdate" queue, so each such step begins on a later frame.
#include "core/Object.h"
#include "core/Ref.h"

#include <cstdint>
#include <functional>

namespace app {

class StartupEnvironment;

class Initializer : public core::Object {
public:
    virtual void Start() = 0;
    virtual const char* Name() const = 0;
    // What the step does, in words for the player ("Loading the game data").
    virtual const char* Task() const = 0;
    // Whether the game cannot run without this step: its failure ends the start-up.
    // A step that is not essential is reported and the start-up goes on.
    virtual bool Essential() const { return true; }

    // Set when the environment queues the step; the environment outlives its steps.
    core::Weak<StartupEnvironment> Owner;

protected:
    virtual void Complite() = 0;
};

class SyncIniter : public Initializer {
protected:
    void Complite() override;
};

class AsyncIniter : public Initializer {
protected:
    void Complite() override;
};

// A synchronous step that runs one procedure.
class SmpleProcedureInitialazer : public SyncIniter {
public:
    SmpleProcedureInitialazer(const char* name, const char* task, std::function<void()> procedure)
        : name_(name)
        , task_(task)
        , procedure(std::move(procedure)) {}
    void Start() override {
        procedure();
        Complite();
    }
    const char* Name() const override { return name_; }
    const char* Task() const override { return task_; }

private:
    const char* name_;
    const char* task_;
    std::function<void()> procedure;
};

// A step that lets the frame it was started in be drawn first: its procedure runs on
// its environment in the application's "BeforeUpdate" queue on the first later
// frame, then the next step follows at once. Heavy work goes here, so that the
// loading picture is on screen while it runs.
class NextFrameInitializer : public SyncIniter {
public:
    NextFrameInitializer(const char* name, const char* task, std::function<int64_t()> frameCount,
                         std::function<void(StartupEnvironment&)> procedure)
        : name_(name)
        , task_(task)
        , frameCount_(std::move(frameCount))
        , procedure_(std::move(procedure)) {}
    void Start() override;
    const char* Name() const override { return name_; }
    const char* Task() const override { return task_; }

private:
    int64_t Frame() const { return frameCount_ ? frameCount_() : 0; }
    void Queue();

    const char* name_;
    const char* task_;
    std::function<int64_t()> frameCount_;
    std::function<void(StartupEnvironment&)> procedure_;
    int64_t startedFrame_ = 0;
};

} // namespace app
