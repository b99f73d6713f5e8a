#pragma once
// Gameplay tests for the two testing groups, configured in "config/TestsCollection".
// The one kind the game has swaps a level for another in one group:
//   {"tests": [{"kind": "levels", "levels": [{"group": 1, "original": "company_1_03",
//                                             "test": "company_1_03b"}]}]}
// with group 0 for ids 1 to 5 and 1 for ids 6 to 10.
#include "core/Object.h"
#include "core/Ref.h"
#include "domain/progress/root/ConfigFile.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::Core {
class OnLevelLoadEvent;
}

namespace Tarvok::Progress {

class GameProgress;

enum class TestingGroup : int { GroupA = 0, GroupB = 1 };

// A running test; what it holds depends on its kind.
class GameplayTest : public core::Object {};

class GameplayTestPrefab : public core::Object {
public:
    virtual core::Ref<GameplayTest> Build(GameProgress& progress) const = 0;
};

struct LevelsTestDefinition {
    Progress::TestingGroup TestingGroup = Progress::TestingGroup::GroupA;
    std::string OriginalLevelID;
    std::string TestLevelID;
};

class LevelsTestPrefab : public GameplayTestPrefab {
public:
    explicit LevelsTestPrefab(std::vector<LevelsTestDefinition> levels)
        : levels_(std::move(levels)) {}
    core::Ref<GameplayTest> Build(GameProgress& progress) const override;
    const std::vector<LevelsTestDefinition>& Levels() const { return levels_; }

private:
    std::vector<LevelsTestDefinition> levels_;
};

// Replaces a level being loaded by its test level for players of the definition's
// group. Every definition is compared in turn, with the id as the earlier ones left it.
// It lives as long as the profile whose bus it listens on.
class LevelsTest : public GameplayTest {
public:
    LevelsTest(GameProgress& progress, core::Ref<const LevelsTestPrefab> prefab);
    void OnLevelLoad(Battle::Core::OnLevelLoadEvent& event);

private:
    GameProgress& progress_;
    core::Ref<const LevelsTestPrefab> testPrefab_;
};

class TestsCollection : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/TestsCollection";

    static core::Ref<TestsCollection> Load(const ConfigSource& source);
    // Throws with the file and the place on a test it cannot read.
    static core::Ref<TestsCollection> FromJson(const core::Json& root, std::string_view file);

    const std::vector<core::Ref<GameplayTestPrefab>>& Tests() const { return tests_; }

private:
    std::vector<core::Ref<GameplayTestPrefab>> tests_;
};

} // namespace Tarvok::Progress
