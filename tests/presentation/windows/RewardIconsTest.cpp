// Rewards shown as compact and extended slots: the kind the factories pick, the
// counts and crate names they show, the tier stars, and the unknown kind's fallback.
#include "presentation/windows/support/WindowsFixture.h"

#include "core/json/JsonReader.h"
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/root/ConfigFile.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "support/LogGuard.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::Common;
using namespace Tarvok::Progress;

// Each test turns a JSON snippet into a reward, passes it to the compact or extended factory and
// checks the slot that comes back. Read builds the reward from the profile's items, ships and
// crates, Shown attaches the slot to the root and runs a frame, and Info reads the slot's label as
// plain text. Slots stay under the root once shown, one on top of another, which is fine as long
// as tests here neither tap nor draw them.
class RewardIcons : public WindowsFixture {
protected:
    // A reward of the configuration's template form.
    core::Ref<Reward> Read(const char* json) {
        // Only the finished reward leaves this function. The context is a local holding pointers
        // into the profile, so it must not be kept beyond the call.
        const RewardPrefabContext context{Profile().Items(), &Profile().Ships(), &Profile().CratesData()};
        return ReadRewardPrefab(ConfigNode("test", "reward", core::ParseJson(json)), context)->CreateReward();
    }
    template <class T>
    core::Ref<T> Shown(core::Ref<T> icon) {
        icon->Top(200.0f).Center(0.0f).AppendToRoot();
        Frame();
        return icon;
    }
    // A slot with no info label reads as an empty string, so a comparison fails cleanly instead of
    // following null. A test that must tell a missing label from an empty one asks infoLabel()
    // itself.
    static std::string Info(const ItemSlot& slot) { return slot.infoLabel() ? slot.infoLabel()->text() : ""; }
};

TEST_F(RewardIcons, AmountsShowTheirRangeOrOneNumberInBothForms) {
    struct Case {
        const char* json;
        const char* text;
    };
    // The bounds 5 and 6 leave just 5, so no dash is drawn, and the reversed bounds 10 and 5 show
    // the minimum, 10.
    for (const Case& c : {Case{R"({"type":1,"resource":9,"min":5,"max":5})", "5"},
                          // The upper bound is never drawn: the range ends below it.
                          Case{R"({"type":1,"resource":9,"min":5,"max":10})", "5-9"},
                          Case{R"({"type":1,"resource":9,"min":5,"max":6})", "5"},
                          Case{R"({"type":1,"resource":9,"min":10,"max":5})", "10"},
                          Case{R"({"type":5,"min":12,"max":12})", "12"}}) {
        auto compact = Shown(RewardIconCompact::Create(Read(c.json), 0.93f));
        auto extended = Shown(RewardIconExtended::Create(Read(c.json), 1.0f));
        EXPECT_EQ(Info(*compact), c.text) << c.json;
        EXPECT_EQ(Info(*extended), c.text) << c.json;
        EXPECT_FLOAT_EQ(compact->width().value, 0.93f * 275.0f);
        EXPECT_FLOAT_EQ(extended->height().value, 332.0f);
    }
    // The text looks alike for all amounts, so the cast is what proves that type 5 gets the gold
    // slot.
    EXPECT_NE(dynamic_cast<RewardIconCompact_Gold*>(
                  RewardIconCompact::Create(Read(R"({"type":5,"min":1,"max":1})"), 1.0f).Get()),
              nullptr);
}

TEST_F(RewardIcons, ACompactCrateNamesItselfWithItsCountInFrontOfSeveral) {
    auto one = Shown(RewardIconCompact::Create(Read(R"({"type":6,"rarity":1,"crate":501,"count":1})"), 1.0f));
    auto three =
        Shown(RewardIconCompact::Create(Read(R"({"type":6,"rarity":1,"crate":501,"count":3})"), 1.0f));
    ASSERT_NE(dynamic_cast<RewardIconCompact_Crate*>(one.Get()), nullptr);
    const std::string name = Info(*one);
    // The expected text below is built from this same name, so an empty or undefined one would
    // match there unnoticed.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find("#UNDEF#"), std::string::npos);
    EXPECT_EQ(Info(*three), "x3\n" + name);
    dynamic_cast<RewardIconCompact_Crate&>(*three).HideTitle();
    EXPECT_FALSE(three->infoLabel()->bVisible());
    auto extended =
        Shown(RewardIconExtended::Create(Read(R"({"type":6,"rarity":1,"crate":501,"count":3})"), 1.0f));
    // The extended form gives the bare count, without the x or the name.
    EXPECT_EQ(Info(*extended), "3");
}

TEST_F(RewardIcons, EquipmentShowsItsTierAndAnUnknownKindFallsBackAtScaleOne) {
    auto gun = Shown(RewardIconExtended::Create(Read(R"({"type":2,"item":40,"tier":3})"), 0.85f));
    ASSERT_NE(dynamic_cast<RewardIconExtended_Equipment*>(gun.Get()), nullptr);
    auto* stars = gun->GetChild<Tarvok::GUI::Helpers::TireStars>(false);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->starCount(), 3);
    EXPECT_FLOAT_EQ(gun->TitleLabel().left().value, 10.0f) << "the title leaves the right to the stars";

    const char* fuel = R"({"type":9,"duration":7200})";
    auto compact = Shown(RewardIconCompact::Create(Read(fuel), 0.5f));
    EXPECT_NE(dynamic_cast<RewardIconCompact_Default*>(compact.Get()), nullptr);
    EXPECT_EQ(compact->infoLabel(), nullptr) << "the picture alone";
    // Declared after the compact slot is made, so the expected error belongs to the extended
    // factory alone.
    testing_support::ExpectLog unknown{core::LogLevel::Error, "Unknown reward"};
    auto extended = Shown(RewardIconExtended::Create(Read(fuel), 0.5f));
    EXPECT_NE(dynamic_cast<RewardIconExtended_Default*>(extended.Get()), nullptr);
    // The 0.5 asked for is ignored by the fallback.
    EXPECT_FLOAT_EQ(extended->SlotScale(), 1.0f);
}

} // namespace
} // namespace windows_test
