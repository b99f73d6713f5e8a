// The profile's serialisation cost: writing the whole document of a profile that
// owns 500 items. Prints "name value" lines (microseconds).
#include "core/Statics.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/TimeClock.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "framework/environments/Environment.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {
using namespace Tarvok::Progress;

constexpr int kItems = 500;
constexpr int kRuns = 200;

// The least an environment must provide: no GUI and empty actions, so the application can be
// initialised without a screen behind it.
class QuietEnvironment : public Nimbra::Environments::Environment {
public:
    std::string TypeName() const override { return "Quiet"; }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};
} // namespace

int main() {
    // Installed as a raw pointer, so the global is cleared at the end of main before this local
    // goes away.
    engine::ManualClock clock;
    Nimbra::Common::Clocks::Use(&clock);
    const auto folder =
        std::filesystem::temp_directory_path() / ("tarvok-bench-progress-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Set before the application and the profile are created, so that persistent data goes to the
    // temporary folder.
    Nimbra::Common::PersistentData::SetFolder(folder);
    Nimbra::FApplication::InitApplication([] { return core::Make<QuietEnvironment>(); });
    {
        ProgressSetup setup = LoadProgressSetup(FolderConfigSource(TARVOK_SOURCE_DIR "/content"));
        core::Ref<GameProgress> profile = GameProgress::TryLoadOrCreate(setup, nullptr);
        const auto& equipment = setup.items->EquipmentsPrefabs();
        // The condition tests the storage size, not i, so items a new profile already holds count
        // towards the 500. Prefabs are reused in turn: with 40 of them, i = 41 builds prefab 1
        // again. The list must not be empty.
        for (int i = 0; static_cast<int>(profile->Inventory().Storage().AllItems().size()) < kItems; ++i) {
            auto item = equipment[static_cast<size_t>(i) % equipment.size()]->BuildItem();
            profile->Inventory().Storage().AddItem(item, "bench");
        }
        // One untimed call first, so that work done only once stays out of the samples.
        std::string document = profile->GetSaveBlob();
        std::vector<double> runs;
        for (int run = 0; run < kRuns; ++run) {
            const auto start = std::chrono::steady_clock::now();
            document = profile->GetSaveBlob();
            // The elapsed time is computed before push_back runs, so growth of the vector is not
            // timed.
            runs.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(runs.begin(), runs.end());
        // The median, taken at index 100 of 200 sorted samples, which a few slow runs barely move.
        std::printf("save_serialise_us %.0f\n", runs[runs.size() / 2]);
    }
    // Runs after the block has dropped the profile, and before its folder is deleted.
    core::ReleaseRemoved();
    std::filesystem::remove_all(folder);
    Nimbra::Common::Clocks::Use(nullptr);
    return 0;
}
