// The whole game's figures. Headless on the null render device (frames pay the
// renderer's gathering, not the GPU's share) and a manual clock (the game's own
// waits cost nothing); frames are timed in the main thread's CPU time, so other
// work on the machine does not count: start-up to the first interactive home frame
// and the level's load in wall time, a home frame, flying the busiest level (and its
// most draw calls in a frame), and
// twenty rounds of home, battle, home over the campaign for peak memory and the
// objects left behind. Then, in a process of its own, the busiest level at
// 540 x 1170 in a window drawn by the software rasteriser: its first frame, its
// frame rate and CPU cost, the triangles and fragments a frame asks of it, and the
// window's peak memory. Prints "name value" lines: milliseconds, microseconds,
// frames per second, megabytes and counts. With --pictures FOLDER it draws the first
// frame, the home and every level (or the first COUNT with --pictures FOLDER COUNT) instead,
// for comparing pictures before and after a change.
#include "app/Application.h"
#include "core/Object.h"
#include "core/json/JsonReader.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "engine/Engine.h"
#include "engine/TimeClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/Graphics.h"
#include "engine/render/KeepingRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/windows/mission/select/SelectMissionWindow.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace UI = Nimbra::UI;
using Clock = std::chrono::steady_clock;
using HomeScreen = Tarvok::Emvironments::Base::HomeScreen;

// The build's content, or the one TARVOK_BENCH_CONTENT names (a kept build's, to
// compare an earlier build with this one).
fs::path ContentFolder() {
    const char* kept = std::getenv("TARVOK_BENCH_CONTENT");
    return kept && *kept ? fs::path(kept) : fs::path(TARVOK_SOURCE_DIR) / "build/release/content";
}

const fs::path kContent = ContentFolder();
constexpr int kRounds = 20;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The main thread's CPU time: a frame's own work, whatever else the machine runs.
double ThreadMicros() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Milliseconds since this process started, by the kernel's record of its start.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    const double startSeconds = std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - startSeconds) * 1000.0;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

std::string CurrentType() {
    if (!Nimbra::FApplication::HasEnvironments()) return "none";
    auto* current = Nimbra::FApplication::Environments().Current();
    return current ? current->TypeName() : "none";
}

UI::Element* FindShown(UI::Element& element, std::string_view name) {
    if (!element.realVisible() || element.IsRemoved()) return nullptr;
    if (element.name() == name) return &element;
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement())
        if (UI::Element* found = FindShown(*child, name)) return found;
    return nullptr;
}

std::optional<core::Vec2> Locate(std::string_view name) {
    UI::GUI* gui = UI::GUI::Active();
    if (!gui || gui->removed()) return std::nullopt;
    const UI::Element* element = FindShown(gui->RootNode(), name);
    if (!element) return std::nullopt;
    const core::Vec2 centre = element->v2Position() + element->v2Size() * 0.5f;
    return core::Vec2(centre.x, static_cast<float>(UI::CameraGUI::height()) - centre.y);
}

class Game {
public:
    // Headless: the null device and silent sound. Otherwise a window of that size
    // drawn by the software rasteriser, sound and all.
    explicit Game(const fs::path& data, std::optional<core::IVec2> window = std::nullopt) {
        app::BootOptions options;
        options.headless = !window;
        options.window = window;
        if (window) options.headlessScreen = window;
        options.dataFolder = data;
        // A returning player's start: a new install would begin in the tutorial battle.
        options.tutorials = false;
        options.contentFolder = kContent;
        options.locale = "en_us";
        auto clock = std::make_unique<engine::ManualClock>();
        clock_ = clock.get();
        options.clock = std::move(clock);
        app_ = app::Application::Boot(std::move(options));
        // The null device: the renderer gathers and sorts, nothing reaches a GPU.
        app_->GetEngine().SetRendering(true);
    }
    engine::Engine& Engine() { return app_->GetEngine(); }

    // One frame; the main thread's CPU microseconds in it.
    double Frame() {
        clock_->Advance(1.0 / 60.0);
        const double began = ThreadMicros();
        Engine().RunFrame();
        const double micros = ThreadMicros() - began;
        // The null device keeps every draw for tests to inspect; the game keeps none.
        if (auto* device = dynamic_cast<engine::NullRenderDevice*>(&engine::Graphics::Device()))
            device->ClearRecord();
        return micros;
    }
    double Frames(int count) {
        double total = 0.0;
        for (int i = 0; i < count; ++i)
            total += Frame();
        return total;
    }
    void Touch(engine::PlatformEventKind kind, core::Vec2 at) {
        Engine().GetPlatform().Inject(engine::PlatformEvent::Pointer(kind, 77, at));
    }
    bool Tap(std::string_view name) {
        const std::optional<core::Vec2> at = Locate(name);
        if (!at) return false;
        Touch(engine::PlatformEventKind::PointerDown, *at);
        Frame();
        Touch(engine::PlatformEventKind::PointerUp, *at);
        Frame();
        return true;
    }
    // Draws one frame and saves it before it is shown.
    void SavePicture(const fs::path& file) {
        engine::Image image;
        const core::Token token = Engine().OnBeforePresent().Connect([&] {
            const core::IVec2 screen = Engine().ScreenPixels();
            image = engine::CaptureScreen({0, 0, screen.x, screen.y});
        });
        Frame();
        Engine().OnBeforePresent().Disconnect(token);
        std::string error;
        if (image.rgba.empty() || !engine::SavePng(image, file, error))
            std::fprintf(stderr, "game bench: no picture %s %s\n", file.c_str(), error.c_str());
    }
    bool AtHome() const { return CurrentType() == "BaseEnvironment" && HomeScreen::Current(); }

    Tarvok::Emvironments::BattleEnvironment* Battle() const {
        if (!Nimbra::FApplication::HasEnvironments()) return nullptr;
        return dynamic_cast<Tarvok::Emvironments::BattleEnvironment*>(
            Nimbra::FApplication::Environments().Current());
    }

    // Starts the level as its mission window would; the microseconds from the start
    // until the level waits for the player, or a negative figure on failure.
    double Launch(Tarvok::Progress::JourneyLevelProgress& level) {
        // What the mission window's start does, without the window, so that levels
        // still locked for a new profile can be flown.
        Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
        Tarvok::Progress::DifficultyProgress& dif =
            level.GetDifficultyProgress(Tarvok::Model::Difficulty::Normal);
        core::Ref<Tarvok::Progress::ShipSlot> ship = state.Hangar().ActiveSlot().Value();
        std::vector<Tarvok::Battle::Core::PlayerDefinition_New> players;
        players.emplace_back(ship ? ship->CreateConfig() : Tarvok::Battle::Core::PlayerPlaneConfig{},
                             state.Inventory().Fitting());
        auto start = std::make_shared<Tarvok::Battle::Core::StartLevelData>(
            level.Prefab().LevelID, level.Prefab().Music, dif.Difficulty(), dif.WinsCount.Value(),
            std::move(players));
        // The check START makes before it spends anything: the level read and its
        // simulation built once.
        const auto checked = Clock::now();
        if (auto why = Tarvok::Emvironments::BattleEnvironment::WhyCannotStart(*start))
            std::fprintf(stderr, "game bench: %s cannot start: %s\n", level.Prefab().LevelID.c_str(),
                         why->c_str());
        startCheckMs = std::chrono::duration<double, std::milli>(Clock::now() - checked).count();
        // Wall time: the loading threads' work counts as well as the main thread's.
        const auto began = Clock::now();
        auto battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(start);
        Nimbra::FApplication::Environments().PushEnvironment(battle);
        for (int i = 0; i < 1200; ++i) {
            auto* current = Battle();
            if (!current && i < 60) {
                Frame();
                continue;
            }
            if (!current || current->StartFailed()) return -1.0;
            if (current->Started() && current->LevelBack() &&
                current->LevelBack()->State() != Tarvok::Battle::Core::LevelState::Prepire)
                return Micros(Clock::now() - began);
            Frame();
        }
        return -1.0;
    }

    // The most draw calls of one frame flown so far, over every camera of the frame.
    int busiestDrawCalls = 0;
    // How long the last launch's check that its battle can be built took.
    double startCheckMs = 0.0;

    // Flies with the finger down and weaving; the frames' microseconds.
    std::vector<double> Fly(int maxFrames) {
        std::vector<double> frames;
        const core::IVec2 screen = Engine().ScreenPixels();
        core::Vec2 at(screen.x * 0.5f, screen.y * 0.25f);
        Touch(engine::PlatformEventKind::PointerDown, at);
        for (int i = 0; i < maxFrames; ++i) {
            auto* battle = Battle();
            if (!battle || !battle->LevelBack()) break;
            const auto state = battle->LevelBack()->State();
            if (state == Tarvok::Battle::Core::LevelState::Ended ||
                state == Tarvok::Battle::Core::LevelState::Failed)
                break;
            const float t = static_cast<float>(i) / 60.0f;
            at = core::Vec2(screen.x * (0.5f + 0.3f * std::sin(t)),
                            screen.y * (0.25f + 0.05f * std::sin(t * 0.7f)));
            Touch(engine::PlatformEventKind::PointerMove, at);
            frames.push_back(Frame());
            busiestDrawCalls = std::max(busiestDrawCalls, engine::SceneRenderer::Get().LastStats().drawCalls);
        }
        Touch(engine::PlatformEventKind::PointerUp, at);
        return frames;
    }

    // Pause, quit, confirm and the result screen's buttons, until the home is back;
    // `atResult` runs once, when the result screen first offers its way out.
    bool GoHome(const std::function<void()>& atResult = {}) {
        bool resultSeen = false;
        for (int attempt = 0; attempt < 40 && !AtHome(); ++attempt) {
            if (atResult && !resultSeen &&
                (Locate("_buttonExit") || Locate("_buttonGet") || Locate("_buttonClose"))) {
                resultSeen = true;
                // The cards and counters settle before the picture.
                Frames(120);
                atResult();
            }
            for (const char* name : {"_confirmButton", "_quitButton", "_buttonClose", "_buttonExit",
                                     "_buttonGet", "PauseButton"})
                if (Tap(name)) break;
            Frames(20);
        }
        Frames(120);
        return AtHome();
    }

private:
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<app::Application> app_;
};

// The level of the campaign with the most entities in its baked file.
std::string BusiestLevel() {
    std::string best;
    size_t most = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "data/levels")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const core::Json level = core::ParseJson(text);
        const core::Json* entities = level.Find("entities");
        const size_t count = entities && entities->IsArray() ? entities->Size() : 0;
        if (count > most) {
            most = count;
            best = entry.path().stem().string();
        }
    }
    return best;
}

double PeakRssMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// CPU microseconds of the whole process so far: every thread, the rasteriser's included.
double ProcessMicros() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto micros = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// The software rasteriser's count of fragment shader runs, one line a frame in the
// file its counters are written to; the sum of the lines from `first` on, and how many.
std::pair<double, size_t> FragmentRuns(const fs::path& file, size_t first) {
    std::ifstream in(file);
    double sum = 0.0;
    size_t line = 0, counted = 0;
    for (std::string text; std::getline(in, text); ++line) {
        if (line < first || text.empty()) continue;
        sum += std::stod(text);
        ++counted;
    }
    return {sum, counted};
}

size_t LineCount(const fs::path& file) {
    std::ifstream in(file);
    size_t lines = 0;
    for (std::string text; std::getline(in, text);)
        ++lines;
    return lines;
}

// A software-rasterised run's data folder, new, and its settings: a real window where
// there is a display, four rasteriser threads, and with `counters` the rasteriser's
// pipeline counters, kept off the picture and written each frame into its "counters"
// folder.
fs::path SoftwareRunFolder(const std::string& kind, bool counters) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("LP_NUM_THREADS", "4", 0);
    const fs::path data =
        fs::temp_directory_path() / ("tarvok-bench-" + kind + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    if (counters) {
        const fs::path counterFolder = data / "counters";
        fs::create_directories(counterFolder);
        ::setenv("GALLIUM_HUD", "ps-invocations", 0);
        ::setenv("GALLIUM_HUD_VISIBLE", "false", 0);
        ::setenv("GALLIUM_HUD_PERIOD", "0", 0);
        ::setenv("GALLIUM_HUD_DUMP_DIR", counterFolder.c_str(), 0);
    }
    return data;
}

} // namespace

// The busiest level at 540 x 1170 in a real window on the software rasteriser at
// four threads: the first presented frame after the process started, frames per
// second of wall time, the process's CPU time per frame and the triangles
// submitted per frame over 20 s of flight, and the process's peak memory over that
// battle and the way home, and the programs and draw states compiled for all of it.
// With counters, in a process of its own since the rasteriser's counters cost
// start-up and frame time, only the fragment shader runs per pixel of a frame over
// 10 s of flight.
int SoftwareFps(bool counters) {
    const fs::path data = SoftwareRunFolder("soft", counters);
    const fs::path counterFolder = data / "counters";
    constexpr core::IVec2 kWindow(540, 1170);
    Game game(data, kWindow);
    game.Frame();
    if (!counters) std::printf("first_frame_ms %.1f\n", MillisecondsSinceProcessStart());
    for (int i = 0; i < 600 && !game.AtHome(); ++i)
        game.Frame();
    game.Frames(150);
    Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
    state.Consumables().Fuel().AddUnlimTime(86400);
    const std::string busiestID = BusiestLevel();
    const fs::path fragments = counterFolder / "ps_invocations";
    for (const auto& chapter : state.Journey().Chapters())
        for (const auto& level : chapter.Levels())
            if (level->Prefab().LevelID == busiestID && game.Launch(*level) >= 0) {
                game.Frames(30);
                const size_t firstCounted = LineCount(fragments);
                const int trianglesBefore = engine::Graphics::Device().Stats().triangles;
                const double cpuBefore = ProcessMicros();
                const auto began = Clock::now();
                const size_t frames = game.Fly(60 * (counters ? 10 : 20)).size();
                const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
                const double cpu = ProcessMicros() - cpuBefore;
                const int triangles = engine::Graphics::Device().Stats().triangles - trianglesBefore;
                if (frames == 0) continue;
                const double n = static_cast<double>(frames);
                if (counters) {
                    const auto [runs, counted] = FragmentRuns(fragments, firstCounted);
                    if (counted > 0)
                        std::printf("battle_fragments_per_pixel %.2f\n",
                                    runs / static_cast<double>(counted) / (kWindow.x * kWindow.y));
                    else
                        std::fprintf(stderr, "game bench: the rasteriser wrote no fragment counts\n");
                    continue;
                }
                std::printf("software_fps %.1f\n", n / seconds);
                std::printf("software_frame_ms %.1f\n", cpu / n / 1000.0);
                std::printf("battle_triangles %.0f\n", static_cast<double>(triangles) / n);
                if (!game.GoHome())
                    std::fprintf(stderr, "game bench: no way home from %s\n", busiestID.c_str());
                std::printf("window_peak_rss_mb %.1f\n", PeakRssMegabytes());
                // The rasteriser keeps compiled code for each program and each draw state.
                const engine::DeviceStats& stats = engine::Graphics::Device().Stats();
                std::printf("software_programs %d\n", stats.programsLinked);
                std::printf("software_draw_states %d\n", stats.drawStates);
            }
    fs::remove_all(data);
    return 0;
}

// A played profile: the first levels won, some with their medals, and stars to show.
void PlayFirstLevels(Tarvok::Progress::GameProgress& state, int count) {
    int played = 0;
    for (const auto& chapter : state.Journey().Chapters())
        for (const auto& level : chapter.Levels()) {
            if (played++ >= count) return;
            Tarvok::Progress::DifficultyProgress& dif =
                level->GetDifficultyProgress(Tarvok::Model::Difficulty::Normal);
            dif.Started();
            dif.Win(nullptr);
            for (int task = 1; task <= played % 5; ++task)
                dif.CompliteTask(static_cast<Tarvok::Progress::TaskID>(task));
        }
}

// The home's map page of a played profile standing idle at 540 x 1170 in a real window on
// the software rasteriser at four threads, as the battle's figures above: the process's
// CPU time per frame of the loop (a frame whose screen stays as it was included), the
// frames per second of wall time and the share of frames presented anew, and per frame
// the draw calls, passes, passes into render textures, passes kept, distinct programs and
// triangles. With `drawAll` every pass is drawn and every frame presented, as before the
// keeping device. With counters, in a process of its own, only the fragment shader runs
// per pixel of a frame.
int HomeSoftware(bool counters, bool drawAll) {
    const fs::path data = SoftwareRunFolder("home", counters);
    const fs::path counterFolder = data / "counters";
    constexpr core::IVec2 kWindow(540, 1170);
    Game game(data, kWindow);
    auto* keeping = dynamic_cast<engine::KeepingRenderDevice*>(&engine::Graphics::Device());
    if (keeping && drawAll) keeping->SetKeeping(false);
    for (int i = 0; i < 600 && !game.AtHome(); ++i)
        game.Frame();
    PlayFirstLevels(Tarvok::Progress::Game::State(), 6);
    // The loading picture fades and the icons of the levels won settle.
    game.Frames(300);
    const std::string prefix = drawAll ? "home_all_" : "home_";
    const fs::path fragments = counterFolder / "ps_invocations";
    const size_t firstCounted = LineCount(fragments);
    const engine::DeviceStats before = engine::Graphics::Device().Stats();
    const engine::KeepingRenderDevice::Counts keptBefore =
        keeping ? keeping->Kept() : engine::KeepingRenderDevice::Counts{};
    const double cpuBefore = ProcessMicros();
    const auto began = Clock::now();
    constexpr int kFrames = 600;
    game.Frames(kFrames);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double cpu = ProcessMicros() - cpuBefore;
    const engine::DeviceStats& after = engine::Graphics::Device().Stats();
    const double n = kFrames;
    if (counters) {
        // The rasteriser writes a line at each presented frame; what a frame left as it
        // was drew nothing, so the sum goes over every frame of the loop.
        const auto [runs, counted] = FragmentRuns(fragments, firstCounted);
        if (counted > 0)
            std::printf("%sfragments_per_pixel %.2f\n", prefix.c_str(), runs / n / (kWindow.x * kWindow.y));
        else
            std::fprintf(stderr, "game bench: the rasteriser wrote no fragment counts\n");
        fs::remove_all(data);
        return 0;
    }
    std::printf("%ssoftware_frame_ms %.1f\n", prefix.c_str(), cpu / n / 1000.0);
    std::printf("%ssoftware_fps %.1f\n", prefix.c_str(), n / seconds);
    std::printf("%speak_rss_mb %.1f\n", prefix.c_str(), PeakRssMegabytes());
    std::printf("%sdraw_calls %.1f\n", prefix.c_str(), (after.drawCalls - before.drawCalls) / n);
    std::printf("%spasses %.2f\n", prefix.c_str(), (after.passes - before.passes) / n);
    std::printf("%striangles %.0f\n", prefix.c_str(), (after.triangles - before.triangles) / n);
    if (keeping) {
        const engine::KeepingRenderDevice::Counts& kept = keeping->Kept();
        std::printf("%stexture_passes %.2f\n", prefix.c_str(),
                    (kept.texturePasses - keptBefore.texturePasses) / n);
        std::printf("%spasses_kept %.2f\n", prefix.c_str(), (kept.passesKept - keptBefore.passesKept) / n);
        std::printf("%sprograms %.2f\n", prefix.c_str(), (kept.framePrograms - keptBefore.framePrograms) / n);
        std::printf("%spresented_share %.3f\n", prefix.c_str(),
                    1.0 - (kept.framesKept - keptBefore.framesKept) / n);
        // The frames drawn in part, and the share of the screen's pixels a frame draws so.
        std::printf("%sin_part_share %.3f\n", prefix.c_str(),
                    (kept.framesInPart - keptBefore.framesInPart) / n);
        std::printf("%sdrawn_screen_share %.3f\n", prefix.c_str(),
                    static_cast<double>(kept.pixelsInPart - keptBefore.pixelsInPart) / n /
                        (kWindow.x * kWindow.y));
    }
    fs::remove_all(data);
    return 0;
}

// Pictures to compare drawing changes by: the first frame, the home, then every level
// of the campaign (or the first `levels` of them) a few seconds into its flight, its
// result screen and the home after it, at 540 x 1170 on the software rasteriser.
int Pictures(const fs::path& folder, int levels) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const fs::path data = fs::temp_directory_path() / ("tarvok-bench-pictures-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(folder);
    Game game(data, core::IVec2(540, 1170));
    game.SavePicture(folder / "first-frame.png");
    for (int i = 0; i < 600 && !game.AtHome(); ++i)
        game.Frame();
    game.Frames(150);
    game.SavePicture(folder / "home.png");
    Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
    state.Consumables().Fuel().AddUnlimTime(86400);
    int flown = 0;
    for (const auto& chapter : state.Journey().Chapters())
        for (const auto& level : chapter.Levels()) {
            if (flown >= levels || game.Launch(*level) < 0) continue;
            ++flown;
            const std::string& id = level->Prefab().LevelID;
            game.Fly(60 * 4);
            game.SavePicture(folder / (id + ".png"));
            game.Fly(60 * 4);
            game.SavePicture(folder / (id + "-later.png"));
            game.GoHome([&] { game.SavePicture(folder / (id + "-result.png")); });
            game.SavePicture(folder / (id + "-home.png"));
        }
    fs::remove_all(data);
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--software") return SoftwareFps(false);
    if (argc > 1 && std::string_view(argv[1]) == "--fragments") return SoftwareFps(true);
    if (argc > 1 && std::string_view(argv[1]) == "--home") return HomeSoftware(false, false);
    if (argc > 1 && std::string_view(argv[1]) == "--home-fragments") return HomeSoftware(true, false);
    if (argc > 1 && std::string_view(argv[1]) == "--home-all") return HomeSoftware(false, true);
    if (argc > 1 && std::string_view(argv[1]) == "--home-all-fragments") return HomeSoftware(true, true);
    if (argc > 2 && std::string_view(argv[1]) == "--pictures")
        return Pictures(argv[2], argc > 3 ? std::atoi(argv[3]) : 1000);
    const fs::path data = fs::temp_directory_path() / ("tarvok-bench-game-" + std::to_string(::getpid()));
    fs::remove_all(data);
    Game game(data);
    // Start-up: every frame until the home takes touches.
    for (int i = 0; i < 600 && !game.AtHome(); ++i)
        game.Frame();
    const double bootMs = MillisecondsSinceProcessStart();
    if (!game.AtHome()) std::fprintf(stderr, "game bench: the home never came\n");
    // The loading picture fades after the home reports ready.
    game.Frames(150);

    std::vector<double> home;
    for (int i = 0; i < 600; ++i)
        home.push_back(game.Frame());

    Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
    state.Consumables().Fuel().AddUnlimTime(7 * 86400);
    std::vector<Tarvok::Progress::JourneyLevelProgress*> levels;
    for (const auto& chapter : state.Journey().Chapters())
        for (const auto& level : chapter.Levels())
            levels.push_back(level.Get());
    const std::string busiestID = BusiestLevel();
    Tarvok::Progress::JourneyLevelProgress* busiest = nullptr;
    for (auto* level : levels)
        if (level->Prefab().LevelID == busiestID) busiest = level;

    double loadMs = -1.0;
    std::vector<double> battle;
    if (busiest) {
        loadMs = game.Launch(*busiest) / 1000.0;
        battle = game.Fly(60 * 120);
        if (!game.GoHome()) std::fprintf(stderr, "game bench: no way home from %s\n", busiestID.c_str());
    } else {
        std::fprintf(stderr, "game bench: no journey level %s\n", busiestID.c_str());
    }

    std::printf("boot_ms %.1f\n", bootMs);
    std::printf("home_frame_us %.1f\n", Percentile(home, 0.99));
    if (loadMs >= 0) std::printf("level_load_ms %.1f\n", loadMs);
    if (loadMs >= 0) std::printf("start_check_ms %.1f\n", game.startCheckMs);
    if (!battle.empty()) {
        std::printf("battle_frame_us %.1f\n", Percentile(battle, 0.99));
        std::printf("battle_worst_frame_us %.1f\n", *std::max_element(battle.begin(), battle.end()));
        std::printf("battle_frames %zu\n", battle.size());
        std::printf("battle_draw_calls %d\n", game.busiestDrawCalls);
    }
    std::fflush(stdout);

    // Rounds of home, battle, home over the campaign's levels; a round that cannot
    // start or come home ends them, and the count is not printed.
    int64_t objectsAfterFirst = 0;
    int rounds = 0;
    for (; rounds < kRounds && !levels.empty(); ++rounds) {
        auto& level = *levels[static_cast<size_t>(rounds) % levels.size()];
        if (game.Launch(level) < 0) {
            std::fprintf(stderr, "game bench: round %d: %s did not start\n", rounds,
                         level.Prefab().LevelID.c_str());
            break;
        }
        game.Fly(60 * 10);
        if (!game.GoHome()) {
            std::fprintf(stderr, "game bench: round %d found no way home\n", rounds);
            break;
        }
        game.Frames(60);
        if (rounds == 0) objectsAfterFirst = core::Object::LiveCount();
    }
    std::printf("peak_rss_mb %.1f\n", PeakRssMegabytes());
    // The first round's level once more, so that both counts are taken with the same
    // level's assets cached: what is left over beyond that stayed behind.
    if (rounds == kRounds && game.Launch(*levels[0]) >= 0) {
        game.Fly(60 * 10);
        if (game.GoHome()) {
            game.Frames(60);
            std::printf("leaked_objects %lld\n",
                        static_cast<long long>(core::Object::LiveCount() - objectsAfterFirst));
        }
    }
    fs::remove_all(data);
    // The software figures in processes of their own: a window and GL of their own.
    for (const char* mode : {"--software", "--fragments", "--home", "--home-fragments"}) {
        std::fflush(stdout);
        char* childArgs[] = {argv[0], const_cast<char*>(mode), nullptr};
        pid_t child = 0;
        if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, childArgs, environ) == 0) {
            int status = 0;
            ::waitpid(child, &status, 0);
        }
    }
    return 0;
}
