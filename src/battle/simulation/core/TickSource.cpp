/*
 * Supplies the tick count from an injected source if there is one, otherwise from the steady
 * clock.
 */
#include "battle/simulation/core/TickSource.h"

#include "core/Statics.h"

#include <chrono>

namespace Tarvok::Battle::Core {

namespace {
std::function<int32_t()>& Source() {
    // Created on first use, so it does not depend on the order in which statics are initialized.
    static std::function<int32_t()> source;
    return source;
}
core::ResetHook resetSource([] { Source() = nullptr; });
} // namespace

int32_t TickCount() {
    if (Source()) return Source()();
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits: after about 24.9 days 2147483648 ms reads as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void SetTickSource(std::function<int32_t()> source) { Source() = std::move(source); }

} // namespace Tarvok::Battle::Core
