#pragma once
// The build context of an offer's interface templates: the offer first, then every
// product it sells, so that providers find both.
#include "presentation/windows/scopes/gui/BuildContext.h"

namespace Tarvok::Progress {
class Offer;
}

namespace Tarvok::GUI::Scopes {

BuildContext GetContext(Progress::Offer& offer);

} // namespace Tarvok::GUI::Scopes
