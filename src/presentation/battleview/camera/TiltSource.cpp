/*
 * Holds one gyroscope pointer for the whole program without owning it.
 */
#include "presentation/battleview/camera/TiltSource.h"

#include "core/Statics.h"

namespace Tarvok::Battle::FrontEnd::TiltSource {
namespace {

// Returns a reference, so the setter, the getter and the reset hook all work on the same pointer.
engine::Gyroscope*& Slot() {
    static engine::Gyroscope* gyroscope = nullptr;
    return gyroscope;
}

const core::ResetHook kReset([] { Slot() = nullptr; });

} // namespace

void SetGyroscope(engine::Gyroscope* gyroscope) { Slot() = gyroscope; }
engine::Gyroscope* Gyroscope() { return Slot(); }

} // namespace Tarvok::Battle::FrontEnd::TiltSource
