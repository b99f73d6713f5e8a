/*
 * Folds a frame's events into one Input that lives on between frames: edges, text and wheel start
 * afresh, while held keys and the pointer position carry over. Touches are tracked apart from the
 * same events and copied in last.
 */
#include "engine/input/InputTracker.h"

namespace engine {

const Input& InputTracker::BeginFrame(std::span<const PlatformEvent> events, core::IVec2 screenPixels) {
    for (auto& k : input_.keys_) {
        k.wentDown = false;
        k.wentUp = false;
        k.repeated = false;
    }
    input_.text_.clear();
    input_.wheel_ = {};
    input_.screenPixels_ = screenPixels;

    for (const PlatformEvent& e : events) {
        auto& key = input_.keys_[static_cast<size_t>(e.key)];
        switch (e.kind) {
        case PlatformEventKind::KeyDown:
            if (e.key == Key::None) break;
            // A repeat of a key not held, as after a focus loss released it, falls through to the
            // next branch and counts as a new press.
            if (e.repeat && key.down) {
                key.repeated = true;
            } else if (!key.down) {
                key.down = true;
                key.wentDown = true;
            }
            break;
        case PlatformEventKind::KeyUp:
            // A press and release within one frame leave both edges set and the key up.
            if (e.key == Key::None || !key.down) break;
            key.down = false;
            key.wentUp = true;
            break;
        case PlatformEventKind::Text:
            input_.text_ += e.text;
            break;
        case PlatformEventKind::PointerDown:
        case PlatformEventKind::PointerMove:
        case PlatformEventKind::PointerHover:
            input_.pointer_ = e.position;
            break;
        case PlatformEventKind::Wheel:
            input_.wheel_ += e.wheel;
            break;
        case PlatformEventKind::FocusLost:
            ReleaseKeys();
            break;
        default:
            break;
        }
    }
    touches_.BeginFrame(events);
    input_.touches_ = touches_.Touches();
    return input_;
}

void InputTracker::ReleaseKeys() {
    for (auto& k : input_.keys_) {
        if (!k.down) continue;
        k.down = false;
        k.wentUp = true;
    }
}

} // namespace engine
