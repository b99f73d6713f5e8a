#pragma once
// The game's wall clock in whole Unix seconds, brought up to date once a frame and on
// focus changes. Its tick is raised when the whole second changes, however many
// seconds passed: a minute in the background gives one tick, not sixty.
#include "framework/events/FEvent.h"

#include <cstdint>

namespace Nimbra::Common {

class TimeManager {
public:
    TimeManager();

    void Update();
    int32_t LocalTime() const { return localTime_; }
    int32_t LocalMillisecond() const { return localMillisecond_; }
    double LocalAccuraccyTime() const { return localTime_ + localMillisecond_ * 0.001; }
    int32_t ServerTime() const { return localTime_ + _serverOffset; }
    void SetServerTime(int32_t serverTime) { _serverOffset = serverTime - localTime_; }

    Events::FEventHandler<> OnTick;

private:
    void Read();
    int32_t localTime_ = 0;
    int32_t localMillisecond_ = 0;
    int32_t _serverOffset = 0;
};

} // namespace Nimbra::Common
