/*
 * Turns the tests configuration into prefabs and runs the level swap they describe. Each prefab
 * builds a test for one profile, which registers on that profile's event bus and rewrites the
 * level id when a load event names a level under test.
 */
#include "domain/progress/metadata/TestsCollection.h"

#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/core/StartLevelData.h"

namespace Tarvok::Progress {

core::Ref<GameplayTest> LevelsTestPrefab::Build(GameProgress& progress) const {
    // The test holds a reference to its prefab, which keeps the definitions alive for as long as
    // it listens.
    return core::Make<LevelsTest>(progress, core::Ref<const LevelsTestPrefab>(this));
}

LevelsTest::LevelsTest(GameProgress& progress, core::Ref<const LevelsTestPrefab> prefab)
    : progress_(progress)
    , testPrefab_(std::move(prefab)) {
    progress_.EventBus().RegisterHandler<Battle::Core::OnLevelLoadEvent>({this, &LevelsTest::OnLevelLoad}, 0);
}

void LevelsTest::OnLevelLoad(Battle::Core::OnLevelLoadEvent& event) {
    // Read at each load because the id is not yet known when the test is constructed.
    const TestingGroup group = progress_.Metadata().Testing().Group();
    // With a swapped for b and then b for c in one group, loading a ends at c; listed the other
    // way round, it ends at b.
    for (const LevelsTestDefinition& definition : testPrefab_->Levels())
        if (definition.OriginalLevelID == event.LevelID && definition.TestingGroup == group)
            event.OverrideLevelID(definition.TestLevelID);
}

core::Ref<TestsCollection> TestsCollection::Load(const ConfigSource& source) {
    return FromJson(LoadConfig(source, kConfigPath), kConfigPath);
}

core::Ref<TestsCollection> TestsCollection::FromJson(const core::Json& root, std::string_view file) {
    auto collection = core::Make<TestsCollection>();
    const ConfigNode node(std::string(file), "", root);
    // A configuration without tests is valid and gives an empty collection.
    if (!node.Has("tests")) return collection;
    for (const ConfigNode& test : node.Array("tests")) {
        const std::string kind = test.String("kind");
        if (kind != "levels") test.Fail("kind", "unknown test kind \"" + kind + "\"");
        std::vector<LevelsTestDefinition> levels;
        for (const ConfigNode& level : test.Array("levels")) {
            const int group = level.Int("group");
            // Checked before the cast, so that only the two declared groups reach the enum.
            if (group != 0 && group != 1) level.Fail("group", "must be 0 or 1");
            levels.push_back(
                {static_cast<TestingGroup>(group), level.String("original"), level.String("test")});
        }
        collection->tests_.push_back(core::Make<LevelsTestPrefab>(std::move(levels)));
    }
    return collection;
}

} // namespace Tarvok::Progress
