#pragma once
// The bits that choose the children of the common analytics group "_common".
#include <cstdint>

namespace Tarvok::Progress {

enum class SharesStaticticParam : int32_t {
    Nothing = 0,
    Day = 1,
    SessionsCount = 2,
    PurchasesCount = 4,
    MedalsCount = 8,
    StarsCount = 16,
    MissionConmpited = 32,
    RewardVideoWatched = 64,
    IsCheater = 128,
    Every = 2147483647,
};

} // namespace Tarvok::Progress
