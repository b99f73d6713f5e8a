#pragma once
// How a rewarded advert ended for the screen that asked for it. Only Complited
// earns the reward.
namespace Nimbra::Advertisement {

enum class VideoViewResult { Complited = 0, skiped = 1, failed = 2 };

const char* ToString(VideoViewResult result);

} // namespace Nimbra::Advertisement
