// The reward window: a chest opens, cards turn over one a tap, the counter of a
// crate's cards, the get button, and closing at any step with the grants kept.
#include "presentation/windows/support/WindowsFixture.h"

#include "core/Object.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/items/ItemRegistry.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/windows/rewards/RewardCard.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "presentation/windows/scopes/ChestModelDefinition.h"
#include "presentation/windows/scopes/RewardOpenScope.h"

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using Tarvok::Progress::Reward;
using Routine = RewardTakedWindow::Routine;
using RewardTaken = WindowsFixture;

std::vector<core::Ref<Reward>> Stars(int count) {
    std::vector<core::Ref<Reward>> rewards;
    for (int i = 0; i < count; ++i)
        rewards.push_back(core::Make<Tarvok::Progress::Reward_Stars>(
            9000 + i, Tarvok::Progress::ItemRarity::Rare, Tarvok::Progress::RewardType::Silver, 10 + i,
            10 + i, nullptr));
    return rewards;
}

core::Ref<Tarvok::Progress::Chest> FirstCrate(Tarvok::Progress::GameProgress& profile) {
    return core::Ref<Tarvok::Progress::Chest>(&profile.Crates().Slots().front()->Crate());
}

// Where the draw items of one render layer land in the camera's viewport (0..1, y up).
struct ViewBox {
    core::Vec2 min{1e9f}, max{-1e9f};
    core::Vec2 Centre() const { return (min + max) * 0.5f; }
    core::Vec2 Size() const { return max - min; }
};

ViewBox SeenOnLayer(const engine::Camera& camera, int layer) {
    std::vector<engine::DrawItem> items;
    engine::SceneRenderer::Get().CollectDrawItems(items);
    ViewBox box;
    for (const engine::DrawItem& item : items) {
        if (item.layer != layer || !item.mesh || item.mesh->VertexCount() == 0) continue;
        const engine::Bounds& local = item.mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const core::Vec3 p((corner & 1) ? local.max.x : local.min.x,
                               (corner & 2) ? local.max.y : local.min.y,
                               (corner & 4) ? local.max.z : local.min.z);
            const core::Vec3 seen = camera.WorldToViewport(core::Vec3(item.world * core::Vec4(p, 1.0f)));
            box.min = glm::min(box.min, core::Vec2(seen));
            box.max = glm::max(box.max, core::Vec2(seen));
        }
    }
    return box;
}

// The scene cameras' screen of a phone held upright, for one test.
struct PortraitScreen {
    core::IVec2 before = engine::SceneRenderer::Get().ScreenPixels();
    PortraitScreen() { engine::SceneRenderer::Get().SetScreenPixels({540, 1170}); }
    ~PortraitScreen() { engine::SceneRenderer::Get().SetScreenPixels(before); }
};

TEST_F(RewardTaken, CrateCardsCountDownThenTheGetButtonCloses) {
    auto window = UI::New<RewardTakedWindow>(Stars(5), RewardSource::FromCrate(FirstCrate(Profile())));
    window->AppendToRoot();
    ASSERT_NE(window->scene(), nullptr);
    ASSERT_NE(window->chest(), nullptr) << "every crate model is shipped";
    ASSERT_NE(window->cratesLeftLabel(), nullptr);
    EXPECT_EQ(window->cratesLeftCount(), 5);
    EXPECT_EQ(window->currentRoutine(), Routine::WaitingForStart);
    EXPECT_EQ(window->zIndex(), RewardTakedWindow::kDepth);

    Run(1.5); // the chest's opening ends and starts the first card
    EXPECT_EQ(window->cratesLeftCount(), 4);
    ASSERT_NE(window->card(), nullptr);
    Run(1.5);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpened);
    for (int left = 3; left >= 0; --left) {
        TapOn(*window);
        EXPECT_EQ(window->cratesLeftCount(), left);
        EXPECT_EQ(window->cratesLeftLabel()->bVisible(), left > 0);
        EXPECT_FALSE(window->getButton().bVisible());
        Run(1.6);
    }
    EXPECT_TRUE(window->allRewardsTaked());
    EXPECT_TRUE(window->getButton().bVisible());
    Run(0.3);
    TapOn(window->getButton());
    Run(0.3);
    EXPECT_TRUE(window->IsRemoved());
}

// Through a portrait screen the scene camera rides the chest's anchor, and the open
// card stands whole and centred in its view, above the chest.
TEST_F(RewardTaken, TheCameraRidesTheChestAnchorAndTheOpenCardStandsCentredAboveTheChest) {
    const PortraitScreen portrait;
    auto window = UI::New<RewardTakedWindow>(Stars(1), RewardSource::FromCrate(FirstCrate(Profile())));
    window->AppendToRoot();
    ASSERT_NE(window->scope(), nullptr);
    EXPECT_NE(window->scope()->_faceRenderer.Get(), nullptr) << "the card has a face to take its rarity";
    ASSERT_NE(window->chest(), nullptr);
    const engine::SceneObject* anchor =
        window->chest()
            ->GetComponentInChildren<Tarvok::GUI::Scopes::ChestModelDefinition>(true)
            ->CameraHandlerTransform();
    ASSERT_NE(anchor, nullptr);
    const engine::Camera* camera = window->scene()->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    for (double step : {0.3, 0.6, 2.5}) {
        Run(step);
        const core::Vec3 at = camera->Owner().Position(), wanted = anchor->Position();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(at[axis], wanted[axis], 1e-3f) << "axis " << axis << " after " << step << " s";
    }
    ASSERT_EQ(window->currentRoutine(), Routine::CardOpened);
    const ViewBox card = SeenOnLayer(*camera, window->scene()->Layer());
    const ViewBox chest = SeenOnLayer(*camera, RewardTakedWindow::kChestLayer);
    EXPECT_NEAR(card.Centre().x, 0.5f, 0.02f);
    EXPECT_NEAR(card.Centre().y, 0.55f, 0.1f);
    EXPECT_GT(card.min.y, 0.1f);
    EXPECT_LT(card.max.y, 0.85f) << "under the counter";
    EXPECT_GT(card.Size().x, 0.5f);
    EXPECT_LT(card.Size().x, 0.95f);
    EXPECT_NEAR(chest.Centre().x, 0.5f, 0.02f);
    EXPECT_GT(chest.min.y, 0.05f) << "the chest shows below the card";
    EXPECT_LT(chest.min.y, card.min.y);
    window->Close();
    Run(0.5);
}

// A card comes in showing its back and turns over: while the camera sees the back,
// none of the face's interface is drawn (it would show mirrored through the card).
TEST_F(RewardTaken, WhileTheCardShowsItsBackItsFaceIsNotDrawn) {
    auto window = UI::New<RewardTakedWindow>(Stars(1), RewardSource::FromCrate(FirstCrate(Profile())));
    window->AppendToRoot();
    ASSERT_NE(window->scope(), nullptr);
    const Tarvok::GUI::Scopes::RewardOpenScope& scope = *window->scope();
    auto faceItems = [&] {
        std::vector<engine::DrawItem> items;
        Gui().CollectWorldDrawItems(items, {});
        return items.size();
    };
    int backSeen = 0;
    for (int step = 0; step < 80 && window->currentRoutine() != Routine::CardOpened; ++step) {
        Run(0.05);
        if (!window->card() || scope.CardFacesCamera()) continue;
        ++backSeen;
        EXPECT_EQ(faceItems(), 0u) << "step " << step;
    }
    EXPECT_GT(backSeen, 2) << "the turn starts from the back";
    ASSERT_EQ(window->currentRoutine(), Routine::CardOpened);
    Run(0.1);
    EXPECT_TRUE(scope.CardFacesCamera());
    EXPECT_GT(faceItems(), 2u) << "the open card shows its face";
    window->Close();
    Run(0.5);
}

TEST_F(RewardTaken, ATapDuringTheChestStartsAndSkipsTheFirstCardAndTheChestsEndChangesNothing) {
    auto window = UI::New<RewardTakedWindow>(Stars(2), RewardSource::Hidden());
    window->AppendToRoot();
    EXPECT_EQ(window->cratesLeftLabel(), nullptr) << "no counter without a crate";
    Run(0.1);
    TapOn(*window);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpening);
    const RewardCard* first = window->card();
    ASSERT_NE(first, nullptr);
    Run(0.3); // the skip plays at once
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpened);
    Run(1.5); // the chest ends meanwhile
    EXPECT_EQ(window->card(), first) << "the chest's end starts no second card";
    TapOn(*window);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpening);
    const RewardCard* second = window->card();
    TapOn(*window); // a tap while opening only skips
    EXPECT_EQ(window->card(), second);
    Run(0.3);
    EXPECT_EQ(window->currentRoutine(), Routine::CardOpened);
    EXPECT_TRUE(window->allRewardsTaked());
    Run(RewardTakedWindow::kTakeAfterSeconds);
    TapOn(*window);
    Run(0.1);
    EXPECT_TRUE(window->IsRemoved());
}

// Taps as fast as a finger drums, from the chest on: each tap only hurries the card
// that turns over, and every card, the last too, shows open for its moment before a
// tap takes it, so none goes by unseen. A double tap as the window opens is the
// quickest case.
TEST_F(RewardTaken, DrummingTapsHurryTheCardsButEveryOpenCardStaysItsMoment) {
    for (int count : {1, 3}) {
        for (double every : {0.05, 0.15}) {
            SCOPED_TRACE(testing::Message() << count << " cards, a tap every " << every << " s");
            auto window =
                UI::New<RewardTakedWindow>(Stars(count), RewardSource::FromCrate(FirstCrate(Profile())));
            window->AppendToRoot();
            Run(0.1);
            // Per card, how long it stood open before the tap that took it.
            std::vector<double> shownOpen;
            const RewardCard* card = nullptr;
            double openedAt = -1.0;
            for (int tap = 0; tap < 200 && !window->IsRemoved(); ++tap) {
                if (window->card() != card) {
                    card = window->card();
                    openedAt = -1.0;
                }
                if (window->currentRoutine() == Routine::CardOpened && openedAt < 0.0)
                    openedAt = clock.MonotonicSeconds();
                const bool open = window->currentRoutine() == Routine::CardOpened;
                TapOn(*window);
                if (open && (window->IsRemoved() || window->card() != card))
                    shownOpen.push_back(clock.MonotonicSeconds() - openedAt);
                Run(every);
            }
            EXPECT_TRUE(window->IsRemoved()) << "the taps went through every card";
            ASSERT_EQ(shownOpen.size(), static_cast<size_t>(count)) << "each card came to the front";
            // Seen at the frame the card opened and at the taking tap, whole frames apart.
            for (double seconds : shownOpen)
                EXPECT_GE(seconds, RewardTakedWindow::kTakeAfterSeconds - every);
        }
    }
}

TEST_F(RewardTaken, TheBackKeyAtAnyStepTakesTheSceneAndKeepsTheGrants) {
    const int stars = Profile().Consumables().Stars().Value();
    for (double wait : {0.0, 1.5, 2.5}) {
        SCOPED_TRACE(wait);
        auto rewards = Stars(3);
        for (auto& r : rewards)
            r->Apply(Profile(), "test");
        auto window = UI::New<RewardTakedWindow>(rewards, RewardSource::Hidden());
        window->AppendToRoot();
        core::Weak<engine::SceneObject> scene(window->scene());
        Run(wait);
        BackKey();
        BackKey(); // a second press finds nothing of it
        Run(0.1);
        EXPECT_TRUE(window->IsRemoved());
        EXPECT_TRUE(scene.Dead() || !scene.Get()->IsAlive());
        EXPECT_EQ(Env().EscapeActionCount(), 0);
    }
    EXPECT_EQ(Profile().Consumables().Stars().Value(), stars + 3 * (10 + 11 + 12));
}

TEST_F(RewardTaken, BackKeyAndGetButtonTogetherCloseOnce) {
    auto window = UI::New<RewardTakedWindow>(Stars(1), RewardSource::Hidden());
    window->AppendToRoot();
    Run(1.5);
    TapOn(*window);
    Run(2.0);
    ASSERT_TRUE(window->getButton().bVisible());
    Frame({Finger(0, engine::TouchPhase::Began, CentreOf(window->getButton()))});
    Frame({Finger(0, engine::TouchPhase::Ended, CentreOf(window->getButton()))});
    Env().Escape();
    Run(0.5);
    EXPECT_TRUE(window->IsRemoved());
    EXPECT_EQ(Env().EscapeActionCount(), 0);
}

} // namespace
} // namespace windows_test
