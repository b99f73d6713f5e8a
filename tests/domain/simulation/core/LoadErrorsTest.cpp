/*
 * Builds small levels and entity templates as JSON text, loads them through Battle and checks how
 * loading reports what is wrong with them. The texts are put together by Join and LevelWith and
 * handed over in TestResources under the paths the loader asks for. Most defects must end in a
 * Core::LoadError, while an empty win reward is only logged.
 */
#include "domain/simulation/BattleHarness.h"

#include "domain/simulation/core/LoadError.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

// This fragment and kRewards both end in a comma, because LevelWith places them straight before
// the next key.
constexpr const char* kLevelHead = R"("head":{"difficulties":[1,2,3,4],"starsMultypler":1},)";
constexpr const char* kRewards = R"("Rewards":{"randomData":{},"winReward":{"easy":[{"type":1}]}},)";

// Takes views so that literals and strings mix in one call without copies. The views need to live
// only until the call returns, and text is appended by length, so no terminator is required.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view p : parts)
        text.append(p.data(), p.size());
    return text;
}

// A caller's own rewards text needs the trailing comma too. Entities are comma-separated objects
// without the brackets; empty text gives "entities":[].
std::string LevelWith(const std::string& entities, const char* rewards = kRewards) {
    return Join({"{", kLevelHead, rewards, R"("entities":[)", entities, "]}"});
}

TEST(LoadErrors, BadLevelsAndTemplatesFailWithTheirMessage) {
    struct Case {
        const char* name;
        std::string level;
        std::string templateText;
        const char* message;
    };
    const Case cases[] = {
        {"missing template", LevelWith(R"({"object":"nothing","iid":1,"modif":{"modif":[]}})"), "",
         "unknown prefab nothing"},
        {"unknown type", LevelWith(R"({"object":"t","iid":1,"modif":{"modif":[]}})"),
         R"({"head":{},"root":{"comp":[{"_type":700}]}})", "Unknown component BoosterEffect"},
        {"no rewards", Join({"{", kLevelHead, R"("entities":[]})"}), "", "Rewards not configured"},
        {"no activation point", LevelWith(R"({"object":"t","iid":1,"aAct":1,"modif":{"modif":[]}})"),
         R"({"head":{},"root":{"comp":[]}})", "missing key 'aPoint'"},
        {"no comp", LevelWith(R"({"object":"t","iid":1,"modif":{"modif":[]}})"), R"({"head":{},"root":{}})",
         "missing key 'comp'"},
        {"no modif", LevelWith(R"({"object":"t","iid":1})"), R"({"head":{},"root":{"comp":[]}})",
         "missing key 'modif'"},
        {"duplicate id",
         LevelWith(
             R"({"object":"t","iid":4,"modif":{"modif":[]}},{"object":"t","iid":4,"modif":{"modif":[]}})"),
         R"({"head":{},"root":{"comp":[]}})", "duplicate instance id 4"},
        {"bad collider", LevelWith(R"({"object":"t","iid":1,"modif":{"modif":[]}})"),
         R"({"head":{},"root":{"colliders":[{"type":3}],"comp":[]}})", "Unknon collider type Poly"},
        {"unknown command", LevelWith(R"({"object":"t","iid":1,"modif":{"modif":[]}})"),
         R"({"head":{},"root":{"comp":[{"_type":305,"cmd":{"lst":[{"bid":2}]}}]}})",
         "UnknownCommandeffect_ShakeCameraCustom"},
        {"whole number out of range",
         LevelWith(R"({"object":"t","iid":1,"uIDobj":1e96,"modif":{"modif":[]}})"),
         R"({"head":{},"root":{"comp":[]}})", "1e+96 is out of range for a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestResources resources;
        resources.extra["data/levels/bad"] = c.level;
        // Without a template text nothing is registered, which suits the cases that name an absent
        // template or have no entities.
        if (!c.templateText.empty()) resources.extra["data/entities/t"] = c.templateText;
        try {
            Battle battle("bad", DefaultPlayer(), &resources);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "the level loaded";
        } catch (const Core::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // The level path must be in the message even when the defect sits in the template, so
            // that the failing level can be found.
            EXPECT_NE(std::string(e.what()).find("data/levels/bad"), std::string::npos) << e.what();
        }
    }
}

TEST(LoadErrors, MissingWinRewardIsLoggedAndTheLevelStillLoads) {
    TestResources resources;
    // The winReward object is present but has no entries. That is milder than leaving out Rewards
    // altogether, which fails the load in the table above.
    resources.extra["data/levels/nowin"] = LevelWith("", R"("Rewards":{"randomData":{},"winReward":{}},)");
    // Has to exist before the Battle, since the error is logged during construction.
    testing_support::ExpectLog log(core::LogLevel::Error, "Win reward missed");
    Battle battle("nowin", DefaultPlayer(), &resources);
    EXPECT_EQ(battle.level->BossReward(), nullptr);
}

TEST(LoadErrors, AMissingLevelFileFailsTheBuild) {
    testing_support::ExpectLog log(core::LogLevel::Error, "level file not found");
    // A missing file is both logged and thrown, so the log expectation above is needed as well.
    EXPECT_THROW(Battle("nowhere"), Core::LoadError);
}

} // namespace
} // namespace battle_test
