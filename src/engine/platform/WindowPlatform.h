#pragma once
// The platform with a real screen: the desktop's window, or the page's canvas in
// the browser build. Callers above the engine open it here and never learn which.
#include "engine/platform/Platform.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// The platform could not start: no video, no window or no GL ES 3.0 context.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& what)
        : std::runtime_error(what) {}
};

struct WindowOptions {
    // Window size in points; empty fits a portrait canvas into the desktop.
    std::optional<core::IVec2> size;
    std::string title = "Tarvok";
    // A PNG for the window icon; skipped when the file is missing.
    std::string iconPath;
};

// Throws PlatformError, with one line saying why, on failure.
std::unique_ptr<Platform> OpenWindowPlatform(const WindowOptions& options);

} // namespace engine
