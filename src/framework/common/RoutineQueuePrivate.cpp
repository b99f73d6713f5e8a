/*
 * Holds actions and runs them in the order they were added; the constructor hands its creator,
 * through execute, the function that starts a run.
 */
#include "framework/common/RoutineQueuePrivate.h"

#include "core/Deferred.h"
#include "core/Log.h"

#include <exception>

namespace Nimbra::Common {

RoutineQueuePrivate::RoutineQueuePrivate(std::string name, Run& execute)
    : name_(std::move(name)) {
    execute = core::Weakly(anchor_, [this] { Execute(); });
}

void RoutineQueuePrivate::Add(std::function<void()> action, std::string name) {
    queue_.push_back(Routine{std::move(action), std::move(name)});
}

void RoutineQueuePrivate::Add(Routine routine) { queue_.push_back(std::move(routine)); }

void RoutineQueuePrivate::Execute() {
    // Fixed at the start, so a routine added during the run waits for the next: with three queued
    // and one adding a fourth, three run.
    size_t count = queue_.size();
    while (count-- > 0 && !queue_.empty()) {
        Routine routine = std::move(queue_.front());
        queue_.pop_front();
        try {
            if (routine._action) routine._action();
        } catch (const std::exception& e) {
            // The run goes on, but a failure that vanished silently would hide a broken step.
            core::Log::Exception(e);
        }
    }
}

} // namespace Nimbra::Common
