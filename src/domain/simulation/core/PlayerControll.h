#pragma once
// One player's input as the simulation reads it: ready, pause, a dialog choice, the
// steering target, the kind of steering and the drag counter.
#include "core/Math.h"

#include <cstdint>

namespace Tarvok::Battle::Core {

enum class PlayerChoiceValue : uint8_t {
    emptyChoice = 0,
    yesChoice = 1,
    noChoice = 2,
    goldChoice = 3,
    exitChoice = 4
};
enum class ControllType : uint8_t { Swipes = 0, Direct = 1 };

class PlayerControll {
public:
    static constexpr float START_OFFSET = 60.0f;
    static constexpr float MAX_DEVIATION_SIDE = 90.0f;
    static constexpr float MAX_PICKUP_SIDE = 75.0f;
    static constexpr float MAX_DEVIATION_BACK = -85.0f;
    // Further forward the jet would pass under the HUD along the top of the picture,
    // out of sight and out of the reach of a boss's forward fire.
    static constexpr float MAX_DEVIATION_FRONT = 85.0f;

    bool Ready = false;
    bool PauseRequest = false;
    uint8_t PlayerChoice = 0;
    core::Vec2 ControllTargetOffset{0.0f};
    ControllType sCotrollType = ControllType::Swipes;
    uint8_t ConrollTargetIndex = 0;

    // A finger went down: ready, no pause, no choice, and a new drag.
    void StartNewTarget() {
        Ready = true;
        PauseRequest = false;
        PlayerChoice = 0;
        ConrollTargetIndex = static_cast<uint8_t>(ConrollTargetIndex + 1);
        if (sCotrollType == ControllType::Swipes) ControllTargetOffset = core::Vec2(0.0f);
    }
};

} // namespace Tarvok::Battle::Core
