/*
 * Turns a failed raise into two analytics records: an issue event carrying just the event's name,
 * then an error that adds the exception's message and a stack text.
 */
#include "framework/events/EvensExtention.h"

#include "core/Log.h"
#include "framework/statistic/MetricsController.h"

namespace Nimbra::Events {

void EvensExtention::Report(std::string_view eventName, const std::exception& failure) {
    using Statistic::CustomEventParam;
    using Statistic::MetricsController;
    MetricsController::LogCustomEvent("issue", CustomEventParam("eventException", std::string(eventName)));
    MetricsController::LogError(
        "EventManager", "Event exception. Name: " + std::string(eventName) + " Message:" + failure.what(),
        core::StackText(2));
}

} // namespace Nimbra::Events
