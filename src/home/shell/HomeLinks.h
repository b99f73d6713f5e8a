#pragma once
// The windows the home opens that live elsewhere or arrive later: the mission
// window of a map level, an offer's window and the fuel window. The application
// wires them at start-up; a link left empty does nothing.
#include <functional>

namespace Tarvok::Progress {
class JourneyLevelProgress;
class Offer;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

struct HomeLinks {
    std::function<void(Progress::JourneyLevelProgress&)> openMission;
    // Opens the offer's window; `autoShow` when the home opened it on its own.
    std::function<void(Progress::Offer&, bool autoShow)> openOfferWindow;
    std::function<void()> openFuelWindow;
    std::function<void()> openSettings;

    static HomeLinks& Get();
};

} // namespace Tarvok::Emvironments::Base
