#pragma once
// The events of environments and their manager.
#include "core/Ref.h"
#include "framework/events/FEvent.h"

namespace Nimbra::Environments {

class Environment;

enum class EnvironmentState { activation = 0, deactivation = 1, sceneReady = 2, sceneRemove = 3, remove = 4 };

class StateChanged : public Events::FEvent {
public:
    StateChanged(Environment* env, EnvironmentState state)
        : FEvent("EnvStateChanged")
        , Env(env)
        , State(state) {}
    Environment* Env;
    EnvironmentState State;
};

class SceneReady : public Events::FEvent {
public:
    explicit SceneReady(Environment* env)
        : FEvent("EnvSceneReady")
        , Env(env) {}
    Environment* Env;
};

class Transition : public Events::FEvent {
public:
    Transition(Environment* from, Environment* destination);
    ~Transition() override;
    // Cancels the pop and puts the given environment in place, removing the one below.
    void ReplaceTagretEnvironment(Environment* replace);
    // Cancels the pop and puts the given environment over the one below.
    void InsertEnvironment(Environment* inserted);

    Environment* From;
    Environment* Distanation;
    core::Ref<Environment> ReplaceTo;
    bool RemoveTarget = false;
};

} // namespace Nimbra::Environments
