#pragma once
// Runs a battle headless for tests: fixture files, a fixed tick source, a manual
// step clock, one in-process socket and a consumer that applies each bundle the way
// the view does and counts what it has seen.
#include "domain/model/Reward.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/core/TextResources.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace battle_test {

using namespace Tarvok::Battle;

// The fixture folder, with extra texts that override or add files.
class TestResources : public Core::TextResources {
public:
    TestResources();
    std::optional<std::string> Load(std::string_view path) const override;
    std::map<std::string, std::string, std::less<>> extra;

private:
    Core::FolderTextResources folder_;
};

// A reward that only keeps the JSON it was made from.
class TestReward : public Tarvok::Model::Reward {
public:
    explicit TestReward(core::Json data)
        : Data(std::move(data)) {}
    bool IsStackable(const Tarvok::Model::Reward&) const override { return false; }
    void StackWith(const Tarvok::Model::Reward&) override {}
    core::Json Data;
};

class TestRewardFactory : public Tarvok::Model::IRewardFactory {
public:
    core::Ref<Tarvok::Model::Reward> Create(const core::Json& data) override {
        return core::Make<TestReward>(data);
    }
};

Core::PlayerDefinition_New DefaultPlayer(float attackKoef = 1.0f, int32_t hitPoints = 100, double atime = 0.2,
                                         double damage = 10.0);

class Battle {
public:
    // startTicks, when given, stands in the start record for the ticks it took.
    explicit Battle(const std::string& levelID, Core::PlayerDefinition_New player = DefaultPlayer(),
                    TestResources* resources = nullptr, std::optional<int32_t> startTicks = {});
    ~Battle();

    // Advances the manual clock by ms and runs one frame as the battle screen does.
    int Frame(int64_t ms);
    // Frames of 16 ms until the predicate holds or the level time passes limitSeconds.
    template <class Pred>
    bool RunUntil(Pred pred, float limitSeconds = 60.0f) {
        while (!pred()) {
            if (level->CurrentTime > limitSeconds) return false;
            Frame(16);
        }
        return true;
    }
    void Touch() { connection->Controll.StartNewTarget(); }

    TestResources ownResources;
    TestRewardFactory rewards;
    TestResources* resources;
    std::unique_ptr<Core::StartLevelData> start;
    BackEnd::DirectPlayerSocket socket;
    std::unique_ptr<BackEnd::DirectLevelConnection> connection;
    core::Ref<BackEnd::LevelBackend> level;

    // What the consumer applied.
    int32_t lastApplied = 0;
    std::multiset<std::tuple<int, int, int>> seenActivations;
    int duplicateRecords = 0;
    std::vector<Core::ShotAdded> shotsAdded;
    std::vector<Core::ComponentEvent> events;

private:
    void Apply(const Core::UpdateData& data);
    int64_t clockMs_ = 0;
};

} // namespace battle_test
