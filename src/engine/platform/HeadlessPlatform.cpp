#include "engine/platform/HeadlessPlatform.h"

namespace engine {

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

void HeadlessPlatform::Push(PlatformEvent event) { queue_.push_back(std::move(event)); }

void HeadlessPlatform::Resize(core::IVec2 screenPixels) {
    screenPixels_ = screenPixels;
    PlatformEvent e = PlatformEvent::Of(PlatformEventKind::Resized);
    e.size = screenPixels;
    Push(e);
}

void HeadlessPlatform::SetMinimised(bool minimised) {
    if (minimised_ == minimised) return;
    minimised_ = minimised;
    Push(PlatformEvent::Of(minimised ? PlatformEventKind::Minimised : PlatformEventKind::Restored));
}

} // namespace engine
