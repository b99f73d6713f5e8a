/*
 * Holds the one shared table of home links; the reset hook empties it again.
 */
#include "presentation/home/shell/HomeLinks.h"

#include "core/Statics.h"

namespace Tarvok::Emvironments::Base {

namespace {
HomeLinks gLinks;
const core::ResetHook kReset([] { gLinks = HomeLinks{}; });
} // namespace

HomeLinks& HomeLinks::Get() { return gLinks; }

} // namespace Tarvok::Emvironments::Base
