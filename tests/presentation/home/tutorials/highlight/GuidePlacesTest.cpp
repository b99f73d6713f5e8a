// The guide's arrow and message box over the real application, step by step through
// each guided tutorial as a player taps what it points at, on a tall phone and a small
// one in three languages: neither the arrow nor the box may hide a text or a button
// other than the step's target. Set TARVOK_GUIDE_LOOK to a folder to have each step
// drawn there as well.
#include "driver/DataFolderTest.h"
#include "driver/ElementLocator.h"
#include "driver/GameDriver.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/tutorials/TutorialManager.h"
#include "presentation/home/tutorials/highlight/Arrow.h"
#include "presentation/home/tutorials/highlight/ScreenRects.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/home/tutorials/scripts/TutorialRewards.h"
#include "presentation/home/tutorials/scripts/TutorialScript.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "support/LogGuard.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <list>
#include <tuple>

namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Tutorial;
using Tarvok::Progress::TutorialFlags;

struct Screen {
    int width, height;
};

class GuidePlaces : public driver::DataFolderTestWithParam<std::tuple<Screen, const char*>> {
protected:
    void SetUp() override {
        DataFolderTestOf::SetUp();
        if (IsSkipped()) return;
        const auto [screen, locale] = GetParam();
        name = fmt::format("{}x{}-{}", screen.width, screen.height, std::string(locale).substr(0, 2));
        options.screenPixels = {screen.width, screen.height};
        options.locale = locale;
        DrawInto("TARVOK_GUIDE_LOOK");
        // What other work still brings: the advert icon and the resources' names.
        for (const char* text : {"button.icon.adv", "resource.name.", "Needgrow texture"})
            known.emplace_back(core::LogLevel::Warning, text, 0);
    }
    void TearDown() override {
        TutorialManager::Reset();
        game.reset();
        // The guards go in the reverse order of their making.
        while (!known.empty())
            known.pop_back();
    }

    static const TutorialDialog* Shown() {
        if (TutorialManager* manager = TutorialManager::Current())
            for (const auto& script : manager->activeScripts())
                if (auto* dialog = dynamic_cast<const TutorialDialog*>(script->Hint()))
                    if (UI::Element* target = dialog->Target(); target && target->realVisible())
                        return dialog;
        return nullptr;
    }
    static std::string Message() { return Shown() ? Shown()->messageID() : std::string("none"); }

    // Where the arrow's picture reaches as it bobs, from where it stands and how it turns.
    static ScreenRect ArrowReach(const TutorialDialog& dialog) {
        const Arrow& arrow = dialog.arrow();
        const core::Vec2 anchor = arrow.ToScreen(arrow.v2Position());
        const core::Vec2 picture = arrow.picture().v2Size();
        const float bob = Arrow::kAmplitudeOfHeight * UI::Metrics::screenHeight;
        const float turn = arrow.rotationAngle();
        const bool lying = std::abs(std::abs(turn) - 90.0f) < 1.0f;
        const core::Vec2 size = lying ? core::Vec2(picture.y, picture.x) : picture;
        const core::Vec2 along = lying ? core::Vec2(bob, 0.0f) : core::Vec2(0.0f, bob);
        return ScreenRect::Around(anchor - along, size).United(ScreenRect::Around(anchor + along, size));
    }
    // The message box as laid out, with the portrait that stands on it.
    static ScreenRect Box(const TutorialDialog& dialog) {
        const ScreenRect canvas = ShownRect(dialog.messageCanvas());
        const ScreenRect portrait = ShownRect(dialog.baba());
        return canvas.United(portrait);
    }

    // Waits for the guide with this message, checks where its arrow and box lie, then
    // taps the middle of what it points at.
    void Follow(const char* message) {
        ASSERT_TRUE(game->StepUntil([&] { return Message() == message; }, 4.0))
            << "no guide saying " << message << "; shown: " << Message();
        // The box widens, the window slides in, the list fills.
        game->StepFor(1.2);
        const TutorialDialog* dialog = Shown();
        ASSERT_NE(dialog, nullptr);
        const UI::Element& target = *dialog->Target();
        const ScreenRect arrow = ArrowReach(*dialog), box = Box(*dialog), aim = ShownRect(target);
        const ScreenRect screen{0.0f, 0.0f, static_cast<float>(UI::CameraGUI::width()),
                                static_cast<float>(UI::CameraGUI::height())};
        const std::vector<ScreenRect> shown = ReadOrTapped(UI::GUI::Active()->RootNode(), {dialog, &target});
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(arrow.Intersection(screen).Width() == arrow.Width())
            << message << ": the arrow leaves the screen";
        for (const ScreenRect& r : shown)
            EXPECT_FALSE(arrow.Overlaps(r))
                << message << ": the arrow (" << arrow.left << "," << arrow.top << ")-(" << arrow.right << ","
                << arrow.bottom << ") hides (" << r.left << "," << r.top << ")-(" << r.right << ","
                << r.bottom << ")";
        // The box hides nothing where some height of the screen lets it; on a screen
        // filled with cells from top to bottom it hides no more than at its own place.
        const auto hidden = [&](const ScreenRect& b) {
            float area = b.OverlapArea(aim) + b.OverlapArea(arrow);
            for (const ScreenRect& r : shown)
                area += b.OverlapArea(r);
            return area;
        };
        bool clearHeight = false;
        for (float top = 0.0f; top + box.Height() <= screen.bottom && !clearHeight; top += 2.0f)
            clearHeight = hidden(box.Moved({0.0f, top - box.top})) <= 0.0f;
        if (clearHeight) {
            EXPECT_FALSE(box.Overlaps(aim)) << message << ": the box hides the target";
            EXPECT_FALSE(box.Overlaps(arrow)) << message << ": the box hides the arrow";
            for (const ScreenRect& r : shown)
                EXPECT_FALSE(box.Overlaps(r))
                    << message << ": the box " << box.top << "-" << box.bottom << " hides (" << r.left << ","
                    << r.top << ")-(" << r.right << "," << r.bottom << ")";
        } else {
            const float scale = UI::Metrics::pointScale, position = dialog->dialogPosition();
            const float own = position > 0.0f
                                  ? position * scale
                                  : screen.bottom + (position - TutorialDialog::kCanvasHeight) * scale;
            const ScreenRect canvas = ShownRect(dialog->messageCanvas());
            EXPECT_LE(hidden(box), hidden(box.Moved({0.0f, own - canvas.top})))
                << message << ": no height is clear, and the box hides more than at its own place";
        }
        // Only what lay where the arrow stands has stepped aside for it.
        for (const auto& moved : dialog->movedAside()) {
            if (const UI::Element* e = moved.Get()) {
                // Hidden, it is laid out no more: its box as it was.
                const UI::StyleRect was = e->ToScreen(e->clientRect());
                EXPECT_TRUE(arrow.Overlaps({was.left, was.top, was.right, was.bottom}))
                    << message << ": " << e->name() << " was hidden";
            }
        }
        // The arrow points at the target: it stands just off one of its edges.
        const core::Vec2 tip = dialog->arrow().ToScreen(dialog->arrow().v2Position());
        const float near = dialog->arrow().picture().v2Size().y +
                           Arrow::kAmplitudeOfHeight * UI::Metrics::screenHeight +
                           TutorialDialog::kArrowLiftPoints * UI::Metrics::pointScale;
        EXPECT_TRUE(tip.x > aim.left - near && tip.x < aim.right + near && tip.y > aim.top - near &&
                    tip.y < aim.bottom + near)
            << message << ": the arrow stands away from the target";
        if (!look.empty())
            game->SavePng(look / fmt::format("{}-{:02}-{}-{}.png", road, ++steps, message, name));
        const core::Vec2 centre = target.v2Position() + target.v2Size() * 0.5f;
        game->Tap({centre.x, static_cast<float>(UI::CameraGUI::height()) - centre.y});
    }
    // Backs out of every window over the pages, as a player does with the back key.
    void CloseWindows() {
        const auto open = [] {
            for (auto* e = UI::GUI::Active()->RootNode().firstChild(); e; e = e->nextElement())
                if (e->realVisible() && !e->IsRemoved() && e->zIndex() >= 450 && e->zIndex() < 680 &&
                    !e->name().ends_with("_eventAdapter"))
                    return true;
            return false;
        };
        for (int i = 0; i < 6 && open(); ++i) {
            game->PressBack();
            game->StepFor(0.6);
        }
        ASSERT_FALSE(open()) << "a window stayed";
    }
    void AnnounceMap() {
        auto* home = Tarvok::Emvironments::Base::HomeScreen::Current();
        ASSERT_NE(home, nullptr);
        home->SwitchToPage(Tarvok::Emvironments::Base::HomeScreen::Map);
        game->StepFor(0.8);
        auto* map = dynamic_cast<Tarvok::Emvironments::Base::MapSection*>(
            &home->page(Tarvok::Emvironments::Base::HomeScreen::Map));
        ASSERT_NE(map, nullptr);
        Nimbra::Statistic::NavigationEvents::NavigatedToScreen(map);
    }

    // Boots the home, hands over the gifts, and starts the tutorials that follow them.
    void Prepare(const char* roadName, std::initializer_list<const char*> gifts) {
        road = roadName;
        game = std::make_unique<driver::GameDriver>(options);
        game->Step(driver::kStartupFrames);
        game->StepFor(2.0);
        Tarvok::Progress::GameProgress& state = Tarvok::Progress::Game::State();
        for (const char* gift : gifts)
            for (const auto& reward : TutorialRewards::CreateAll(state, gift))
                reward->Apply(state, "test");
        dynamic_cast<Tarvok::Progress::BuyableSlot&>(*state.Crates().Slots().at(1)).IncrementCount(1);
        for (TutorialFlags done :
             {TutorialFlags::FirstStart, TutorialFlags::FirstFail, TutorialFlags::SecondFail})
            state.Features().Flags().SetFlag(done);
        TutorialManager::Start(state);
        CloseWindows();
    }

    std::unique_ptr<driver::GameDriver> game;
    std::list<testing_support::ExpectLog> known;
    std::string name, road;
    int steps = 0;
};

TEST_P(GuidePlaces, EveryStepOfEveryGuideHidesNothingButItsTarget) {
    // The gifts are in: a second weapon and an armour to fit, stars and parts to upgrade
    // with; a crate waits in a bought slot.
    Prepare("all", {"FirstFlightEnded_1", "FirstFlightEnded_2", "FirstFail", "SecondFail_1", "SecondFail_2"});
    if (HasFatalFailure()) return;
    AnnounceMap();
    Follow("tutorial.equip.goToHangar");
    Follow("tutorial.equip.select.addWeapon");
    Follow("tutorial.equip.info");
    Follow("tutorial.equip.install");
    if (HasFatalFailure()) return;
    game->StepFor(1.0);
    CloseWindows();

    // The storage left on another tab: the guide leads back to the crates.
    auto& storage = static_cast<Tarvok::Emvironments::Base::StorageSection&>(
        Tarvok::Emvironments::Base::HomeScreen::Current()->page(
            Tarvok::Emvironments::Base::HomeScreen::Storage));
    storage.StorageMenu().SelectButton(1);
    storage.SwitchSection(1);
    AnnounceMap();
    Follow("tutorial.crate.goToStorage");
    Follow("tutorial.crate.goToSection");
    Follow("tutorial.crate.selectSlot");
    Follow("tutorial.crate.openCrate");
    if (HasFatalFailure()) return;
    // The crate's rewards are tapped through.
    ASSERT_TRUE(game->StepUntil(
        [] { return Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow() != nullptr; }, 2.0));
    for (int i = 0; i < 20 && Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow(); ++i) {
        game->StepFor(1.6);
        game->Tap({UI::CameraGUI::width() * 0.5f, UI::CameraGUI::height() * 0.5f});
    }
    game->StepFor(1.0);

    AnnounceMap();
    Follow("tutorial.upgrade.goToHangar");
    Follow("tutorial.upgrade.selectItem");
    Follow("tutorial.equip.info");
    Follow("tutorial.upgrade.upgradeButton");
}

TEST_P(GuidePlaces, TheArmoursStepsHideNothingButTheirTargets) {
    // An armour alone to fit: the guide leads to the armour's slot.
    Prepare("armour", {"FirstFail"});
    if (HasFatalFailure()) return;
    AnnounceMap();
    Follow("tutorial.equip.goToHangar");
    Follow("tutorial.equip.select.armor");
    Follow("tutorial.equip.info");
    Follow("tutorial.equip.install");
}

INSTANTIATE_TEST_SUITE_P(Phones, GuidePlaces,
                         testing::Combine(testing::Values(Screen{540, 1170}, Screen{360, 640}),
                                          testing::Values("en_us", "ru_RU", "fr_FR")),
                         [](const auto& info) {
                             const Screen s = std::get<0>(info.param);
                             return fmt::format("{}x{}_{}", s.width, s.height,
                                                std::string(std::get<1>(info.param)).substr(0, 2));
                         });

} // namespace
