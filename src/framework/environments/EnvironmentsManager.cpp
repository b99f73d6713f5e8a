/*
 * Drives the current environment once a frame between two queues of deferred work. Replacements
 * wait in the queue before the update, pushes and pops in the one after it, so none of them swaps
 * the environment in the middle of its own update. A newly current environment is activated,
 * reported and updated once straight away. The constructor, SetStatrup and Remove act at once and
 * report nothing through OnEnvironmentChanged.
 */
#include "framework/environments/EnvironmentsManager.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "framework/develop/DevTools.h"
#include "framework/develop/Tracer.h"
#include "framework/events/EvensExtention.h"

namespace Nimbra::Environments {

using Develop::DevTools;
using Develop::ReportLevel;
using Develop::Tracer;

namespace {
void FreeUnusedAssets() {
    if (Services().freeUnusedAssets) Services().freeUnusedAssets();
}
// Keeps what follows the last "::", so "A::B::Home" becomes "Home" in the queue labels.
std::string ShortName(const Environment& env) {
    std::string name = env.TypeName();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace

EnvironmentsManager::EnvironmentsManager(const std::function<core::Ref<Environment>()>& startup) {
    _envStack.reserve(10);
    // Stored before activation, so Current already names it while its handlers run. A factory may
    // return null, and Update then runs only the queues.
    current_ = startup();
    if (current_) current_->Activation();
}

void EnvironmentsManager::ReportState(Environment* env, EnvironmentState state) {
    StateChanged e(env, state);
    Events::EvensExtention::Execute(OnEnvironmentChanged, e);
}

void EnvironmentsManager::Update() {
    auto* scope = Tracer::BaginScope("environments", "beforeUpdate");
    _beforeUpdateRun();
    if (current_) {
        scope->SetStage("UpdateCurrent");
        // Holds the environment through its update, even if current_ is changed meanwhile.
        core::Ref<Environment> keep = current_;
        keep->Update();
    }
    scope->SetStage("AfterUpdate");
    _afterUpdateRun();
    Tracer::ReleaseScope(scope);
}

void EnvironmentsManager::PushEnvironment(core::Ref<Environment> env) {
    // The environment must not be null: its name is read at once for the label.
    afterUpdate_.Add(core::Weakly(anchor_, [this, env] { PushAction(env); }), "PushEnv_" + ShortName(*env));
}

void EnvironmentsManager::PopEnvironment() {
    // The label names the environment current at the request; PopAction takes the one current when
    // it runs.
    afterUpdate_.Add(core::Weakly(anchor_, [this] { PopAction(); }),
                     "PopEnv_" + (current_ ? ShortName(*current_) : std::string()));
}

void EnvironmentsManager::PopCurrentEnvironment(Environment* env) {
    if (env == current_.Get()) PopEnvironment();
}

void EnvironmentsManager::PushAction(const core::Ref<Environment>& env) {
    auto* scope = Tracer::BaginScope("PushEnvironmentAction");
    try {
        if (current_) {
            _envStack.push_back(current_);
            scope->SetStage("DeactivationPast");
            current_->Deactivation();
            scope->SetStage("PastStateChanged");
            ReportState(current_.Get(), EnvironmentState::deactivation);
        }
        // Freed between the two, when the old environment is inactive and the new one has not
        // started.
        FreeUnusedAssets();
        current_ = env;
        scope->SetStage("ActivationCurrent");
        env->Activation();
        scope->SetStage("CurrentStateChanged");
        ReportState(env.Get(), EnvironmentState::activation);
        scope->SetStage("CurrentUpdate");
        env->Update();
    } catch (const std::exception& e) {
        DevTools::Report("Unhandled Push environment exception",
                         "Trace: \n" + Tracer::stackTrace() + "\n" + e.what() + "\n\nStack:\n" +
                             core::StackText(1),
                         ReportLevel::error, "Common");
        // A throw inside an environment's methods skips their own release, so the inner scopes are
        // cleared before this one is released.
        Tracer::ClearTo(scope);
    }
    Tracer::ReleaseScope(scope);
}

// Needs a non-null environment. Unlike PushAction it catches nothing, so an exception reaches
// whoever runs the queue.
void EnvironmentsManager::MakeCurrent(core::Ref<Environment> next) {
    current_ = std::move(next);
    current_->Activation();
    ReportState(current_.Get(), EnvironmentState::activation);
    current_->Update();
}

// With A and B stacked under C, a plain pop removes C and makes B current over A. Replacing with D
// removes B as well and leaves D over A; inserting D leaves it over A and B.
void EnvironmentsManager::PopAction() {
    core::Ref<Environment> from = current_;
    try {
        if (from) {
            from->Deactivation();
            ReportState(from.Get(), EnvironmentState::deactivation);
            from->RemoveEnvironment();
        }
    } catch (const std::exception&) {
        // Dropped by design: the pop goes on whatever the old environment did.
    }
    FreeUnusedAssets();
    // Handlers run after the old environment has been removed; the destination is null when the
    // stack is empty.
    Transition transition(from.Get(), _envStack.empty() ? nullptr : _envStack.back().Get());
    Events::EvensExtention::Execute(OnEnvironmentTransition, transition);

    core::Ref<Environment> next;
    if (transition.IsCanceled) {
        if (transition.RemoveTarget && !_envStack.empty()) {
            core::Ref<Environment> target = _envStack.back();
            // Taken off the stack first, so its removal handlers no longer find it there. It needs
            // no deactivation, having had that when it was pushed down.
            _envStack.pop_back();
            target->RemoveEnvironment();
        }
        next = transition.ReplaceTo;
        // No replacement given: the next one on the stack takes over.
        if (!next && !_envStack.empty()) {
            next = _envStack.back();
            _envStack.pop_back();
        }
        if (!next) {
            DevTools::Report("Replace environment error", "Stack is empty", ReportLevel::critical, "Common");
            return;
        }
    } else {
        if (_envStack.empty()) return;
        next = _envStack.back();
        _envStack.pop_back();
    }
    MakeCurrent(std::move(next));
}

void EnvironmentsManager::ReplaceEnvironment(core::Ref<Environment> env) {
    beforeUpdate_.Add(core::Weakly(anchor_,
                                   [this, env] {
                                       // The stack is untouched and no transition is raised, so a
                                       // replacement cannot be cancelled. The frame's regular
                                       // update follows, giving the new environment two updates in
                                       // its first frame.
                                       if (current_) {
                                           current_->Deactivation();
                                           ReportState(current_.Get(), EnvironmentState::deactivation);
                                           current_->RemoveEnvironment();
                                       }
                                       FreeUnusedAssets();
                                       MakeCurrent(env);
                                   }),
                      "ReplaceEnv_" + ShortName(*env));
}

void EnvironmentsManager::Remove() {
    core::Log::Message("RemoveAllEnvirinments");
    if (current_) {
        current_->Deactivation();
        current_->RemoveEnvironment();
        current_ = nullptr;
    }
    // Goes from the top down. These were deactivated when something was pushed over them, so only
    // removal is left.
    while (!_envStack.empty()) {
        core::Ref<Environment> env = _envStack.back();
        _envStack.pop_back();
        env->RemoveEnvironment();
    }
}

// Leaves the stack and the previous environment alone, and gives no first update. The argument
// must not be null.
void EnvironmentsManager::SetStatrup(core::Ref<Environment> env) {
    current_ = std::move(env);
    current_->Activation();
}

} // namespace Nimbra::Environments
