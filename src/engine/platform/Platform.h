#pragma once
// The window, its drawing context and its events, as the frame runner sees them.
// The SDL platform drives a real window; the headless one runs the same game with
// no window at all, for tests and CI.
#include "core/Math.h"
#include "engine/platform/PlatformEvent.h"

#include <string>
#include <vector>

namespace engine {

// Looks up a GL entry point by name; the render device loads its functions with it.
using GlProcLoader = void* (*)(const char* name);

class Platform {
public:
    virtual ~Platform() = default;

    // Appends the events that arrived since the last call, injected ones first.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Queues an event for the next poll, as if the system had sent it; the test
    // driver touches the screen this way.
    void Inject(PlatformEvent event) { injected_.push_back(std::move(event)); }
    // Sleeps until an event arrives or the time is up; the idle loop of a
    // minimised window.
    virtual void WaitForEvents(double maxSeconds) = 0;

    // The drawable size in pixels (larger than the window size on high-DPI screens).
    virtual core::IVec2 ScreenPixels() const = 0;
    // Drawable pixels per window point.
    virtual float PixelScale() const { return 1.0f; }
    virtual bool Minimised() const = 0;

    // Null when there is no GL context; the render device then uses its null back end.
    virtual GlProcLoader GlLoader() const { return nullptr; }
    // Shows the frame just drawn.
    virtual void Present() = 0;
    // True where the system calls each frame at the display's rate, so the frame
    // runner need not pace them itself.
    virtual bool PacedByDisplay() const { return false; }

    // False where the game cannot end itself: a page stays until its tab is closed,
    // so the game offers no way to quit there.
    virtual bool CanQuit() const { return true; }
    // True where the player's files live in the storage the browser keeps for the
    // page rather than in a folder the player can open.
    virtual bool FilesInBrowser() const { return false; }

    // Phones show their keyboard for text fields; desktops have one already.
    virtual void SetOnScreenKeyboard(bool /*visible*/) {}
    virtual std::string Name() const = 0;

protected:
    void TakeInjected(std::vector<PlatformEvent>& out) {
        out.insert(out.end(), injected_.begin(), injected_.end());
        injected_.clear();
    }

private:
    std::vector<PlatformEvent> injected_;
};

} // namespace engine
