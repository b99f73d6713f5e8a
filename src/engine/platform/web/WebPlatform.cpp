/*
 * Connects the page to the engine through a queue. Open creates the WebGL context, measures the
 * canvas and registers the callbacks, handing each the platform's raw pointer as user data. The
 * callbacks translate browser events and append them to pending_, which PollEvents later drains
 * into the caller's list. Pointer positions depend on the drawable size and pixel scale that
 * UpdateSizes last stored, so it runs before any callback is registered. The destructor
 * unregisters the callbacks before the object they point to goes away.
 */
#include "engine/platform/web/WebPlatform.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <string_view>

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

WebPlatform* Self(void* user) { return static_cast<WebPlatform*>(user); }

// Maps a browser key name to an engine key, or Key::None when it has no such role. Names are
// case-sensitive and compared whole.
Key TranslateKey(std::string_view key) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"Escape", Key::Back},    {"GoBack", Key::Back},         {"BrowserBack", Key::Back},
        {"`", Key::Console},      {"F1", Key::Console},          {"Tab", Key::Tab},
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},    {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down}, {"Home", Key::Home},           {"End", Key::End},
        {"Delete", Key::Delete},  {"Backspace", Key::Backspace}, {"Enter", Key::Enter},
    };
    for (const auto& [name, value] : kKeys)
        if (key == name) return value;
    // F1 was already matched in the table. A lone "F" is too short and stays a letter to type,
    // while "Fn" parses as 0 and is refused. The arithmetic needs F2 to F12 to be consecutive in
    // Key: "F5" becomes F2 plus 3.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        const int n = std::atoi(std::string(key.substr(1)).c_str());
        if (n >= 2 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F2) + (n - 2));
    }
    return Key::None;
}

// One typed character: a key whose name is a single code point.
bool TypedCharacter(std::string_view key) {
    // Counts UTF-8 lead bytes by skipping continuation bytes (10xxxxxx), so a two-byte "é" is one
    // character while "Shift" is five and is refused. Control characters are refused first; a
    // space passes.
    if (key.empty() || static_cast<unsigned char>(key[0]) < 0x20) return false;
    size_t points = 0;
    for (char c : key)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++points;
    return points == 1;
}

// A key known to TranslateKey is queued as a key event, down or up, and never also as text, so the
// backquote does not type itself. Returning true stops the browser's own action for the key.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const Key key = TranslateKey(e->key);
    if (key != Key::None) {
        PlatformEvent k = PlatformEvent::KeyEvent(key, down);
        k.repeat = e->repeat != 0;
        Self(user)->Queue(k);
        // The function keys keep their browser meanings (reload, developer tools).
        return key < Key::F2;
    }
    // With Ctrl, Meta or Alt held the key is left to the browser as a shortcut. Text comes from
    // key-down only, so releasing a key does not type it again; auto-repeat does.
    if (down && !e->ctrlKey && !e->metaKey && !e->altKey && TypedCharacter(e->key)) {
        PlatformEvent t = PlatformEvent::Of(PlatformEventKind::Text);
        t.text = e->key;
        Self(user)->Queue(t);
        return EM_TRUE;
    }
    return EM_FALSE;
}

// A cancelled touch takes the last branch and becomes PointerUp, so a finger the browser takes
// away is not left pressed.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    const PlatformEventKind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PlatformEventKind::PointerDown
                                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PlatformEventKind::PointerMove
                                                                        : PlatformEventKind::PointerUp;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that are merely still down; without this test one finger's
        // lift would be queued as a lift for the others too.
        if (!t.isChanged) continue;
        Self(user)->Queue(
            PlatformEvent::Pointer(kind, static_cast<int64_t>(t.identifier),
                                   Self(user)->PagePoint(double(t.targetX), double(t.targetY))));
    }
    // Handled here: the page neither scrolls, zooms nor makes mouse events of it.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    WebPlatform& self = *Self(user);
    const core::Vec2 at = self.PagePoint(double(e->targetX), double(e->targetY));
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        // Here button names the one that changed, 0 being the primary; further down buttons is a
        // mask of those held, with bit 0 the primary. Other buttons return false and keep their
        // browser behaviour.
        if (e->button != 0) return EM_FALSE;
        self.Queue(PlatformEvent::Pointer(PlatformEventKind::PointerDown, PlatformEvent::kMouseSource, at));
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e->button != 0) return EM_FALSE;
        self.Queue(PlatformEvent::Pointer(PlatformEventKind::PointerUp, PlatformEvent::kMouseSource, at));
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
        // A button released outside the canvas would never come back.
        if (e->buttons & 1)
            self.Queue(PlatformEvent::Pointer(PlatformEventKind::PointerUp, PlatformEvent::kMouseSource, at));
        return EM_FALSE;
    default:
        self.Queue(PlatformEvent::Pointer((e->buttons & 1) ? PlatformEventKind::PointerMove
                                                           : PlatformEventKind::PointerHover,
                                          PlatformEvent::kMouseSource, at));
        return EM_FALSE;
    }
}

// A browser reports a wheel in pixels (about a hundred a notch), lines (three a notch)
// or pages; a page goes as far as eight notches, the length of a scrolling zone.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;
constexpr double kNotchesPerPage = 8.0;

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* user) {
    // Brings the three units to notches: 250 pixels become 2.5, 3 lines become 1 and one page
    // becomes 8.
    const double scale = e->deltaMode == DOM_DELTA_PIXEL  ? 1.0 / kPixelsPerNotch
                         : e->deltaMode == DOM_DELTA_LINE ? 1.0 / kLinesPerNotch
                                                          : kNotchesPerPage;
    Self(user)->Queue(PlatformEvent::WheelEvent({float(e->deltaX * scale), float(e->deltaY * scale)}));
    // Handled here: the page itself does not scroll.
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
    Self(user)->UpdateSizes();
    return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
    Self(user)->Queue(PlatformEvent::Of(type == EMSCRIPTEN_EVENT_FOCUS ? PlatformEventKind::FocusGained
                                                                       : PlatformEventKind::FocusLost));
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    Self(user)->SetHidden(e->hidden != 0);
    return EM_FALSE;
}

} // namespace

std::unique_ptr<Platform> OpenWindowPlatform(const WindowOptions& options) {
    return WebPlatform::Open(options);
}

// The options go unread, since the page decides the canvas's size.
std::unique_ptr<WebPlatform> WebPlatform::Open(const WindowOptions&) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the page behind must not show through the game's alpha.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    // Nothing draws with a stencil; without one the software rasteriser of a phone
    // or a test clears and keeps less each frame.
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    // Owned from here on, so the throw below frees it; the destructor then skips destroying a
    // context that was never made.
    std::unique_ptr<WebPlatform> platform(new WebPlatform);
    platform->context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (platform->context_ <= 0) throw PlatformError("this browser gives no WebGL 2 context");
    emscripten_webgl_make_context_current(platform->context_);
    // Replaces the initial 1x1 size and queues a Resized event, which the first PollEvents
    // delivers.
    platform->UpdateSizes();

    // The raw pointer stays valid after the return, because moving the unique_ptr does not move
    // the object.
    void* self = platform.get();
    emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, self, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, self, EM_TRUE, OnMouse);
    emscripten_set_mouseleave_callback(kCanvas, self, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(kCanvas, self, EM_TRUE, OnWheel);
    // Keys are listened for on the window, so they arrive without the canvas itself having
    // keyboard focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnResize);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnFocus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnFocus);
    emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibility);
    core::Log::Message("canvas {}x{} pixels at {:.2f} pixels a point", platform->drawable_.x,
                       platform->drawable_.y, platform->pixelScale_);
    return platform;
}

WebPlatform::~WebPlatform() {
    // This clears every listener registered through Emscripten's HTML5 API, including any
    // registered outside this class.
    emscripten_html5_remove_all_event_listeners();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

// Appends to out, injected events first and then the page's in order of arrival. Clearing the
// queue keeps an event from being delivered twice.
void WebPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    TakeInjected(out);
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void WebPlatform::UpdateSizes() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // A ratio of 3 is held to 2, so a 390x844 canvas gets 780x1688 pixels; a page zoomed out below
    // 1 still gets one pixel a point.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    const core::IVec2 pixels{std::max(1, int(std::lround(cssWidth * ratio))),
                             std::max(1, int(std::lround(cssHeight * ratio)))};
    // Stored before the early return, because browser zoom can change the ratio while the pixel
    // size stays the same, and PagePoint needs the new one.
    pixelScale_ = float(ratio);
    // Setting a canvas's size wipes its picture even when the size is unchanged, so equal sizes
    // stop here.
    if (pixels == drawable_) return;
    drawable_ = pixels;
    emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
    PlatformEvent r = PlatformEvent::Of(PlatformEventKind::Resized);
    r.size = pixels;
    Queue(r);
}

void WebPlatform::Present() {
    // A frame that leaves the screen as it was draws nothing, and the page keeps showing
    // the last picture; a reader of the canvas must not take such a frame for one drawn.
    EM_ASM({ Module.tarvokPresented = (Module.tarvokPresented || 0) + 1; });
}

void WebPlatform::SetHidden(bool hidden) {
    // Only a real change queues an event, so Minimised and Restored alternate.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    Queue(PlatformEvent::Of(hidden ? PlatformEventKind::Minimised : PlatformEventKind::Restored));
}

// Scales page points to pixels and flips y to count from the bottom: with a scale of 2 and a
// height of 1688, the point (10, 100) becomes (20, 1488).
core::Vec2 WebPlatform::PagePoint(double x, double y) const {
    return {float(x) * pixelScale_, float(drawable_.y) - float(y) * pixelScale_};
}

} // namespace engine
