#include "engine/platform/SdlPlatform.h"

#include "core/Log.h"
#include "engine/platform/ContextAttributes.h"
#include "engine/platform/WindowFit.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

// A private copy of the PNG reader, so it cannot clash with another in the engine.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

constexpr int kMultisamples = 4;

// Whether the current context rasterises on the processor. There multisampling costs
// more than half the frame rate, so such a context is kept without it.
bool SoftwareRasteriser() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRenderer) : nullptr;
    if (!name) return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (renderer.find(software) != std::string_view::npos) return true;
    return false;
}

Key TranslateKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKQUOTE:
    case SDLK_F1:
        return Key::Console;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        if (key >= SDLK_F2 && key <= SDLK_F12)
            return static_cast<Key>(static_cast<int>(Key::F2) + (key - SDLK_F2));
        return Key::None;
    }
}

void SetIcon(SDL_Window* window, const std::string& path) {
    if (path.empty() || !std::filesystem::exists(path)) return;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        core::Log::Warning("window icon {}: {}", path, stbi_failure_reason());
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
    stbi_image_free(pixels);
}

// Defined at the end of the file, after the window system's header.
bool WatchDisplay(SDL_Window* window);
bool DisplayLost();

// A finger's source key: SDL's finger ids are only unique within one touch device.
int64_t FingerSource(SDL_TouchID device, SDL_FingerID finger) {
    return static_cast<int64_t>(static_cast<uint64_t>(device) * 1000003u + static_cast<uint64_t>(finger)) &
           INT64_MAX;
}

} // namespace

std::unique_ptr<Platform> OpenWindowPlatform(const WindowOptions& options) {
    return SdlPlatform::Open(options);
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options) {
    // The engine turns the stop signals into its own close path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches and the mouse are both pointers already; no synthesised copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw PlatformError(fmt::format("no video: {}", SDL_GetError()));
    }
    // With no display SDL settles on a driver that shows nothing, and the game would
    // run unseen until killed. Such a driver is for callers that ask for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (const std::optional<std::string> missing =
            MissingDisplay(driver ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError(*missing);
    }
    // Loaded once for the process: unloading the GL driver with the last window
    // would leave its own allocations unreachable, and a later window would load
    // it all over again.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) throw PlatformError(fmt::format("no OpenGL ES library: {}", SDL_GetError()));
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform);

    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    core::IVec2 size = FitPortraitWindow({usable.w, usable.h});
    if (options.size) {
        // A window past the desktop costs memory and frames and shows only its corner.
        // Offscreen there is no desktop: the size asked for is the picture wanted.
        size = DrawsNowhere(driver ? driver : "") ? *options.size
                                                  : FitRequestedWindow(*options.size, {usable.w, usable.h});
        if (size != *options.size)
            core::Log::Message("window {}x{} points is larger than the desktop's {}x{}: opened at {}x{}",
                               options.size->x, options.size->y, usable.w, usable.h, size.x, size.y);
    }
    // Hidden until a context is settled: a window given up for a second try must
    // never flash on the screen, nor be found by anything that waits for the window.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;

    auto open = [&](int samples) {
        SetContextAttributes(samples);
        platform->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (!platform->window_) return false;
        platform->context_ = SDL_GL_CreateContext(platform->window_);
        if (platform->context_) {
            platform->samples_ = samples;
            return true;
        }
        SDL_DestroyWindow(platform->window_);
        platform->window_ = nullptr;
        return false;
    };
    // A plain context tells which rasteriser draws: the software one keeps it (a
    // context made once starts the game sooner), any other is asked again for
    // multisampling and keeps a plain context where the driver refuses.
    if (open(0)) {
        if (SoftwareRasteriser()) {
            core::Log::Message("software rasteriser: drawing without multisampling");
        } else {
            SDL_GL_DeleteContext(platform->context_);
            SDL_DestroyWindow(platform->window_);
            platform->context_ = nullptr;
            platform->window_ = nullptr;
            if (!open(kMultisamples)) open(0);
        }
    }
    if (!platform->context_) throw PlatformError(fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError()));
    SDL_ShowWindow(platform->window_);

    SDL_GL_MakeCurrent(platform->window_, platform->context_);
    // The engine paces frames itself, so the display's rate does not set the game's.
    SDL_GL_SetSwapInterval(0);
    SetIcon(platform->window_, options.iconPath);
    platform->displayWatched_ = WatchDisplay(platform->window_);
    platform->UpdateSizes();
    core::Log::Message("window {}x{} points, {}x{} pixels, {} samples, video driver {}", size.x, size.y,
                       platform->drawable_.x, platform->drawable_.y, platform->samples_,
                       SDL_GetCurrentVideoDriver());
    return platform;
}

SdlPlatform::~SdlPlatform() {
    // The window and its context went with the X server; SDL would wait for ever for
    // the server to confirm their end.
    if (displayWatched_ && DisplayLost()) return;
    if (context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // Video stays initialised for the rest of the process, for the same reason the
    // GL library stays loaded.
}

void SdlPlatform::UpdateSizes() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    drawable_ = {std::max(1, pw), std::max(1, ph)};
    pixelScale_ = w > 0 ? float(drawable_.x) / float(w) : 1.0f;
}

core::IVec2 SdlPlatform::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    TakeInjected(out);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(&event, out);
    if (displayWatched_ && DisplayLost() && !lossReported_) {
        lossReported_ = true;
        core::Log::Message("the display went away: closing");
        out.push_back(PlatformEvent::Of(PlatformEventKind::CloseRequested));
    }
}

void SdlPlatform::WaitForEvents(double maxSeconds) {
    if (displayWatched_ && DisplayLost()) return;
    SDL_WaitEventTimeout(nullptr, std::max(1, int(std::lround(maxSeconds * 1000.0))));
}

GlProcLoader SdlPlatform::GlLoader() const { return &SDL_GL_GetProcAddress; }

void SdlPlatform::Present() {
    // Nothing is shown on a display that has gone.
    if (displayWatched_ && DisplayLost()) return;
    SDL_GL_SwapWindow(window_);
}

std::string SdlPlatform::Name() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::string("sdl/") + (driver ? driver : "?");
}

void SdlPlatform::Translate(const void* sdlEvent, std::vector<PlatformEvent>& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // Mouse positions come in window points; pointers are drawable pixels from the bottom.
    auto mouse = [&](int x, int y) {
        return core::Vec2{float(x) * pixelScale_, float(drawable_.y) - float(y) * pixelScale_};
    };
    auto finger = [&](float x, float y) {
        return core::Vec2{x * float(drawable_.x), (1.0f - y) * float(drawable_.y)};
    };
    switch (e.type) {
    case SDL_QUIT:
        out.push_back(PlatformEvent::Of(PlatformEventKind::CloseRequested));
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back(PlatformEvent::Of(PlatformEventKind::CloseRequested));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(PlatformEvent::Of(PlatformEventKind::FocusGained));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(PlatformEvent::Of(PlatformEventKind::FocusLost));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!minimised_) out.push_back(PlatformEvent::Of(PlatformEventKind::Minimised));
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            if (minimised_) out.push_back(PlatformEvent::Of(PlatformEventKind::Restored));
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const core::IVec2 before = drawable_;
            UpdateSizes();
            if (drawable_ != before) {
                PlatformEvent r = PlatformEvent::Of(PlatformEventKind::Resized);
                r.size = drawable_;
                out.push_back(r);
            }
            break;
        }
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        out.push_back(PlatformEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventKind::PointerDown
                                                                           : PlatformEventKind::PointerUp,
                                             PlatformEvent::kMouseSource, mouse(e.button.x, e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(PlatformEvent::Pointer((e.motion.state & SDL_BUTTON_LMASK)
                                                 ? PlatformEventKind::PointerMove
                                                 : PlatformEventKind::PointerHover,
                                             PlatformEvent::kMouseSource, mouse(e.motion.x, e.motion.y)));
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // SDL counts a turn away from the player as up; a flipped wheel reports the
        // other way round.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        out.push_back(PlatformEvent::WheelEvent({flip * e.wheel.preciseX, -flip * e.wheel.preciseY}));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const PlatformEventKind kind = e.type == SDL_FINGERDOWN ? PlatformEventKind::PointerDown
                                       : e.type == SDL_FINGERUP ? PlatformEventKind::PointerUp
                                                                : PlatformEventKind::PointerMove;
        out.push_back(PlatformEvent::Pointer(kind, FingerSource(e.tfinger.touchId, e.tfinger.fingerId),
                                             finger(e.tfinger.x, e.tfinger.y)));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key key = TranslateKey(e.key.keysym.sym);
        if (key == Key::None) break;
        PlatformEvent k = PlatformEvent::KeyEvent(key, e.type == SDL_KEYDOWN);
        k.repeat = e.key.repeat != 0;
        out.push_back(k);
        break;
    }
    case SDL_TEXTINPUT: {
        PlatformEvent t = PlatformEvent::Of(PlatformEventKind::Text);
        t.text = e.text.text;
        out.push_back(t);
        break;
    }
    default:
        break;
    }
}

} // namespace engine

// Last in the file: the window system's header defines macros (None, Status, Bool) that
// would clash with the code above.
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace engine {
namespace {

bool gDisplayLost = false;

int OnConnectionLost(Display*) {
    gDisplayLost = true;
    return 0;
}

void OnDisplayLost(Display*, void*) { gDisplayLost = true; }

// Left to itself, Xlib ends the process with exit() when the X server goes away: the
// game's statics are torn down under a running frame, and no closing save is written.
// Since libX11 1.7 both of its handlers may return instead (the connection's, and the
// display's exit handler), after which every call on the display does nothing; the
// platform then asks the game to close. The library is SDL's, already loaded, so it is
// looked up rather than linked.
bool WatchDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return false;
    using ConnectionHandler = int (*)(Display*);
    using SetConnectionHandler = ConnectionHandler (*)(ConnectionHandler);
    using ExitHandler = void (*)(Display*, void*);
    using SetExitHandler = void (*)(Display*, ExitHandler, void*);
    auto setConnection = reinterpret_cast<SetConnectionHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    auto setExit = reinterpret_cast<SetExitHandler>(dlsym(xlib, "XSetIOErrorExitHandler"));
    const bool watched = setConnection && setExit;
    if (watched) {
        setConnection(&OnConnectionLost);
        setExit(info.info.x11.display, &OnDisplayLost, nullptr);
    } else {
        core::Log::Message("this libX11 cannot report a lost display: losing it ends the game");
    }
    dlclose(xlib);
    return watched;
}

bool DisplayLost() { return gDisplayLost; }

} // namespace
} // namespace engine
