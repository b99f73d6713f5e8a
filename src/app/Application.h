#pragma once
// The running game at the platform level: the frame runner on a window (or headless),
// the render device, resources, preferences, the data folder, the language and the
// device services, wired together, with the first scene. The application framework
// plugs into the engine's stages and signals from here.
#include "core/Lifeline.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/TimeClock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/AddressOpener.h"
#include "engine/device/Gyroscope.h"
#include "engine/device/Vibrator.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class AudioSystem;
class Engine;
class HeadlessPlatform;
class Preferences;
class Resources;
} // namespace engine

namespace app {

struct BootOptions {
    // Empty: the user's data folder.
    std::filesystem::path dataFolder;
    // Empty: the content folder beside the executable.
    std::filesystem::path contentFolder;
    std::optional<core::IVec2> window;
    // No window, a null render device and silent sound, for tests and CI.
    bool headless = false;
    std::optional<core::IVec2> headlessScreen;
    // Null: the system clock.
    std::unique_ptr<engine::Clock> clock;
    // Null: the speakers, or silence when headless. Tests hand in a device they can hear.
    std::unique_ptr<engine::AudioDevice> audioDevice;
    // Empty: the system's locale ("de_at").
    std::string locale;
    // Off: the run starts as a returning player's would, without the tutorials.
    bool tutorials = true;
};

// The game could not start; the text is the one line shown to the user.
class BootError : public std::runtime_error {
public:
    explicit BootError(const std::string& what)
        : std::runtime_error(what) {}
};

class Application {
public:
    // Throws BootError when there is no content, no usable data folder or no GL.
    static std::unique_ptr<Application> Boot(BootOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until the game closes; returns the exit code.
    int Run();

    engine::Engine& GetEngine() const { return *engine_; }
    // The headless platform, or null when there is a window.
    engine::HeadlessPlatform* Headless() const { return headless_; }
    engine::Resources& GetResources() const { return *resources_; }
    engine::AudioSystem& GetAudio() const;
    engine::Preferences& GetPreferences() const { return *preferences_; }
    engine::AddressOpener& GetAddressOpener() { return opener_; }
    engine::Vibrator& GetVibrator() { return *vibrator_; }
    engine::Gyroscope& GetGyroscope() { return gyroscope_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    const std::filesystem::path& ContentFolder() const { return contentFolder_; }
    // "de_at" and "German", read once at boot.
    const std::string& Locale() const { return locale_; }
    const std::string& Language() const { return language_; }

private:
    Application() = default;
    void Wire();

    std::unique_ptr<engine::Engine> engine_;
    engine::HeadlessPlatform* headless_ = nullptr;
    std::unique_ptr<engine::Resources> resources_;
    core::Ref<engine::AudioSystem> audio_;
    std::unique_ptr<engine::Preferences> preferences_;
    engine::AddressOpener opener_;
    std::unique_ptr<engine::Vibrator> vibrator_ = engine::OpenVibrator();
    engine::NullGyroscope gyroscope_;
    std::filesystem::path dataFolder_;
    std::filesystem::path contentFolder_;
    std::string locale_;
    std::string language_;
    bool tutorials_ = true;
    // The engine's hooks into the application end with it; the engine goes first, in
    // the destructor's body, so its close still finds everything in place.
    core::LifeAnchor anchor_;
};

// Boots and runs; a failure to boot is one line on stderr and exit code 1.
int RunApplication(BootOptions options);

} // namespace app
