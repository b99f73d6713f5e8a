/*
 * Holds one shared key state, handed out by mutable reference and blanked on reset.
 */
#include "ui/text/area/TextInputKeys.h"

#include "core/Statics.h"

namespace Nimbra::UI {

namespace {
TextInputKeys gKeys;
const core::ResetHook kReset([] { gKeys = TextInputKeys{}; });
} // namespace

TextInputKeys& TextInputKeys::Current() { return gKeys; }

} // namespace Nimbra::UI
