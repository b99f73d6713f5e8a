#pragma once
// The platform-level frame runner. It owns the platform and the clock, and runs each frame in a fixed order
// of stages (see FrameStage), releases removed objects, and presents. Focus, pause, screen size and closing
// are signals. Closing the window, losing the display, SIGTERM, SIGINT, SIGHUP, SIGQUIT and Quit() all end in
// one close path: OnClose() is raised once, then the loop ends.
#include "core/Math.h"
#include "core/Signal.h"
#include "engine/EngineStage.h"
#include "engine/Time.h"
#include "engine/TimePacer.h"
#include "engine/input/InputTracker.h"
#include "engine/render/RenderDevice.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;
class Platform;

class Engine {
public:
    using StageHook = std::function<void(const Time&)>;

    Engine(std::unique_ptr<Platform> platform, std::unique_ptr<Clock> clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Adds a hook to a stage; hooks of one stage run in the order added. An
    // exception from a hook is logged and the frame goes on.
    core::Token On(FrameStage stage, StageHook hook, const void* owner = nullptr);
    void Off(FrameStage stage, core::Token token);
    void OffOwner(const void* owner);

    // Runs frames, paced, until the game closes. Installs the stop signals'
    // handlers. Returns the process exit code; in the browser the page keeps
    // running the frames and this never returns.
    int Run();
    // Runs one frame at once, with no pacing: the test driver steps with it.
    void RunFrame();

    // Asks the game to close at the start of the next frame.
    void Quit() { closeRequested_ = true; }
    // What Run returns however the game then closes; 0 unless something failed.
    void SetExitCode(int code) { exitCode_ = code; }
    int ExitCode() const { return exitCode_; }
    bool Closed() const { return closed_; }

    // Drawing can be turned off, so tests step frames fast and draw only those they look at.
    void SetRendering(bool enabled) { rendering_ = enabled; }
    bool Rendering() const { return rendering_; }

    const Time& GetTime() const { return time_; }
    const Input& GetInput() const { return input_.Current(); }
    Platform& GetPlatform() const { return *platform_; }
    Clock& GetClock() const { return *clock_; }
    // The game's screen: the portrait frame inside the window (see PortraitFrame).
    // Pointers, the screen-size signal and drawing all speak in its pixels.
    core::IVec2 ScreenPixels() const;
    core::IVec2 WindowPixels() const;
    const RectInt& ScreenFrame() const { return frame_; }
    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    double FramesPerSecond() const { return 1.0 / pacer_.PeriodSeconds(); }

    // Raised once, before the first frame's stages: the place to start the first scene.
    core::Signal<>& OnStart() { return onStart_; }
    core::Signal<bool>& OnFocus() { return onFocus_; }
    // True when minimised; the loop then idles, running no stages.
    core::Signal<bool>& OnPause() { return onPause_; }
    core::Signal<core::IVec2>& OnScreenSize() { return onScreenSize_; }
    // After the Render stage, before the frame is shown: screenshots read back here.
    core::Signal<>& OnBeforePresent() { return onBeforePresent_; }
    // The one close path: the final save hooks in here.
    core::Signal<>& OnClose() { return onClose_; }

private:
    void HandleWindowEvents();
    // Takes the frame for the window's size now, and turns the frame's pointer
    // positions and sizes into the frame's own pixels.
    void FrameEvents();
    void ClearBorder();
    void RunStage(FrameStage stage);
    void Close();
    template <class... A>
    void Guarded(const char* what, const core::Signal<A...>& signal, A... args);

    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Clock> clock_;
    Time time_;
    FramePacer pacer_;
    InputTracker input_;
    std::vector<PlatformEvent> events_;
    std::vector<PlatformEvent> heldInput_;
    std::array<core::Signal<const Time&>, static_cast<size_t>(FrameStage::Count)> stages_;
    core::Signal<> onStart_;
    core::Signal<bool> onFocus_;
    core::Signal<bool> onPause_;
    core::Signal<core::IVec2> onScreenSize_;
    core::Signal<> onBeforePresent_;
    core::Signal<> onClose_;
    RectInt frame_;
    bool started_ = false;
    int exitCode_ = 0;
    bool closeRequested_ = false;
    bool closed_ = false;
    bool rendering_ = true;
    bool focused_ = true;
    bool paused_ = false;
};

} // namespace engine
