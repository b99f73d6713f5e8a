#pragma once
// The windows the home opens that arrive later: an offer's window. The application
// wires them at start-up; a link left empty does nothing.
#include <functional>

namespace Tarvok::Progress {
class Offer;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

struct HomeLinks {
    // Opens the offer's window; `autoShow` when the home opened it on its own.
    std::function<void(Progress::Offer&, bool autoShow)> openOfferWindow;

    static HomeLinks& Get();
};

} // namespace Tarvok::Emvironments::Base
