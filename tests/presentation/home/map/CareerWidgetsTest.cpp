// The map's career widgets over a fresh profile: the pilot path bar's row of medal
// points, its take button and taps, its end; and the achievements button's notice mark.
#include "presentation/home/support/HomeFixture.h"

#include "core/json/JsonReader.h"
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "framework/localization/Localization.h"
#include "presentation/home/map/AchievementsButton.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/map/PilotPathBlock.h"
#include "presentation/home/tutorials/highlight/ScreenRects.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/career/AchivementsWindow.h"
#include "presentation/windows/career/PilotWayWindow.h"
#include "presentation/windows/career/WayPoints.h"
#include "support/LogGuard.h"
#include "ui/drawables/Atlas.h"

#include <algorithm>
#include <fmt/format.h>

namespace home_test {
namespace {

using namespace Tarvok::Emvironments::Base;
using Tarvok::Progress::PilotStageState;
using CareerWidgets = HomeFixture;
using Tarvok::GUI::Tutorial::ScreenRect;
using Tarvok::GUI::Tutorial::ShownRect;
using Tarvok::GUI::Tutorial::TextRect;

// Medals won in level order, four a difficulty, until the journey holds that many.
void EarnMedals(Tarvok::Progress::GameProgress& profile, int total) {
    for (const auto& chapter : profile.Journey().Chapters())
        for (const auto& level : chapter.Levels())
            for (const auto& difficulty : level->Difficuties())
                for (int task = 1; task <= Tarvok::Progress::DifficultyProgress::kTasks; ++task) {
                    if (profile.Journey().MedalsCount().Value() >= total) return;
                    difficulty->CompliteTask(static_cast<Tarvok::Progress::TaskID>(task));
                }
}

void SetTakenStages(Tarvok::Progress::GameProgress& profile, int taken) {
    profile.Pilot().Path().Parse(core::ParseJson(fmt::format(R"({{"taked": {}}})", taken)));
}

// Whether the quad shows that sprite of the home atlas: the lit and unlit points share
// the atlas page, so the corners of the sprite on it tell them apart.
bool Shows(const Nimbra::UI::TexturedRect& quad, const char* sprite) {
    auto reference = Nimbra::UI::New<Nimbra::UI::TexturedRect>();
    reference->SetSprite(Nimbra::UI::Atlas::Get("home")[sprite]);
    return quad.texture() == reference->texture() && quad.uv() == reference->uv();
}

core::Vec2 Centre(const Nimbra::UI::Element& e) { return e.v2Position() + e.v2Size() * 0.5f; }

TEST_F(CareerWidgets, ThePathBarShowsTheStagesPointsCentredAndLitUpToTheMedalTotal) {
    // The shipped path's stages count from one past the last target: 0-3, 4-6, 7-10,
    // 11-15 medals. As in the pilot path window, a point stands for each medal total from
    // the stage's start (none for no medal) to the one before its reward, lit once the
    // journey holds that many; a stage still out of reach shows its points unlit.
    struct Case {
        int taken, medals, points, lit;
    } cases[] = {{0, 0, 2, 0}, {0, 2, 2, 2},  {1, 4, 2, 1}, {1, 5, 2, 2},
                 {2, 6, 3, 0}, {3, 10, 4, 0}, {3, 13, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} taken, {} medals", c.taken, c.medals));
        EarnMedals(Profile(), c.medals);
        ASSERT_EQ(Profile().Journey().MedalsCount().Value(), c.medals);
        SetTakenStages(Profile(), c.taken);
        OpenHome();
        PilotPathBlock& block = Map().pathBlock();
        ASSERT_EQ(block.points().size(), static_cast<size_t>(c.points));
        const float step = PilotPathBlock::kPointStep;
        for (int i = 0; i < c.points; ++i) {
            Nimbra::UI::TexturedRect& point = *block.points()[static_cast<size_t>(i)];
            EXPECT_EQ(point.name(), fmt::format("point_{}", i + 1));
            EXPECT_FLOAT_EQ(point.center().value, (static_cast<float>(i) - (c.points - 1) / 2.0f) * step);
            const bool lit = i < c.lit;
            EXPECT_TRUE(Shows(point, lit ? "pilotway.point.1" : "pilotway.point.0")) << "point " << i;
            // The window's point for the same medal total says the same.
            const int total =
                std::max(Profile().Pilot().Path().CurrentStage().Value()->StartMedalsCount(), 1) + i;
            auto windowPoint = Nimbra::UI::New<Tarvok::GUI::Components::WayPoint>(total);
            EXPECT_EQ(windowPoint->filed(), lit) << "the window's point " << total;
            windowPoint->Remove();
        }
        EXPECT_TRUE(block.pointsBlock().bVisible());
        EXPECT_EQ(block.getButton(), nullptr);
        home->Remove();
        Run(0.1);
        home.Reset();
    }
}

TEST_F(CareerWidgets, AReadyStageShowsTheTakeButtonAndATapTakesItForTheNextStagesPoints) {
    EarnMedals(Profile(), 5);
    OpenHome();
    PilotPathBlock& block = Map().pathBlock();
    Tarvok::Progress::PilotPath& path = Profile().Pilot().Path();
    ASSERT_EQ(path.CurrentStage().Value()->State().Value(), PilotStageState::Ready);
    ASSERT_NE(block.getButton(), nullptr);
    EXPECT_FALSE(block.pointsBlock().bVisible()) << "the button stands in place of the points";
    Run(0.3);
    // The tap lands on the button, and the bar's own tap area takes it.
    Tap(Centre(*block.getButton()));
    Run(0.3);
    EXPECT_EQ(path.CurrentRewardIndex(), 1);
    EXPECT_EQ(block.getButton(), nullptr);
    EXPECT_TRUE(block.pointsBlock().bVisible());
    ASSERT_EQ(block.points().size(), 2u) << "the 4-6 stage";
    // Five medals reach both of its totals, 4 and 5.
    EXPECT_TRUE(Shows(*block.points()[0], "pilotway.point.1"));
    EXPECT_TRUE(Shows(*block.points()[1], "pilotway.point.1"));
    ASSERT_NE(block.actualReward(), nullptr);
    EXPECT_EQ(&block.actualReward()->stage(), path.CurrentStage().Value().Get());
}

TEST_F(CareerWidgets, ATapOnAStageNotReadyOpensThePilotPathAndTheFinishedPathHidesTheBar) {
    OpenHome();
    PilotPathBlock& block = Map().pathBlock();
    Run(0.3);
    Tap(Centre(block));
    Run(0.5);
    EXPECT_NE(dynamic_cast<Tarvok::GUI::Components::PilotWayWindow*>(
                  Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow()),
              nullptr);
    EXPECT_EQ(Profile().Pilot().Path().CurrentRewardIndex(), 0) << "nothing taken";

    SetTakenStages(Profile(), static_cast<int>(Profile().Pilot().Path().Stages().size()));
    EXPECT_FALSE(block.bVisible());
    EXPECT_EQ(block.actualReward(), nullptr);
    EXPECT_EQ(block.maxMedalCount(), Profile().Pilot().Path().Stages().back()->TargetMedalsCount());
}

TEST_F(CareerWidgets, TheAchievementsNoticeBlinksWhileAStageWaitsAndATapOpensTheWindow) {
    OpenHome();
    AchievementsButton& button = Map().achievementsButton();
    EXPECT_FALSE(button.Blinking());
    EXPECT_FALSE(button.noticeMark().bVisible());
    Tarvok::Progress::AchivementsCollection& achievements = Profile().Pilot().Achivements();
    achievements.PlayerReady();
    Tarvok::Progress::AchivementData* missions = achievements.Find("MissionCompleted");
    ASSERT_NE(missions, nullptr);
    missions->SetProgress(missions->Stage(0).MaxValue());
    ASSERT_TRUE(achievements.AnyComplited().Value());
    EXPECT_TRUE(button.Blinking());
    EXPECT_TRUE(button.noticeMark().bVisible());
    // Each 0.8 s the mark fades in over 0.3 s, then out.
    Run(0.8 + 0.3);
    const float lit = button.noticeMark().color().w;
    Run(0.4);
    EXPECT_GT(lit, 0.9f);
    EXPECT_LT(button.noticeMark().color().w, 0.1f);
    missions->TakeActiveStage();
    missions->SetProgress(0);
    ASSERT_FALSE(achievements.AnyComplited().Value());
    EXPECT_FALSE(button.Blinking());
    EXPECT_FALSE(button.noticeMark().bVisible());

    Tap(Centre(button));
    Run(0.5);
    auto* window = dynamic_cast<Tarvok::GUI::Components::AchivementsWindow*>(
        Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow());
    ASSERT_NE(window, nullptr);
    // Its stage blocks hold achievements of this profile: they go before it does.
    window->Remove();
    Run(0.5);
}

TEST_F(CareerWidgets, TheTakeButtonLeavesTheBarsLineClearInEveryLanguage) {
    // The glyph texture grows when a language brings many new glyphs; it says so.
    testing_support::ExpectLog growing(core::LogLevel::Warning, "Needgrow texture", 0);
    EarnMedals(Profile(), 5);
    for (const char* language : {"en", "ru", "fr"}) {
        SCOPED_TRACE(language);
        Nimbra::Common::Localization::ReloadLocalization(language,
                                                         fmt::format("local/{}/strings/", language));
        OpenHome();
        PilotPathBlock& block = Map().pathBlock();
        Run(0.5);
        ASSERT_NE(block.getButton(), nullptr);
        const ScreenRect line = TextRect(block.titleLabel());
        const ScreenRect button = ShownRect(*block.getButton());
        const ScreenRect strip = ShownRect(*block.titleLabel().parentNode());
        ASSERT_FALSE(line.Empty());
        ASSERT_FALSE(button.Empty());
        EXPECT_FALSE(button.Overlaps(line))
            << "the button's top " << button.top << ", the line's foot " << line.bottom;
        EXPECT_FALSE(TextRect(block.getButton()->label()).Empty()) << "the button's caption shows";
        EXPECT_GE(button.top, strip.top);
        EXPECT_LE(button.bottom, strip.bottom) << "the button stays on the strip";
        home->Remove();
        Run(0.1);
        home.Reset();
    }
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

} // namespace
} // namespace home_test
