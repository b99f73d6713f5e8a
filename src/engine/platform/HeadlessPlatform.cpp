/*
 * Turns size and minimise changes into injected events; the new state is readable at once, the
 * event only at the next poll.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) { TakeInjected(out); }

void HeadlessPlatform::Resize(core::IVec2 screenPixels) {
    screenPixels_ = screenPixels;
    PlatformEvent e = PlatformEvent::Of(PlatformEventKind::Resized);
    e.size = screenPixels;
    Inject(e);
}

void HeadlessPlatform::SetMinimised(bool minimised) {
    // Setting the same state again queues no event.
    if (minimised_ == minimised) return;
    minimised_ = minimised;
    Inject(PlatformEvent::Of(minimised ? PlatformEventKind::Minimised : PlatformEventKind::Restored));
}

} // namespace engine
