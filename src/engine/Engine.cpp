/*
 * Drives the program frame by frame: polls platform events, handles window changes, runs the
 * stages in order, then draws and presents. FrameEvents first converts events to the portrait
 * frame's coordinates, and everything after it works in those. Subsystems take part through hooks
 * on stages and through the start, focus, pause, size and close signals, and an exception derived
 * from std::exception in one of them is logged and the loop goes on. Closing, pausing and drawing
 * are governed by flags that RunFrame checks in turn.
 */
#include "engine/Engine.h"

#include "core/Log.h"
#include "core/Object.h"
#include "engine/TimeClock.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/WindowFit.h"
#include "engine/render/FrameEnd.h"
#include "engine/render/Graphics.h"

#include <exception>

namespace engine {

namespace {

// How long a minimised window sleeps between looks at its events.
constexpr double kIdleWaitSeconds = 0.1;
// Around the portrait frame in a window of another shape: the menus' navy, darker.
constexpr Color kBorderColor{0.012f, 0.018f, 0.035f, 1.0f};

} // namespace

// A null clock selects the system one. time_ is built from *clock_, so clock_ has to be
// initialised before it.
Engine::Engine(std::unique_ptr<Platform> platform, std::unique_ptr<Clock> clock)
    : platform_(std::move(platform))
    , clock_(clock ? std::move(clock) : std::make_unique<SystemClock>())
    , time_(*clock_) {}

Engine::~Engine() = default;

core::Token Engine::On(FrameStage stage, StageHook hook, const void* owner) {
    // Each hook is guarded on its own, so one failing subsystem does not starve the next.
    return stages_[static_cast<size_t>(stage)].Connect(
        [stage, hook = std::move(hook)](const Time& time) {
            try {
                hook(time);
            } catch (const std::exception& e) {
                core::Log::Message("a hook of frame stage {} failed", FrameStageName(stage));
                core::Log::Exception(e);
            }
        },
        owner);
}

void Engine::Off(FrameStage stage, core::Token token) {
    stages_[static_cast<size_t>(stage)].Disconnect(token);
}

void Engine::OffOwner(const void* owner) {
    for (auto& stage : stages_)
        stage.DisconnectOwner(owner);
}

// The size of the portrait frame, which may be smaller than the window; WindowPixels gives the
// whole window.
core::IVec2 Engine::ScreenPixels() const {
    const RectInt frame = PortraitFrame(platform_->ScreenPixels());
    return {frame.width, frame.height};
}

core::IVec2 Engine::WindowPixels() const { return platform_->ScreenPixels(); }

void Engine::FrameEvents() {
    frame_ = PortraitFrame(platform_->ScreenPixels());
    Graphics::SetScreenFrame(frame_);
    const core::Vec2 origin{float(frame_.x), float(frame_.y)};
    // Pointers become relative to the frame: with the frame at x 200, a press at 250 is passed on
    // as 50. A resize likewise reports the frame's size instead of the window's.
    for (PlatformEvent& e : events_) {
        switch (e.kind) {
        case PlatformEventKind::Resized:
            e.size = {frame_.width, frame_.height};
            break;
        case PlatformEventKind::PointerDown:
        case PlatformEventKind::PointerMove:
        case PlatformEventKind::PointerUp:
        case PlatformEventKind::PointerHover:
            e.position -= origin;
            break;
        default:
            break;
        }
    }
}

void Engine::ClearBorder() {
    const core::IVec2 window = platform_->ScreenPixels();
    // A frame that fills the window leaves no border to paint.
    if (frame_ == RectInt{0, 0, window.x, window.y}) return;
    PassDesc pass;
    pass.viewport = {0, 0, window.x, window.y};
    pass.clearColor = true;
    pass.clearDepth = true;
    pass.color = kBorderColor;
    RenderDevice& device = Graphics::Device();
    device.BeginPass(pass);
    device.EndPass();
}

int Engine::Run() {
    InstallStopSignals();
    // The engine outlives its loop: the desktop's ends before Run returns, and the
    // browser's page never destroys the engine that runs it.
    RunFrameLoop([this] {
        if (paused_) platform_->WaitForEvents(kIdleWaitSeconds);
        RunFrame();
        if (!closed_ && !paused_ && !platform_->PacedByDisplay()) pacer_.Wait(*clock_);
        return !closed_;
    });
    return exitCode_;
}

void Engine::RunFrame() {
    if (closed_) return;
    events_.clear();
    platform_->PollEvents(events_);
    FrameEvents();
    // A stop signal takes the same path as a close request from the window, so the close handlers
    // run for both.
    if (StopSignalRaised()) {
        ClearStopSignal();
        closeRequested_ = true;
    }
    // Comes before the pause check, so that a restored window can resume in this very frame.
    HandleWindowEvents();
    if (closeRequested_) {
        Close();
        return;
    }
    if (paused_) {
        // Nothing runs while minimised; the input waits, so that the first frame
        // back reports the fingers a focus loss cancelled meanwhile.
        heldInput_.insert(heldInput_.end(), events_.begin(), events_.end());
        return;
    }
    if (!heldInput_.empty()) {
        // Held input goes in front to keep the order of arrival. It has already passed FrameEvents
        // and HandleWindowEvents, and joining before them would shift its pointers twice and
        // repeat the window handlers.
        events_.insert(events_.begin(), heldInput_.begin(), heldInput_.end());
        heldInput_.clear();
    }

    time_.BeginFrame();
    input_.BeginFrame(events_, ScreenPixels());
    if (!started_) {
        // Start handlers run once, in the first frame that is not paused, with time and input
        // already prepared.
        started_ = true;
        Guarded("start", onStart_);
    }
    // Walks the enum by value, so its order is the order of the frame, and Render must come after
    // the others. The fixed stage runs as often as the clock asks: not at all for 0, three times
    // for 3.
    for (auto stage = FrameStage::Input; stage != FrameStage::Render;
         stage = static_cast<FrameStage>(static_cast<int>(stage) + 1)) {
        if (stage == FrameStage::FixedSteps) {
            for (int i = 0; i < time_.FixedSteps(); ++i)
                RunStage(stage);
        } else {
            RunStage(stage);
        }
    }
    // A closing frame returns before this point, which is why Close makes the same call itself.
    core::ReleaseRemoved();
    if (rendering_) {
        // Has to precede the Render stage, since it clears the whole window and would wipe the
        // picture.
        ClearBorder();
        RunStage(FrameStage::Render);
        Guarded("before present", onBeforePresent_);
        // A frame that drew what the screen shows already leaves it as it is.
        if (EndDrawnFrame()) platform_->Present();
    }
}

// One event may matter to several of the switches: a lost focus both discards the remembered
// screen and notifies the focus handlers.
void Engine::HandleWindowEvents() {
    for (const PlatformEvent& e : events_) {
        switch (e.kind) {
        case PlatformEventKind::CloseRequested:
            closeRequested_ = true;
            break;
        default:
            break;
        }
        // The window may have lost its picture: the next frame presents one anew.
        switch (e.kind) {
        case PlatformEventKind::FocusGained:
        case PlatformEventKind::FocusLost:
        case PlatformEventKind::Minimised:
        case PlatformEventKind::Restored:
        case PlatformEventKind::Resized:
            ForgetScreen();
            break;
        default:
            break;
        }
        switch (e.kind) {
        case PlatformEventKind::FocusGained:
        case PlatformEventKind::FocusLost: {
            const bool focused = e.kind == PlatformEventKind::FocusGained;
            // A repeated report of the same state is dropped, so handlers hear only real changes.
            // The pause case below works the same way.
            if (focused == focused_) break;
            focused_ = focused;
            Guarded("focus", onFocus_, focused);
            break;
        }
        case PlatformEventKind::Minimised:
        case PlatformEventKind::Restored: {
            const bool paused = e.kind == PlatformEventKind::Minimised;
            if (paused == paused_) break;
            paused_ = paused;
            Guarded("pause", onPause_, paused);
            break;
        }
        case PlatformEventKind::Resized:
            Guarded("screen size", onScreenSize_, e.size);
            break;
        default:
            break;
        }
    }
}

void Engine::RunStage(FrameStage stage) { stages_[static_cast<size_t>(stage)].Raise(time_); }

void Engine::Close() {
    if (closed_) return;
    // Set before the handlers run, so a handler that leads back here finds the work done and the
    // close signal is raised once.
    closed_ = true;
    Guarded("close", onClose_);
    core::ReleaseRemoved();
}

// One try spans the whole Raise, whereas On guards each hook separately. The name serves only the
// log.
template <class... A>
void Engine::Guarded(const char* what, const core::Signal<A...>& signal, A... args) {
    try {
        signal.Raise(args...);
    } catch (const std::exception& e) {
        core::Log::Message("a {} handler failed", what);
        core::Log::Exception(e);
    }
}

} // namespace engine
