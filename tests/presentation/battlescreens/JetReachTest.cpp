// A finger moved slowly to the sides, the top and the bottom of the screen, and past
// them onto the window's border, keeps the whole jet in the picture, with swipes and
// with direct control, at every shape of window: the canvas's own, a phone's, a
// shorter one and the narrowest and widest the game accepts; and so with every jet of
// the hangar, whose wings and fins differ.
#include "presentation/battlescreens/support/BattleFixture.h"
#include "presentation/battlescreens/support/ScreenBoxes.h"

#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/PlayerControll.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/game/GamePrefs.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/procedural/GroundShadow.h"
#include "ui/gui/CameraGUI.h"

#include <fmt/format.h>
#include <string>
#include <tuple>
#include <vector>

namespace screens_test {
namespace {

using Kind = engine::PlatformEventKind;
using Tarvok::Game::ControllType;

struct Shape {
    const char* name;
    core::IVec2 pixels;
    ControllType control;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// A slow stroke of the finger, in shares of the screen from its top left; past 0 or 1
// it ends on the border around the screen.
struct Stroke {
    core::Vec2 from;
    core::Vec2 to;
};

// The window's shape and the hangar slot of the jet flown.
using Flight = std::tuple<Shape, size_t>;
// The hangar's jets, flown in slot order.
constexpr size_t kJets = 4;

class JetReach : public BattleFixture, public ::testing::WithParamInterface<Flight> {
protected:
    void SetUp() override {
        options.screenPixels = shape().pixels;
        BattleFixture::SetUp();
    }

    static const Shape& shape() { return std::get<0>(GetParam()); }
    static size_t jet() { return std::get<1>(GetParam()); }

    core::Vec2 Screen() const {
        return {float(Nimbra::UI::CameraGUI::width()), float(Nimbra::UI::CameraGUI::height())};
    }
    // Screen shares (y down) to the driver's pixels (y up).
    core::Vec2 Pixels(core::Vec2 share) const {
        return {share.x * Screen().x, (1.0f - share.y) * Screen().y};
    }

    // Goes down, moves over half a second, and holds the finger at the end while the
    // jet and the camera settle; lifts it only when asked.
    void Move(const Stroke& s, bool lift) {
        game->Finger(Kind::PointerDown, Pixels(s.from));
        game->Step();
        constexpr int kSteps = 30;
        for (int i = 1; i <= kSteps; ++i) {
            game->Finger(Kind::PointerMove, Pixels(glm::mix(s.from, s.to, float(i) / kSteps)));
            game->Step();
        }
        game->StepFor(2.5);
        if (!lift) return;
        game->Finger(Kind::PointerUp, Pixels(s.to));
        game->Step();
    }

    // The case's jet in a battle started with the case's control, its level under way.
    void Launch() {
        Tarvok::Progress::Game::Prefs().config.ControlType = shape().control;
        ChooseJet(jet());
        ASSERT_FALSE(HasFatalFailure());
        PushBattle();
        ASSERT_TRUE(StartLevel());
        ASSERT_FALSE(battle->LevelBack()->Players().empty());
    }

    // Where the jet is drawn, its ground shadow aside, as an error text when any of it
    // is off the screen.
    std::string OffScreen(const char* where) {
        auto& front = *battle->LevelFront();
        const engine::Camera* camera = front.BattleCamera();
        const engine::SceneObject* jet = front.DestroyablePlayerPlane()->EntityOwner()->RootObject();
        const auto* shadow = jet->GetComponentInChildren<Tarvok::Battle::FrontEnd::GroundShadow>();
        const ScreenBox box = MeshesOnScreen(*jet, *camera, shadow ? shadow->Blob() : nullptr);
        const core::Vec2 size = Screen();
        if (!box.Empty() && box.left >= 0.0f && box.top >= 0.0f && box.right <= size.x &&
            box.bottom <= size.y)
            return {};
        return fmt::format(
            "{}: the jet at ({:.1f}, {:.1f}) is drawn at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) on a "
            "{:.0f} x {:.0f} screen",
            where, jet->Position().x, jet->Position().z, box.left, box.top, box.right, box.bottom, size.x,
            size.y);
    }
};

TEST_P(JetReach, TheWholeJetStaysInThePictureWhereverTheFingerTakesIt) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    auto& back = *battle->LevelBack();
    const Tarvok::Progress::Hangar& hangar = Tarvok::Progress::Game::State().Hangar();
    ASSERT_EQ(battle->LevelFront()->DestroyablePlayerPlane()->EntityOwner()->PrefabID(),
              hangar.Slots()[jet()]->Ship().EntityID);
    EXPECT_EQ(hangar.Slots().size(), kJets) << "the hangar's jets and the jets flown differ";
    std::vector<std::string> faults;
    auto check = [&](const char* where) {
        // Nothing in the level may take the jet out of the test.
        back.Players()[0]->PlaneComponent->TurnOnImmortal(30.0f);
        if (std::string fault = OffScreen(where); !fault.empty()) faults.push_back(fault);
    };
    const core::Vec2 centre{0.5f, 0.5f};
    if (shape().control == ControllType::Swipes) {
        // Swipes add up: each one takes the jet on from where it is.
        struct Step {
            const char* where;
            Stroke stroke;
            int times;
        };
        const Step steps[] = {
            {"back", {{0.5f, 0.3f}, {0.5f, 1.2f}}, 2},  {"back left", {centre, {-0.2f, 0.5f}}, 3},
            {"back right", {centre, {1.2f, 0.5f}}, 4},  {"front right", {{0.5f, 0.7f}, {0.5f, -0.2f}}, 2},
            {"front left", {centre, {-0.2f, 0.5f}}, 4},
        };
        for (const Step& step : steps) {
            for (int i = 0; i < step.times; ++i)
                Move(step.stroke, true);
            check(step.where);
        }
    } else {
        // The jet goes under the finger: the corners of the screen and past its sides.
        const std::pair<const char*, core::Vec2> corners[] = {
            {"top left", {0.0f, 0.0f}},       {"top right", {1.0f, 0.0f}},
            {"bottom left", {0.0f, 1.0f}},    {"bottom right", {1.0f, 1.0f}},
            {"past the left", {-0.2f, 0.5f}}, {"past the right", {1.2f, 0.5f}},
        };
        for (const auto& [where, corner] : corners) {
            Move({centre, corner}, false);
            check(where);
            game->Finger(Kind::PointerUp, Pixels(corner));
            game->Step();
        }
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The jet glides in from above over the level's first second, nearer the camera and so
// larger; a finger taking it to a side at once keeps it whole in the picture all the way.
TEST_P(JetReach, TheWholeJetStaysInThePictureAsItGlidesIn) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    auto& back = *battle->LevelBack();
    const engine::SceneObject* plane =
        battle->LevelFront()->DestroyablePlayerPlane()->EntityOwner()->RootObject();
    ASSERT_GT(plane->Position().y, Tarvok::Battle::FrontEnd::LevelFrontEnd::kPlaneHeight + 1.0f)
        << "the level started with its jet already down";
    std::vector<std::string> faults;
    for (const core::Vec2& side : {core::Vec2(1.2f, 0.5f), core::Vec2(-0.2f, 0.5f)}) {
        const core::Vec2 from{0.5f, 0.5f};
        game->Finger(Kind::PointerDown, Pixels(from));
        game->Step();
        // A quick stroke, then the finger stays while the jet comes down.
        for (int frame = 1; frame <= 90; ++frame) {
            back.Players()[0]->PlaneComponent->TurnOnImmortal(30.0f);
            const float along = std::min(frame / 8.0f, 1.0f);
            game->Finger(Kind::PointerMove, Pixels(glm::mix(from, side, along)));
            game->Step();
            if (std::string fault =
                    OffScreen(fmt::format("frame {} towards x {:.1f}", frame, side.x).c_str());
                !fault.empty() && faults.size() < 3)
                faults.push_back(fault);
        }
        game->Finger(Kind::PointerUp, Pixels(side));
        game->Step();
        if (shape().control == ControllType::Swipes) break;
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// A finger put down as the battle appears, before its camera stands where the level
// puts it, swipes from where it went down: held still, it leaves the jet where it is.
using FirstFrames = BattleFixture;

TEST_F(FirstFrames, AFingerDownBeforeTheCameraIsPlacedSwipesFromWhereItWentDown) {
    Tarvok::Progress::Game::Prefs().config.ControlType = ControllType::Swipes;
    PushBattle();
    auto& front = *battle->LevelFront();
    ASSERT_FALSE(front.CameraController().Placed()) << "the battle started with its camera placed";
    const core::Vec2 screen{float(Nimbra::UI::CameraGUI::width()), float(Nimbra::UI::CameraGUI::height())};
    const core::Vec2 down{screen.x * 0.25f, screen.y * 0.5f};
    game->Finger(Kind::PointerDown, down);
    game->Step();
    for (int frame = 0; frame < 30; ++frame) {
        game->Finger(Kind::PointerMove, down);
        game->Step();
    }
    ASSERT_TRUE(front.CameraController().Placed());
    const Tarvok::Battle::Core::PlayerControll& controll = front.Connection().Controll;
    EXPECT_NEAR(controll.ControllTargetOffset.x, 0.0f, 0.5f) << "a still finger moved the jet sideways";
    game->Finger(Kind::PointerMove, down + core::Vec2(screen.x * 0.1f, 0.0f));
    game->Step(2);
    EXPECT_GT(controll.ControllTargetOffset.x, 5.0f) << "the finger's swipe to the right was not followed";
    game->Finger(Kind::PointerUp, down);
    game->Step();
}

constexpr auto kSwipes = ControllType::Swipes;
constexpr auto kDirect = ControllType::Direct;

const Shape kShapes[] = {
    {"canvas_swipes", {540, 1170}, kSwipes},    {"canvas_direct", {540, 1170}, kDirect},
    {"phone_swipes", {390, 844}, kSwipes},      {"phone_direct", {390, 844}, kDirect},
    {"short_swipes", {360, 640}, kSwipes},      {"short_direct", {360, 640}, kDirect},
    {"narrowest_swipes", {64, 16384}, kSwipes}, {"narrowest_direct", {64, 16384}, kDirect},
    {"widest_swipes", {16384, 64}, kSwipes},    {"widest_direct", {16384, 64}, kDirect},
};

INSTANTIATE_TEST_SUITE_P(Shapes, JetReach,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Range<size_t>(0, kJets)),
                         [](const auto& info) {
                             return fmt::format("{}_jet{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) + 1);
                         });

} // namespace
} // namespace screens_test
