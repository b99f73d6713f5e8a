// The jet steered as far forward as it goes stays in the open field under the HUD:
// no part of it is drawn beneath the pause button, the chain indicator, the stars
// holder or the score counter, for every jet of the hangar.
#include "presentation/battlescreens/support/BattleFixture.h"
#include "presentation/battlescreens/support/ScreenBoxes.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "driver/ElementLocator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentsManager.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "ui/elements/Element.h"
#include "ui/gui/CameraGUI.h"

#include <algorithm>
#include <limits>

namespace screens_test {
namespace {

// Turns a named UI element into a box by taking its position as the left top corner and adding its
// size for the right bottom one. When no such element is shown it returns a default box, so
// callers must ask Empty() before they compare anything with it.
ScreenBox ElementOnScreen(const std::string& name) {
    const Nimbra::UI::Element* element = driver::FindShownElement(name);
    if (!element) return {};
    const core::Vec2 a = element->v2Position();
    const core::Vec2 b = a + element->v2Size();
    return {a.x, a.y, b.x, b.y};
}

// One case of the suite: the name becomes the test's suffix, pixels is the window size set before
// the game comes up, and jet is the entity id written into the start record.
struct Frame {
    const char* name;
    core::IVec2 pixels;
    const char* jet;
};

class JetFrame : public BattleFixture, public ::testing::WithParamInterface<Frame> {
protected:
    void SetUp() override {
        // The size has to be in the options before the base SetUp runs, since that is the call
        // that works from them.
        options.screenPixels = GetParam().pixels;
        BattleFixture::SetUp();
    }
};

TEST_P(JetFrame, TheJetFlownFullyForwardStaysUnderTheHud) {
    auto record = StartRecord();
    // The jet is picked by its entity id in the record, not through the hangar, which is why this
    // test builds and pushes the battle itself.
    record->Players[0].PlaneData.EntityID = GetParam().jet;
    battle = Tarvok::Emvironments::BattleEnvironment::StartWithStatistic(record);
    Nimbra::FApplication::Environments().PushEnvironment(battle);
    ASSERT_TRUE(game->StepUntil([&] { return battle->Started(); }, 2.0));
    ASSERT_TRUE(StartLevel());
    auto& back = *battle->LevelBack();
    auto& front = *battle->LevelFront();
    auto& controll = front.Connection().Controll;
    // Returns a step condition that does its work as a side effect: each call renews the jet's
    // immortality and writes the same target again. It answers false throughout, so StepUntil runs
    // for its whole time limit. x and y are captured by value because the returned lambda outlives
    // the call that made it.
    auto steer = [&](float x, float y) {
        return [&, x, y] {
            back.Players()[0]->PlaneComponent->TurnOnImmortal(10.0f);
            controll.sCotrollType = Tarvok::Battle::Core::ControllType::Direct;
            controll.ControllTargetOffset = {x, y};
            return false;
        };
    };
    const engine::Camera* camera = front.BattleCamera();
    ASSERT_NE(camera, nullptr);
    auto* planeView = front.DestroyablePlayerPlane();
    ASSERT_NE(planeView, nullptr);
    const engine::SceneObject* jet = planeView->EntityOwner()->RootObject();
    ASSERT_NE(jet, nullptr);

    // The score counter is measured from meshes under the camera's object, while the other three
    // pieces are looked up as UI elements. The four boxes are taken once, before the jet moves,
    // and serve for each of its positions.
    const ScreenBox counter = MeshesOnScreen(camera->Owner(), *camera);
    ASSERT_FALSE(counter.Empty()) << "no score counter under the camera";
    const std::pair<const char*, ScreenBox> hud[] = {{"pause button", ElementOnScreen("PauseButton")},
                                                     {"chain indicator", ElementOnScreen("ChainState")},
                                                     {"stars holder", ElementOnScreen("stars holder")},
                                                     {"score counter", counter}};
    // A missing piece would give an empty box, and finding no overlap with that would say nothing
    // about the jet, so the test stops here instead.
    for (const auto& [name, box] : hud)
        ASSERT_FALSE(box.Empty()) << name << " is not on screen";

    // Straight ahead, and as far to each side as the jet still shows whole.
    for (float x : {0.0f, -55.0f, 55.0f}) {
        // 1000 lies far beyond where the jet can go, so it ends at its forward limit. The result
        // of StepUntil is ignored because the condition never comes true: the four seconds are
        // simply flying time.
        game->StepUntil(steer(x, 1000.0f), 4.0);
        const ScreenBox drawn = MeshesOnScreen(*jet, *camera);
        ASSERT_FALSE(drawn.Empty());
        // EXPECT and not ASSERT, so one run reports each HUD piece the jet touches, at each of the
        // three sideways positions.
        for (const auto& [name, box] : hud)
            EXPECT_FALSE(drawn.Overlaps(box))
                << GetParam().jet << " at x " << x << " (" << drawn.left << ", " << drawn.top << ")-("
                << drawn.right << ", " << drawn.bottom << ") under the " << name << " (" << box.left << ", "
                << box.top << ")-(" << box.right << ", " << box.bottom << ")";
    }
}

// The second window is shorter for its width: 1280/720 is about 1.78 against 1170/540, about 2.17.
// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Jets, JetFrame,
                         ::testing::Values(Frame{"falcon_phone", {540, 1170}, "player.plane.falcon"},
                                           Frame{"kestrel_phone", {540, 1170}, "player.plane.kestrel"},
                                           Frame{"harrier_phone", {540, 1170}, "player.plane.harrier"},
                                           Frame{"condor_phone", {540, 1170}, "player.plane.condor"},
                                           Frame{"condor_wide", {720, 1280}, "player.plane.condor"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens_test
