#pragma once
// A profile on a manual clock with its save folder of its own and the shipped item
// configuration: tick, reload and read the document as the game would.
#include "core/Object.h"
#include "core/json/Json.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/TimeClock.h"
#include "framework/statistic/MetricsEvents.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace progress_tests {

class ProgressFixture : public testing::Test {
protected:
    // Out of line, where the configurations' classes are whole.
    ProgressFixture();
    ~ProgressFixture() override;

    void SetUp() override;
    void TearDown() override;

    // A new profile, or the one saved in the folder.
    Tarvok::Progress::GameProgress& Load();
    // Moves the clock on and raises the one-second tick.
    void Tick(int seconds = 1);
    int32_t Now() const;
    // The document of the save file as it stands on disk.
    core::Json SavedDocument() const;
    void WriteSave(const std::string& document) const;
    bool SaveExists() const;
    // One frame of the application: its queues run.
    void Frame();
    // The names of the analytics events queued since the mark.
    size_t EventMark() const;
    std::vector<std::string> EventsSince(size_t mark) const;
    // The custom event of that name queued last since the mark, or none.
    const Nimbra::Statistic::CustomEvent* LastEvent(size_t mark, std::string_view name) const;

    engine::ManualClock clock;
    testing_support::TempFolder temp{"progress"};
    std::filesystem::path folder = temp.Path();
    // Every shipped configuration asset.
    Tarvok::Progress::ProgressSetup baseSetup;
    core::Ref<Tarvok::Progress::ItemRegistry> items;
    core::Ref<Tarvok::Progress::ShipCollectionPrefab> ships;
    core::Ref<Tarvok::Progress::JourneyStructure> journey;
    core::Ref<Tarvok::Progress::ChestsCollectionPrefab> crates;
    std::shared_ptr<Tarvok::Progress::IProgressPresenter> presenter;
    core::Ref<Tarvok::Progress::GameProgress> profile;
};

} // namespace progress_tests
