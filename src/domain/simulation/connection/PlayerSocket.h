#pragma once
// The simulation's end of one player's channel: it holds the input record the level
// reads, receives the bundle of every update, and tells the level the last frame
// whose records the player's view has applied.
#include "domain/simulation/core/PlayerControll.h"
#include "domain/simulation/core/UpdateData.h"

namespace Tarvok::Battle::BackEnd {

class PlayerSocket {
public:
    virtual ~PlayerSocket() = default;
    virtual void SetData(const Core::UpdateData& data) = 0;

    Core::PlayerControll Controll;
    int32_t LastProcessedFrame = 0;
};

// The in-process socket shared with the view's connection.
class DirectPlayerSocket : public PlayerSocket {
public:
    void SetData(const Core::UpdateData& data) override { Data = &data; }
    // Copies the view's record field by field; the simulation sees it as last sent.
    void UpdateControll(const Core::PlayerControll& controll) {
        Controll.ControllTargetOffset = controll.ControllTargetOffset;
        Controll.ConrollTargetIndex = controll.ConrollTargetIndex;
        Controll.Ready = controll.Ready;
        Controll.PauseRequest = controll.PauseRequest;
        Controll.sCotrollType = controll.sCotrollType;
        Controll.PlayerChoice = controll.PlayerChoice;
    }
    void SetLastFrame(int32_t frameIndex) { LastProcessedFrame = frameIndex; }

    const Core::UpdateData* Data = nullptr;
};

} // namespace Tarvok::Battle::BackEnd
