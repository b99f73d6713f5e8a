/*
 * Logs handler failures and numbers raises from 1 upward across all buses, so a new record's zero
 * matches none.
 */
#include "framework/events/EventBus.h"

#include "core/Log.h"

namespace Nimbra::Events::detail {

void LogBusFailure(const std::exception& failure) { core::Log::Exception(failure); }

uint64_t NextRaiseStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

} // namespace Nimbra::Events::detail
