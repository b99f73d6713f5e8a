/*
 * Exercises the parts of a profile outside the economy: progress flags, the rating request, the
 * test group id, level swaps and the sign-in to a cloud service. The usual path is to change the
 * live profile, tick so that it is written, then reload and look at what came back. Some tests
 * instead edit a section of the save file and load that. The level tests and the games client are
 * put into the base setup before Load, because the profile takes them from there.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/metadata/Testing.h"
#include "domain/progress/metadata/TestsCollection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/social/SocialConnector.h"
#include "domain/progress/social/SocialNetworks.h"
#include "domain/simulation/core/StartLevelData.h"
#include "services/cloud/LocalSavedGames.h"
#include "support/LogGuard.h"

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

class MetadataAndSocialTest : public ProgressFixture {
protected:
    // Reads the file on disk, not the live profile, so a change shows only after it has been
    // written.
    core::Json Section(const char* name) { return SavedDocument().Get(name); }
    // Replaces one member of one section and keeps the rest of the document. A save must already
    // exist, and Load should follow without a tick between, since the running profile could write
    // its own state over the edit.
    void Rewrite(const char* section, const char* member, const core::Json& value) {
        core::Json document = SavedDocument();
        core::Json changed = document.Get(section);
        changed.Set(member, value);
        document.Set(section, changed);
        WriteSave(core::WriteJson(document));
    }
};

TEST_F(MetadataAndSocialTest, AFlagSetsItsBitAndLowestObservableAndIsReadBackSilently) {
    Load();
    ProgressFlags& flags = profile->Features().Flags();
    std::vector<ProgressFlagScope> changes;
    flags.OnFlagChanged.Add([&](ProgressFlagChanged& e) { changes.push_back(e.scope); });
    flags.SetFlag(TutorialFlags::FirstStart);
    // The word is a set of bits: FirstStart is 32 and the two fail flags together are 9, so after
    // the reload below the word reads 32 + 9 = 41.
    EXPECT_EQ(flags.TutorialWord(), 32u);
    EXPECT_TRUE(flags.GetFlagData(TutorialFlags::FirstStart).Value());
    EXPECT_EQ(changes, std::vector<ProgressFlagScope>{ProgressFlagScope::Tutorial});
    // Both bits must be set for a combined value.
    const auto failBoth = static_cast<TutorialFlags>(9);
    flags.SetFlag(TutorialFlags::FirstFail);
    EXPECT_FALSE(flags.GetFlag(failBoth));
    flags.SetFlag(TutorialFlags::SecondFail);
    EXPECT_TRUE(flags.GetFlag(failBoth));
    // A value with no bit set names no flag and is refused with an exception.
    EXPECT_THROW(flags.SetFlag(static_cast<TutorialFlags>(0)), std::out_of_range);

    // The tick writes the profile and Load builds a new one from the file. `flags` belongs to the
    // old profile and must not be used after that, so the flags are fetched again.
    profile->MarkAsDirty();
    Tick();
    Load();
    ProgressFlags& loaded = profile->Features().Flags();
    EXPECT_EQ(loaded.TutorialWord(), 41u);
    for (TutorialFlags flag :
         {TutorialFlags::FirstStart, TutorialFlags::FirstFail, TutorialFlags::SecondFail})
        EXPECT_TRUE(loaded.GetFlagData(flag).Value());
    EXPECT_FALSE(loaded.GetFlagData(TutorialFlags::CrateOpened).Value());
}

TEST_F(MetadataAndSocialTest, RateRequestWaitsForTheSecondLevelAndLongerAfterEachLater) {
    Load();
    Tarvok::Game::Rate& rate = profile->Metadata().Rate();
    EXPECT_FALSE(rate.NeedShowRequest()) << "nothing won yet";
    // Index 1 is the second level of the first chapter; winning its first difficulty is enough to
    // make the request due.
    profile->Journey().Chapters()[0].Levels()[1]->Difficuties()[0]->Win(nullptr);
    EXPECT_TRUE(rate.NeedShowRequest());

    // Each wait is one and a half times the one before: 86400, 129600, 194400. Index 4 gives
    // 437400; index 5 would give 656100 and is held at 604800, seven days. Index 40 shows that the
    // limit also holds where the plain product would be far past 32 bits.
    const int32_t delays[] = {86400, 129600, 194400};
    for (int32_t delay : delays) {
        const int32_t before = Now();
        rate.Later();
        EXPECT_EQ(rate.NextRequestTime, before + delay);
        EXPECT_FALSE(rate.NeedShowRequest());
        // Moves the clock to exactly the next request time, which already counts as due.
        Tick(delay);
        EXPECT_TRUE(rate.NeedShowRequest());
    }
    EXPECT_EQ(Tarvok::Game::Rate::GetRequestDelay(4), 437400);
    EXPECT_EQ(Tarvok::Game::Rate::GetRequestDelay(5), 604800);
    EXPECT_EQ(Tarvok::Game::Rate::GetRequestDelay(40), 604800);

    Tick();
    EXPECT_EQ(Section("metadata").Get("rate").Get("skipCount").AsInt(), 3);
    rate.SetRated();
    Tick();
    // Once the player has rated, the record shrinks to this one member and the skip count is no
    // longer written.
    EXPECT_EQ(core::WriteJson(Section("metadata").Get("rate")), R"({"rated":1})");
    Load();
    EXPECT_FALSE(profile->Metadata().Rate().NeedShowRequest());
}

TEST_F(MetadataAndSocialTest, TestingIdsOutsideTheRangeAreDrawnAgainAndPickTheGroup) {
    Load();
    Tick();
    const int drawn = profile->Metadata().Testing().id;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 10);
    struct Case {
        int stored;
        bool kept;
    };
    // 0 and 11 lie just outside the range 1 to 10 and are drawn again. 5 and 6 are the two sides
    // of the group border: 5 is the last id of group A, 6 the first of group B.
    for (const Case c : {Case{0, false}, Case{11, false}, Case{6, true}, Case{5, true}}) {
        core::Json testing = core::Json::NewObject();
        testing.Set("tID", c.stored);
        Rewrite("metadata", "testing", testing);
        Load();
        const Testing& loaded = profile->Metadata().Testing();
        if (c.kept) {
            EXPECT_EQ(loaded.id, c.stored);
            EXPECT_EQ(loaded.Group(), c.stored >= 6 ? TestingGroup::GroupB : TestingGroup::GroupA);
        } else {
            // The new id is random, so only its range can be checked.
            EXPECT_GE(loaded.id, 1) << c.stored;
            EXPECT_LE(loaded.id, 10) << c.stored;
        }
    }
}

TEST_F(MetadataAndSocialTest, LevelTestsSwapTheLevelForTheirGroupOnly) {
    // Both definitions are for group 1 and run in order on the same event. Id 6 belongs to that
    // group, so a becomes b and then b becomes c; id 2 does not, and the level stays a.
    baseSetup.tests = TestsCollection::FromJson(core::ParseJson(R"({"tests": [{"kind": "levels", "levels": [
            {"group": 1, "original": "a", "test": "b"}, {"group": 1, "original": "b", "test": "c"}]}]})"),
                                                "TestsCollection");
    for (const int id : {6, 2}) {
        Load();
        // Rewrite edits an existing file, so the profile is saved first.
        Tick();
        core::Json testing = core::Json::NewObject();
        testing.Set("tID", id);
        Rewrite("metadata", "testing", testing);
        Load();
        Tarvok::Battle::Core::OnLevelLoadEvent event("a");
        profile->EventBus().RaiseImmediately(event);
        EXPECT_EQ(event.LevelID, id == 6 ? "c" : "a") << "each definition sees the id the earlier left";
    }
    EXPECT_THROW(TestsCollection::FromJson(core::ParseJson(R"({"tests": [{"kind": "colours"}]})"), "T"),
                 ConfigError);
}

TEST_F(MetadataAndSocialTest, ASignInConnectsAndAfterARestartConnectsAgainWhileTheServiceHoldsIt) {
    // The test holds the client itself and shares it through the setup, so its sign-in outlives
    // each reload of the profile.
    auto games = core::Make<Nimbra::CloudSave::LocalSavedGames>(folder / "cloud", "Desk");
    baseSetup.gamesClient = games;
    Load();
    SocialConnector& connector = *profile->Social().Connectors().at(0);
    EXPECT_EQ(connector.State().Value(), ConnectorState::NotBinded);
    connector.Login();
    EXPECT_EQ(connector.State().Value(), ConnectorState::NotBinded) << "the answer comes later";
    Frame();
    EXPECT_EQ(connector.State().Value(), ConnectorState::Connected);
    EXPECT_TRUE(games->IsSignedIn());
    Tick();
    EXPECT_EQ(core::WriteJson(Section("social")), R"({"cntr":[{"uid":"local.Desk","nid":1}]})");

    // The service keeps the sign-in across a restart, and the cloud copy goes on, so
    // the remembered account is connected again.
    Load();
    SocialConnector& reloaded = *profile->Social().Connectors().at(0);
    EXPECT_EQ(reloaded.State().Value(), ConnectorState::Connected);
    EXPECT_EQ(reloaded.UserID(), "local.Desk");

    // Signed out at the service, the account is only remembered.
    games->SignOut();
    Load();
    EXPECT_EQ(profile->Social().Connectors().at(0)->State().Value(), ConnectorState::Binded);

    // A connector id beyond the table is damage: with no backup that connector stays
    // unknown, and nothing else is lost.
    core::Json bad = core::ParseJson(R"([{"uid":"x","nid":40}])");
    Rewrite("social", "cntr", bad);
    // With a backup present the load could take the connector from there, and the damaged record
    // would not be put to the test.
    std::filesystem::remove(folder / "progress.back");
    const testing_support::ExpectLog kept(core::LogLevel::Warning, "kept as progress.damaged");
    const testing_support::ExpectLog aside(core::LogLevel::Warning, "did not read whole");
    Load();
    EXPECT_EQ(profile->Social().Connectors().at(0)->State().Value(), ConnectorState::NotBinded);
}

} // namespace
} // namespace progress_tests
