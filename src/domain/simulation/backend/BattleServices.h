#pragma once
// What a battle needs from outside the simulation, handed in when it is built: the
// packaged texts it reads, the reward factory of the progress, and an analytics sink.
#include <functional>
#include <string_view>

namespace Tarvok::Model {
class IRewardFactory;
}

namespace Tarvok::Battle::Core {
class TextResources;
}

namespace Tarvok::Battle::BackEnd {

struct BattleServices {
    const Core::TextResources* Resources = nullptr;
    Model::IRewardFactory* Rewards = nullptr;
    // (event, parameter, value) of a custom analytics event.
    std::function<void(std::string_view, std::string_view, std::string_view)> Analytics;
};

} // namespace Tarvok::Battle::BackEnd
