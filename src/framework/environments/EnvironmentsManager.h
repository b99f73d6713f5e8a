#pragma once
// Keeps the current environment above a stack of earlier ones. Pushes and pops are
// queued and carried out after the current environment's update of the frame; a pop
// raises a cancellable transition whose handler may put another environment in place.
#include "core/Lifeline.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/environments/Environment.h"

#include <functional>
#include <vector>

namespace Nimbra::Environments {

class EnvironmentsManager {
public:
    // Builds the start-up environment through the factory, makes it current and activates it.
    explicit EnvironmentsManager(const std::function<core::Ref<Environment>()>& startup);

    void Update();
    void PushEnvironment(core::Ref<Environment> env);
    void PopEnvironment();
    void PopCurrentEnvironment(Environment* env);
    void ReplaceEnvironment(core::Ref<Environment> env);
    void Remove();
    void SetStatrup(core::Ref<Environment> env);

    Environment* Current() const { return current_.Get(); }
    int StackDepth() const { return static_cast<int>(_envStack.size()); }
    Common::RoutineQueuePrivate& BeforeUpdate() { return beforeUpdate_; }
    Common::RoutineQueuePrivate& AfterUpdate() { return afterUpdate_; }

    Events::FEventHandler<StateChanged> OnEnvironmentChanged;
    Events::FEventHandler<Transition> OnEnvironmentTransition;

private:
    void PushAction(const core::Ref<Environment>& env);
    void PopAction();
    void ReportState(Environment* env, EnvironmentState state);
    void MakeCurrent(core::Ref<Environment> next);

    core::Ref<Environment> current_;
    Common::RoutineQueuePrivate::Run _beforeUpdateRun, _afterUpdateRun;
    Common::RoutineQueuePrivate beforeUpdate_{"envBeforeUpdate", _beforeUpdateRun};
    Common::RoutineQueuePrivate afterUpdate_{"envAfterUpdate", _afterUpdateRun};
    std::vector<core::Ref<Environment>> _envStack;
    // Queued pushes, pops and replacements run only while the manager lives.
    core::LifeAnchor anchor_;
};

} // namespace Nimbra::Environments
