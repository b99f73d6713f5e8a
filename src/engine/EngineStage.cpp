/*
 * Turns a frame stage into printable text, using its value as an index into a table that must keep
 * the enum's order.
 */
#include "engine/EngineStage.h"

#include <array>

namespace engine {

const char* FrameStageName(FrameStage stage) {
    static constexpr std::array<const char*, static_cast<size_t>(FrameStage::Count)> kNames = {
        "Input",   "LoadCompletions", "Application", "SceneStarts", "FixedSteps",
        "Updates", "LateUpdates",     "Destroys",    "Render",
    };
    const auto index = static_cast<size_t>(stage);
    // Count, or a value beyond it, gives "?".
    return index < kNames.size() ? kNames[index] : "?";
}

} // namespace engine
