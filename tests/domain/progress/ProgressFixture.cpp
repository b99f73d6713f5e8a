/*
 * Gives each test its own application state: a manual clock, a private save folder and the
 * configuration read from the content folder. SetUp prepares these, Load builds a profile on them,
 * Tick and Frame move it on, and the other helpers read the save file or the queue of analytics
 * events. The clock and folder are set for the whole process, so tests cannot run side by side
 * within one.
 */
#include "domain/progress/ProgressFixture.h"

#include "core/json/JsonReader.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/journey/Journay.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "framework/environments/Environment.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"

namespace progress_tests {
namespace {
// The application is started with this environment, which has no GUI and whose stages do nothing.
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

ProgressFixture::ProgressFixture() = default;
ProgressFixture::~ProgressFixture() = default;

void ProgressFixture::SetUp() {
    // The clock and the save folder are set before the application starts, so that its start
    // already works with the test's own.
    Nimbra::Common::Clocks::Use(&clock);
    Nimbra::Common::PersistentData::SetFolder(folder);
    Nimbra::FApplication::InitApplication([] { return core::Make<QuietEnvironment>(); });
    const auto source = Tarvok::Progress::FolderConfigSource(TARVOK_SOURCE_DIR "/content");
    baseSetup = Tarvok::Progress::LoadProgressSetup(source);
    items = baseSetup.items;
    ships = baseSetup.ships;
    journey = baseSetup.journey;
    crates = baseSetup.crates;
}

void ProgressFixture::TearDown() {
    // The profile goes first, while its clock is still in place. The clock is a member of the
    // fixture, so the shared pointer to it must be cleared before the fixture is destroyed.
    profile = nullptr;
    core::ReleaseRemoved();
    Nimbra::Common::Clocks::Use(nullptr);
}

Tarvok::Progress::GameProgress& ProgressFixture::Load() {
    // The old profile is dropped before the new one reads the file, so references into it end
    // here. The fixture's items, ships, journey and presenter override the base setup; other
    // settings must be changed in baseSetup itself.
    profile = nullptr;
    Tarvok::Progress::ProgressSetup setup = baseSetup;
    setup.items = items;
    setup.ships = ships;
    setup.journey = journey;
    setup.presenter = presenter;
    profile = Tarvok::Progress::GameProgress::TryLoadOrCreate(setup, nullptr);
    return *profile;
}

void ProgressFixture::Tick(int seconds) {
    clock.Advance(seconds);
    // One update however many seconds passed: Tick(14400) is a single jump, not 14400 ticks.
    Nimbra::FApplication::Time().Update();
}

int32_t ProgressFixture::Now() const { return Nimbra::FApplication::Time().LocalTime(); }

core::Json ProgressFixture::SavedDocument() const {
    auto read = Nimbra::DataProcess::ProgressReader::ReadFile(folder / "progress.sav");
    EXPECT_EQ(read.state, Nimbra::DataProcess::ReadState::Success);
    return core::ParseJson(
        std::string_view(reinterpret_cast<const char*>(read.rawData.data()), read.rawData.size()));
}

void ProgressFixture::WriteSave(const std::string& document) const {
    Nimbra::DataProcess::ProgressWriter::Write(std::string_view(document), "progress");
}

bool ProgressFixture::SaveExists() const { return std::filesystem::exists(folder / "progress.sav"); }

void ProgressFixture::Frame() { Nimbra::FApplication::UpdateCycle(1.0f / 60); }

// A mark is the queue's length, later used as the first index to look at, so it holds only while
// the queue is not emptied.
size_t ProgressFixture::EventMark() const { return Nimbra::Statistic::MetricsController::Queued().size(); }

std::vector<std::string> ProgressFixture::EventsSince(size_t mark) const {
    std::vector<std::string> names;
    const auto& queued = Nimbra::Statistic::MetricsController::Queued();
    for (size_t i = mark; i < queued.size(); ++i)
        if (auto* custom = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(queued[i].get()))
            names.push_back(custom->Name);
    return names;
}

const Nimbra::Statistic::CustomEvent* ProgressFixture::LastEvent(size_t mark, std::string_view name) const {
    const auto& queued = Nimbra::Statistic::MetricsController::Queued();
    // The search runs to the end, so the last match wins. The queue owns the event behind the
    // returned pointer.
    const Nimbra::Statistic::CustomEvent* found = nullptr;
    for (size_t i = mark; i < queued.size(); ++i)
        if (auto* custom = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(queued[i].get());
            custom && custom->Name == name)
            found = custom;
    return found;
}

} // namespace progress_tests
