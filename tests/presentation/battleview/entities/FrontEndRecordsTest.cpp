/*
 * Feeds the front end scripted records and checks what they do to the entities, parts and
 * component views in the scene. The fixture starts a level holding one probe entity with id 4. A
 * test then pushes records into the connection's lists and calls UpdateAt, which sets the snapshot
 * frame, updates the front end and runs a scene frame. The lists are not emptied between updates,
 * so the frame stored in a record has to decide whether it still applies. Snapshot values such as
 * stars and chain length go the same way through the connection.
 */
#include "presentation/battleview/ProbeViews.h"
#include "presentation/battleview/ScriptedConnection.h"
#include "presentation/battleview/ViewHarness.h"

#include "core/json/JsonReader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/entities/EntityData.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/PlayerProgresView.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

using FrontEnd::EntityView;
using FrontEnd::LevelFrontEnd;

class Records : public testing::Test {
protected:
    ViewContent content;
    ScriptedConnection connection;
    std::unique_ptr<Core::StartLevelData> start;
    // Created from the start data and the connection, so it is declared after both and released
    // before them in TearDown.
    core::Ref<LevelFrontEnd> front;

    void SetUp() override {
        start = std::make_unique<Core::StartLevelData>("scripted", "music", Tarvok::Model::Difficulty::Normal,
                                                       0, std::vector<Core::PlayerDefinition_New>{});
        // The configuration has to be in place before the front end is created, since the probe
        // entity comes from it.
        start->SetConfig(core::ParseJson(
            R"({"head":{}, "entities":[{"object":"probe","iid":4,"pos":"1;100;20","rot":"0;90;0"}]})"));
        front = LevelFrontEnd::Create(*start, connection);
        front->Start();
    }
    void TearDown() override {
        // One test removes the front end itself, so Remove is called twice there and has to accept
        // that.
        front->Remove();
        front.Reset();
    }
    // One front-end update at the frame, then the scene's frame end.
    void UpdateAt(int32_t frame) {
        connection.data.Snapshot.Frame = frame;
        front->Update();
        engine::SceneManager::Get().RunFrame({0.016f, 0.0, 1});
    }
    // Counts by prefab and not by id, because a lookup by id would still return one entity if a
    // record had been applied twice.
    int CountEntities(const std::string& prefab) const {
        int count = 0;
        for (const auto& e : front->Entities())
            count += e->PrefabID() == prefab ? 1 : 0;
        return count;
    }
};

TEST_F(Records, EachRecordIsAppliedOnceInsideItsFrameWindow) {
    // The last number is the record's frame. An update at 12 takes this one, while the next two,
    // with frames 14 and 0, must leave no entity behind.
    connection.added.push_back({"enemy", 9, 0, 0, 12});
    connection.added.push_back({"finish", 10, 0, 0, 14});
    connection.added.push_back({"agent", 11, 0, 0, 0});
    connection.activated.push_back({9, 12});
    connection.transforms.push_back({9, 1, 12, {3.0f, 4.0f, 5.0f}, {1, 0, 0, 0}});

    UpdateAt(12);
    EXPECT_EQ(CountEntities("enemy"), 1);
    EXPECT_EQ(CountEntities("finish"), 0); // a later frame waits
    EXPECT_EQ(CountEntities("agent"), 0);  // frame 0 never applies
    EntityView* enemy = front->GetEntity(9);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->RootObject()->ActiveSelf());
    // Transforms apply to an entity added in the same update.
    EXPECT_EQ(enemy->GetPartObjectByPUID(1)->LocalPosition(), core::Vec3(3, 4, 5));

    // The lists still hold frame 12 records: nothing is applied twice.
    enemy->GetPartObjectByPUID(1)->SetLocalPosition({0, 0, 0});
    UpdateAt(14);
    EXPECT_EQ(CountEntities("enemy"), 1);
    EXPECT_EQ(CountEntities("finish"), 1);
    EXPECT_EQ(CountEntities("agent"), 0);
    // The frame 12 transform is still in the list and is written again, which undoes the zero
    // position set above. Writing a transform twice is harmless, whereas a repeated add would
    // duplicate the entity.
    EXPECT_EQ(enemy->GetPartObjectByPUID(1)->LocalPosition(), core::Vec3(3, 4, 5)); // transforms always
    EXPECT_EQ(front->FullyProcessedFrame(), 14);

    // The activation of frame 12 is still listed too. If it were applied again after this record,
    // the enemy would show once more.
    connection.deactivated.push_back({9, 15});
    UpdateAt(15);
    EXPECT_FALSE(enemy->RootObject()->ActiveSelf());

    // Far into a long battle, past what 16 bits count, records still apply once.
    connection.activated.push_back({9, 70000});
    // One frame short of the record, so the enemy stays hidden. In 16 bits 70000 would read as
    // 4464, which is out of order with the frames handled so far.
    UpdateAt(69999);
    EXPECT_FALSE(enemy->RootObject()->ActiveSelf());
    // The update jumps over frame 70000 itself, so a record must apply when its frame lies
    // anywhere between two updates, not just on an exact match.
    UpdateAt(70001);
    EXPECT_TRUE(enemy->RootObject()->ActiveSelf());
}

TEST_F(Records, PartsResolveByTheIdAtTheStartOfTheirNames) {
    struct Case {
        std::string_view name;
        int id;
    };
    // The id is an optional minus sign and the digits after it, ending at the first other
    // character or at the end of the name: "-2#x" gives -2 and "12" gives 12.
    for (const Case& c : {Case{"3#turret", 3}, Case{"12", 12}, Case{"-2#x", -2}, Case{"7#", 7}}) {
        EXPECT_EQ(EntityView::ParsePartId(c.name), c.id) << c.name;
    }
    // A very long name wraps instead of overflowing.
    (void)EntityView::ParsePartId(std::string(40, '9'));

    connection.added.push_back({"enemy", 9, 0, 0, 1});
    UpdateAt(1);
    EntityView* enemy = front->GetEntity(9);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetPartObjectByPUID(2)->Name(), "2#gun"); // first in depth-first order
    // Id 0 stands for the entity's root object, and an id that no part carries gives null.
    EXPECT_EQ(enemy->GetPartObjectByPUID(0), enemy->RootObject());
    EXPECT_EQ(enemy->GetPartObjectByPUID(5), nullptr);
    ASSERT_NE(enemy->Data(), nullptr);
    EXPECT_TRUE(enemy->Data()->CheckFlag(FrontEnd::EntityFlags::Boss));
    EXPECT_TRUE(enemy->Data()->CheckFlag(FrontEnd::EntityFlags::Air));
    EXPECT_FALSE(enemy->Data()->CheckFlag(FrontEnd::EntityFlags::Land));
    // Asking for None gives false even though this entity has flags set.
    EXPECT_FALSE(enemy->Data()->CheckFlag(FrontEnd::EntityFlags::None));

    // Records that name a destroyed part find nothing and do nothing.
    engine::Destroy(*enemy->GetPartObjectByPUID(1));
    // A scene frame runs before the lookup, so the check sees the hierarchy after the destruction
    // has been carried through.
    engine::SceneManager::Get().RunFrame({0.016f, 0.0, 2});
    EXPECT_EQ(enemy->GetPartObjectByPUID(2), nullptr); // 2#gun went with its parent
    connection.transforms.push_back({9, 2, 2, {1, 1, 1}, {1, 0, 0, 0}});
    // Asks for a view with id 7 on the destroyed part. Had it been created anywhere on the entity,
    // the lookup below would find it.
    connection.componentsAdded.push_back({9, 1, 7, ProbeView::kComponentType, {}, 2});
    UpdateAt(2);
    EXPECT_EQ(enemy->GetComponentView(7), nullptr);
}

TEST_F(Records, LevelEntitiesStartAtTheirPlaceAndViewsGetTheirEvents) {
    EntityView* probe = front->GetEntity(4);
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->RootObject()->ActiveSelf()); // hidden until activated
    EXPECT_EQ(probe->RootObject()->LocalPosition(), core::Vec3(1, 100, 20));
    // The rotation text is read as angles in degrees, with y as the middle number.
    EXPECT_NEAR(probe->RootObject()->LocalEulerAngles().y, 90.0f, 1e-3f);

    auto* hull = probe->GetComponentView<ProbeView>(4);
    auto* turret = probe->GetComponentView<ProbeView>(5);
    ASSERT_TRUE(hull && turret);
    EXPECT_EQ(probe->GetComponentView<ProbeView>(6), nullptr); // the first view with id 6 is another type
    EXPECT_NE(probe->GetComponentView<OtherProbeView>(6), nullptr);
    // Switched off first, so that the enabling action below has a visible effect.
    hull->SetEnabled(false);

    // With 0 in the fourth field the third one is an action: 1 enables the hull, and 0 reaches the
    // turret as "simple". With 7 there, the third field holds packed data, which the turret reads
    // back as 12.
    connection.actions.push_back({4, 4, 1, 0, {}, 3});
    connection.actions.push_back({4, 5, 0, 0, {}, 3});
    connection.actions.push_back(
        {4, 5, Core::ComponentEvent::PackData(12, Core::ComponentEvent::PackedData::CustomInt), 7, {}, 3});
    connection.actions.push_back({4, 99, 0, 0, {}, 3}); // no such view
    connection.actions.push_back({77, 5, 0, 0, {}, 3}); // no such entity
    UpdateAt(3);
    EXPECT_TRUE(hull->Enabled());
    // Comparing the whole list fixes the order as well: preparation comes first, then the events
    // as they were pushed, each of them once.
    EXPECT_EQ(turret->calls, (std::vector<std::string>{"prepire", "simple", "event 12"}));
}

TEST_F(Records, AViewAddedAtRunTimeIsPreparedBeforeItGetsItsPartId) {
    connection.componentsAdded.push_back({4, 1, 21, ProbeView::kComponentType, {}, 5});
    connection.componentsAdded.push_back({4, 1, 22, 302, {}, 5}); // a type without a view class
    UpdateAt(5);
    EntityView* probe = front->GetEntity(4);
    auto* added = probe->GetComponentView<ProbeView>(21);
    ASSERT_NE(added, nullptr);
    // The view saw id 0 while it was being prepared, yet it is found under 21 afterwards, so the
    // id is assigned between the two. Code that runs during preparation cannot rely on it.
    EXPECT_EQ(added->lastPuidAtPrepire, 0);
    EXPECT_EQ(&added->Owner(), probe->GetPartObjectByPUID(1));
    EXPECT_EQ(added->EntityOwner(), probe);
    EXPECT_EQ(probe->GetComponentView(22), nullptr);

    connection.componentsRemoved.push_back({4, 1, 21, 6});
    UpdateAt(6);
    EXPECT_EQ(probe->GetComponentView(21), nullptr);
}

TEST_F(Records, TheProgressViewFollowsSnapshotsAndDoublesStarsOnce) {
    auto& progress = front->PlayerProgress();
    struct Case {
        int chain, tier, inTier;
    };
    // A tier spans ten links, so 37 gives tier 3 with 7 inside it. From 80 on the tier stays at 8
    // with a full 10, and the last case shows that both values also fall again.
    for (const Case& c : {Case{0, 0, 0}, Case{37, 3, 7}, Case{80, 8, 10}, Case{95, 8, 10}, Case{79, 7, 9}}) {
        connection.data.Snapshot.ChainLength = c.chain;
        // The frame is the same for every case, so snapshot values must be read on each update
        // even when the frame does not advance.
        UpdateAt(7);
        EXPECT_EQ(progress.ChainTier().Value(), c.tier) << c.chain;
        EXPECT_EQ(progress.ChainTierProgress().Value(), c.inTier) << c.chain;
    }
    connection.data.Snapshot.Stars = 6;
    connection.data.Snapshot.Scores = 150;
    UpdateAt(8);
    progress.DoubleStars();
    // The second call changes nothing: 6 becomes 12 and not 24.
    progress.DoubleStars();
    EXPECT_EQ(progress.StarsCollected().Value(), 12);
    connection.data.Snapshot.Stars = 7;
    UpdateAt(9);
    // Once doubled, the count no longer follows the snapshot, so 7 stars turn it into neither 7
    // nor 14.
    EXPECT_EQ(progress.StarsCollected().Value(), 12);
    EXPECT_EQ(progress.Scores().Value(), 150);
}

TEST_F(Records, AfterRemoveNothingMoreIsApplied) {
    connection.added.push_back({"enemy", 9, 0, 0, 2});
    // The record is already waiting when the front end is removed, and UpdateAt still calls
    // Update, which must then leave it alone.
    front->Remove();
    UpdateAt(2);
    EXPECT_EQ(front->GetEntity(9), nullptr);
    // Entities made before the removal can still be looked up.
    EXPECT_FALSE(front->GetEntity(4)->RootObject()->ActiveSelf());
}

} // namespace
} // namespace view_test
