#pragma once
// What the start-up needs of the running application, handed over by the wiring so
// that the steps reach no global of the platform layer.
#include "core/Ref.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Preferences;
}

namespace Nimbra::Environments {
class Environment;
}

namespace Nimbra::Advertisement {
class IMediationService;
}

namespace app {

struct StartupServices {
    // The baked content, whose shaders the start-up compiles before anything draws.
    std::filesystem::path contentFolder;
    // The player's preferences ("language").
    engine::Preferences* preferences = nullptr;
    // The operating system's language by its English name ("German").
    std::string systemLanguage;
    // The number of the frame running now: a step that must wait for a drawn frame
    // watches it move on.
    std::function<int64_t()> frameCount;
    // The environment the run begins in unless a handler of the start request supplies one.
    std::function<core::Ref<Nimbra::Environments::Environment>()> makeFirstEnvironment;
    // The advert service the mediation adapter runs over; by default the local cards.
    std::function<core::Ref<Nimbra::Advertisement::IMediationService>()> makeMediationService;
    // Whether the profile starts the tutorials when the player is ready; the
    // application turns them on unless it was booted without.
    bool tutorials = false;
    // A start-up that cannot go on: `exitWith` marks the run as failed at once, so the
    // process ends with that code however it closes; `close` ends it, called once
    // the player had time to read why.
    std::function<void(int exitCode)> exitWith;
    std::function<void()> close;
    // Seeds the random picks of the notification pools.
    uint32_t notificationSeed = 1;
};

} // namespace app
