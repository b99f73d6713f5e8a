#pragma once
// Opens the gift window of a tutorial, one at a time: while a gift is on screen, or
// being granted after its button, no other gift opens, so a second navigation event
// cannot pay the same gift twice.
#include "core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvok::Progress {
class Reward;
}
namespace Tarvok::GUI::Components {
class EventRewardWindow;
}

namespace Tarvok::GUI::Tutorial {

class GiftWindow {
public:
    static bool IsOpen();
    // Null when a gift is open already. onTaken runs once, after the rewards are granted.
    static core::Ref<Components::EventRewardWindow> Open(std::vector<core::Ref<Progress::Reward>> rewards,
                                                         const std::string& messageKey,
                                                         std::function<void()> onTaken);
    static Components::EventRewardWindow* Current();
};

} // namespace Tarvok::GUI::Tutorial
