#include "engine/scene/DestroyQueue.h"

#include <algorithm>

namespace engine {
namespace {
// Destructions that queue further ones with no delay are followed this many times
// within one frame; a longer chain continues next frame.
constexpr int kMaxRounds = 8;
} // namespace

void DestroyQueue::Add(core::Object& target, double dueSeconds) {
    if (target.IsRemoved()) return;
    pending_.push_back({core::Weak<core::Object>(&target), dueSeconds});
}

void DestroyQueue::RunDue(double nowSeconds) {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<core::Ref<core::Object>> due;
        std::erase_if(pending_, [&](const Entry& e) {
            if (e.target.Dead()) return true;
            if (e.dueSeconds > nowSeconds) return false;
            due.push_back(e.target.Lock());
            return true;
        });
        if (due.empty()) return;
        for (const core::Ref<core::Object>& target : due)
            target->Remove();
    }
}

} // namespace engine
