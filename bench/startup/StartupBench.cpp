// Start-up time: booting the game headless on a fresh data folder until the first
// real environment is current, frames stepped on a manual clock so only the work
// counts. Prints "name value" lines, milliseconds.
#include "app/Application.h"
#include "app/startup/StartupEnvironment.h"
#include "engine/Engine.h"
#include "engine/TimeClock.h"
#include "framework/FApplication.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kRuns = 5;
constexpr int kMaxFrames = 600;

bool InFirstEnvironment() {
    if (!Nimbra::FApplication::HasEnvironments()) return false;
    auto* current = Nimbra::FApplication::Environments().Current();
    return current && !dynamic_cast<app::StartupEnvironment*>(current);
}

double BootOnce(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    const auto start = std::chrono::steady_clock::now();
    app::BootOptions options;
    options.headless = true;
    options.dataFolder = data;
    // A returning player's start: a new install would begin in the tutorial battle.
    options.tutorials = false;
    options.contentFolder = std::filesystem::path(TARVOK_SOURCE_DIR) / "build/release/content";
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    options.clock = std::move(clock);
    auto game = app::Application::Boot(std::move(options));
    game->GetEngine().SetRendering(false);
    for (int frame = 0; frame < kMaxFrames && !InFirstEnvironment(); ++frame) {
        manual->Advance(1.0 / 60.0);
        game->GetEngine().RunFrame();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!InFirstEnvironment()) std::fprintf(stderr, "start-up did not reach the first environment\n");
    return ms;
}

} // namespace

int main() {
    const auto data =
        std::filesystem::temp_directory_path() / ("tarvok-bench-startup-" + std::to_string(::getpid()));
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i)
        best = std::min(best, BootOnce(data));
    std::filesystem::remove_all(data);
    std::printf("startup_first_environment_ms %.1f\n", best);
    return 0;
}
