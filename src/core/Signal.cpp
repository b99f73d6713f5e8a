/*
 * Numbers connections from 1 across all signals, keeping 0 for no token.
 */
#include "core/Signal.h"

namespace core::detail {

uint64_t NextSignalToken() {
    static uint64_t next = 0;
    return ++next;
}

} // namespace core::detail
