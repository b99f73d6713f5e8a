// The tutorial manager and the scripts that need no page of their own: which scripts
// a profile registers, what completion does, the gifts on the map and the first
// start's tutorial battle.
#include "presentation/home/support/HomeFixture.h"

#include "core/json/JsonReader.h"
#include "domain/model/StartEnvironmentRequest.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/OwnedValue.h"
#include "framework/FApplication.h"
#include "framework/environments/EnvironmentEvents.h"
#include "framework/localization/Localization.h"
#include "framework/statistic/MetricsConnector.h"
#include "framework/statistic/MetricsController.h"
#include "framework/statistic/MetricsEvents.h"
#include "framework/statistic/NavigationEvents.h"
#include "presentation/battlescreens/environment/BattleEnvironment.h"
#include "presentation/home/map/MapSection.h"
#include "presentation/home/shell/BottomMenu.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/storage/crates/BuyableOpenBar.h"
#include "presentation/home/storage/crates/CrateSlotUI.h"
#include "presentation/home/storage/crates/CratesSection.h"
#include "presentation/home/tutorials/TutorialManager.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/home/tutorials/scripts/FirstStart.h"
#include "presentation/home/tutorials/scripts/GiftWindow.h"
#include "presentation/home/tutorials/scripts/OpenCrateTutorial.h"
#include "presentation/home/tutorials/scripts/TutorialFlagScript.h"
#include "presentation/home/tutorials/scripts/TutorialRewards.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/widgets/selection/TabMenu.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/rewards/EventRewardWindow.h"
#include "support/LogGuard.h"
#include "ui/elements/Rect.h"
#include "ui/gui/GUI.h"

namespace home_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Tutorial;
using Tarvok::Progress::TutorialFlags;

// Listens to the metrics as a connector and keeps the ids of the scripts whose completion was
// reported, in order of arrival. The tests use it to see how often and in what sequence scripts
// complete.
struct CompletionRecorder : Nimbra::Statistic::MetricsConnector, Nimbra::Statistic::ICustomEventReporter {
    std::vector<std::string> scripts;
    bool commonFirst = true;
    void LogCustomEvent(const Nimbra::Statistic::CustomEvent& e) override {
        if (e.Name != TutorialScript::kCompletedEvent) return;
        // A failed ASSERT here returns from this handler only, so a malformed event is reported
        // and its script is left out of the list.
        ASSERT_TRUE(e.MultiplyParams);
        ASSERT_GE(e.ParamsList.size(), 2u);
        // Once one event has come without "_common" in front, the flag stays false for the rest of
        // the test.
        commonFirst = commonFirst && e.ParamsList.front().name == "_common";
        EXPECT_EQ(e.ParamsList.back().name, "script");
        scripts.push_back(e.ParamsList.back().text);
    }
};

// A guided script whose steps a test drives by hand.
class StepScript : public TutorialFlagScript {
public:
    // Shares its flag with the equipment install script, so completing this one can be seen in the
    // profile through that flag.
    explicit StepScript(TutorialManager& manager)
        : TutorialFlagScript("test.steps", TutorialFlags::EquipmentInstall, manager) {}
    void UnbindEvents() override { ++unbinds; }
    void Show(UI::Element& target, const std::string& message) { ShowDialog(target, message, 300.0f); }
    int unbinds = 0;
};

// Adds the metrics recorder and the tutorial manager to the home fixture. SetUp starts no manager
// and opens no home, because the order matters: a test first sets flags or losses, then calls
// Start(), which registers scripts by those flags, and then opens the home if it needs one.
struct Tutorials : HomeFixture {
    void SetUp() override {
        HomeFixture::SetUp();
        if (IsSkipped()) return;
        recorder = std::make_shared<CompletionRecorder>();
        Nimbra::Statistic::MetricsController::Init({recorder});
    }
    void TearDown() override {
        Tarvok::GUI::Components::PopUpWindow::CloseAll();
        while (Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow())
            Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow()->Close();
        // The manager was started on this profile, so it is reset before the base TearDown
        // releases the profile and the home.
        TutorialManager::Reset();
        HomeFixture::TearDown();
    }

    TutorialManager& Start() { return TutorialManager::Start(Profile()); }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& script : TutorialManager::Current()->activeScripts())
            ids.push_back(script->Id());
        return ids;
    }
    Tarvok::Progress::ProgressFlags& Flags() const { return Profile().Features().Flags(); }
    // Updates the metrics controller before reading, so that events still waiting there reach the
    // recorder. The list grows over the whole test: a second call returns the earlier ids as well
    // as the new ones.
    std::vector<std::string> Completed() {
        Nimbra::Statistic::MetricsController::Update(0.016f);
        return recorder->scripts;
    }
    // The gift windows on screen now.
    std::vector<Tarvok::GUI::Components::EventRewardWindow*> Gifts() const {
        std::vector<Tarvok::GUI::Components::EventRewardWindow*> found;
        // Looks only at direct children of the root. Removed windows can still be linked there, so
        // they are skipped; otherwise a gift just taken could be counted as open.
        for (UI::Element* e = Gui().RootNode().firstChild(); e; e = e->nextElement())
            if (auto* w = dynamic_cast<Tarvok::GUI::Components::EventRewardWindow*>(e); w && !w->IsRemoved())
                found.push_back(w);
        return found;
    }
    void AnnounceMap() {
        // Raises the navigation event by hand with the map as its screen, so a test can repeat the
        // arrival without leaving the page. The frame after it gives the scripts time to react.
        Nimbra::Statistic::NavigationEvents::NavigatedToScreen(&Map());
        Frame();
    }
    void Lose() {
        // Records one failure of the first level on Normal straight in its progress, with no
        // battle played. Each call adds one loss, and the gift scripts go by that number.
        auto& level = *Profile().Journey().Chapters().at(0).Levels().at(0);
        level.GetDifficultyProgress(Tarvok::Model::Difficulty::Normal).Failed({}, nullptr);
    }

    TutorialScript* Script(const std::string& id) const {
        // Returns the first script with the id. The install and upgrade scripts share one, so for
        // that id the upgrade script is never reached while the install script is registered.
        for (const auto& script : TutorialManager::Current()->activeScripts())
            if (script->Id() == id) return script.Get();
        return nullptr;
    }
    UI::Element* Pointed(const std::string& id) const {
        // Null means that the script is not registered, that it shows no hint, or that the hint
        // has no target. Tests that expect null first make sure that the script is there or has
        // pointed at something.
        TutorialScript* script = Script(id);
        ElementHighliter* hint = script ? script->Hint() : nullptr;
        return hint ? hint->Target() : nullptr;
    }

    std::shared_ptr<CompletionRecorder> recorder;
};

TEST_F(Tutorials, AProfileRegistersTheScriptsWhoseFlagsAreClearInOrder) {
    Start();
    // The install and upgrade scripts share one id.
    const std::string install = "equipment.install";
    EXPECT_EQ(Ids(), (std::vector<std::string>{"first.Start", "first.fail", install, "storage.crate.open",
                                               "second.fail", install}));
    struct Case {
        const char* saved;
        std::vector<std::string> ids;
    };
    // As a saved profile would hold them.
    const Case cases[] = {
        {R"({"ttr": 1})", {install, "storage.crate.open", "second.fail", install}},
        {R"({"ttr": 32})", {"first.fail", install, "storage.crate.open", "second.fail", install}},
        {R"({"ttr": 8})", {"first.Start", "first.fail", install, "storage.crate.open", install}},
        {R"({"ttr": 4})", {"first.Start", "first.fail", install, "second.fail", install}},
        {R"({"ttr": 18})", {"first.Start", "first.fail", "storage.crate.open", "second.fail"}},
        {R"({"ttr": 63})", {}},
    };
    for (const Case& c : cases) {
        // Parsing replaces the earlier flags and does not add to them: first.fail, dropped by the
        // first case, is back in the second. Scripts are chosen when the manager starts, so it is
        // started anew for each word.
        Flags().Parse(core::ParseJson(c.saved));
        Start();
        EXPECT_EQ(Ids(), c.ids) << c.saved;
    }
}

TEST_F(Tutorials, CompletionLogsOnceSetsTheFlagReleasesBindingsAndDropsTheHighlight) {
    TutorialManager& manager = Start();
    auto script = core::Make<StepScript>(manager);
    manager.RegisterScript(script);
    Tarvok::Progress::OwnedValue<int> value{"test.value", 0};
    int calls = 0;
    // The handler runs at once with the current value, so the count is 1 before the value has
    // changed.
    script->BindData<int>(value.Get(), {&calls, [&calls](auto&) { ++calls; }});
    EXPECT_EQ(calls, 1) << "bound with the current value";
    OpenHome();
    script->Show(Map(), "tutorial.equip.goToHangar");
    // A strong reference keeps the hint alive after the script lets go of it, so the test can
    // still ask whether it was removed from the tree.
    core::Ref<ElementHighliter> hint(script->Hint());
    ASSERT_TRUE(hint);

    // Completed twice on purpose. The second call must change nothing, so one event and one
    // unbinding are expected below.
    script->Complite();
    script->Complite();
    EXPECT_EQ(Completed(), std::vector<std::string>{"test.steps"});
    EXPECT_TRUE(recorder->commonFirst);
    EXPECT_TRUE(Flags().GetFlag(TutorialFlags::EquipmentInstall));
    EXPECT_TRUE(Profile().IsDirty());
    EXPECT_EQ(script->unbinds, 1);
    EXPECT_TRUE(hint->IsRemoved());
    EXPECT_EQ(script->Hint(), nullptr);
    // Changes the value after completion. A handler that was still bound would raise the count to
    // 2.
    value.Set(5);
    EXPECT_EQ(calls, 1) << "released at completion";
    EXPECT_EQ(manager.activeScripts().back(), script) << "a completed script stays registered";

    // A script that completes inside its first binding keeps none.
    auto early = core::Make<StepScript>(manager);
    manager.RegisterScript(early);
    int earlyCalls = 0;
    // The handler completes the script while BindData is still running, since the first call comes
    // from inside the binding. The binding under way must not be kept when it returns.
    early->BindData<int>(value.Get(), {&earlyCalls, [&](auto&) {
                                           ++earlyCalls;
                                           early->Complite();
                                       }});
    // Binding on a completed script must not even make the first call. This handler adds 10, so a
    // single run of it would show in the total, which has to stay 1 after the value changes as
    // well.
    early->BindData<int>(value.Get(), {&earlyCalls, [&](auto&) { earlyCalls += 10; }});
    value.Set(6);
    EXPECT_EQ(earlyCalls, 1);
}

TEST_F(Tutorials, AStepWhoseTargetLeavesGoesBackToTheStepBefore) {
    TutorialManager& manager = Start();
    auto script = core::Make<StepScript>(manager);
    manager.RegisterScript(script);
    // Two plain rectangles on the root serve as targets, so the test can take either away without
    // going through a real window.
    auto first = UI::New<UI::Rect>()->Style("left:100;top:500;width:300;height:200;").AppendToRoot().Ref();
    auto second = UI::New<UI::Rect>()->Style("left:300;top:900;width:300;height:200;").AppendToRoot().Ref();
    script->Show(*first, "tutorial.equip.select.armor");
    Frame();
    // The second step replaces the first on screen, but the script has to remember the first
    // step's target and message in order to return to it.
    script->Show(*second, "tutorial.equip.info");
    Frame();
    ASSERT_EQ(script->Hint()->Target(), second.Get());

    second->Remove(); // the back key closed the window it lived in
    Run(0.1);
    // Going back shows a dialog again with both the target and the message of the first step; a
    // highlight alone would not pass the cast.
    auto* dialog = dynamic_cast<TutorialDialog*>(script->Hint());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Target(), first.Get());
    EXPECT_EQ(dialog->messageID(), "tutorial.equip.select.armor");

    // With the first target gone too, there is no earlier step, and the script must drop its hint
    // instead of holding on to a removed element.
    first->Remove();
    Run(0.1);
    EXPECT_EQ(script->Hint(), nullptr) << "nothing left to go back to";
}

TEST_F(Tutorials, TheFirstMapViewGivesTheShipGiftAloneThenTheArmourGiftFollows) {
    // The loss comes before the manager starts, so the conditions of both gifts hold on the first
    // view of the map and only their order decides.
    Lose();
    Start();
    OpenHome();
    Run(0.2);
    ASSERT_EQ(Gifts().size(), 1u) << "FirstFail holds too, but FirstStart comes first";
    EXPECT_EQ(Gifts()[0]->messageText().text(),
              Nimbra::Common::Localization::GetString("tutorial.gift.ship"));
    // Coming to the map again with the gift still open must not put the second gift on top of it.
    AnnounceMap();
    EXPECT_EQ(Gifts().size(), 1u) << "one gift window at a time";

    // Counted before the gift is taken, because a new profile may already hold equipment; only the
    // difference of one matters.
    const size_t stored = Profile().Inventory().Storage().Equipment().size();
    Gifts()[0]->GetRewardAction();
    AnnounceMap();
    EXPECT_EQ(Completed(), std::vector<std::string>{"first.Start"});
    // 32 is the first start's bit by itself, so taking this gift has set no other tutorial flag.
    EXPECT_EQ(Flags().TutorialWord(), 32u);
    EXPECT_EQ(Profile().Inventory().Storage().Equipment().size(), stored + 1) << "the secondary weapon";
    // Place 1 is the first bought slot, after the advert's.
    auto* supply = dynamic_cast<Tarvok::Progress::BuyableSlot*>(Profile().Crates().Slots().at(1).Get());
    ASSERT_NE(supply, nullptr);
    EXPECT_TRUE(supply->IsReadyToOpen()) << "the first crate, for the crate tutorial";

    AnnounceMap();
    ASSERT_EQ(Gifts().size(), 1u);
    EXPECT_EQ(Gifts()[0]->messageText().text(),
              Nimbra::Common::Localization::GetString("tutorial.gift.armor"));
    Gifts()[0]->GetRewardAction();
    Frame();
    EXPECT_EQ(Completed(), (std::vector<std::string>{"first.Start", "first.fail"}));
    // 33 = 32 + 1: the first loss's bit has joined the first start's.
    EXPECT_EQ(Flags().TutorialWord(), 33u);
    EXPECT_NE(Profile().Inventory().Storage().GetFirstEquipment(Tarvok::Progress::EquipmentCategory::Armor),
              nullptr);
    // The next gift asks for two losses and only one was recorded, so this view of the map must
    // stay empty.
    AnnounceMap();
    EXPECT_TRUE(Gifts().empty()) << "one loss is not two";
}

TEST_F(Tutorials, AGiftTemplateMayHoldSeveralRewardsWhereOneRewardIsAskedForItIsRefused) {
    EXPECT_EQ(TutorialRewards::CreateAll(Profile(), "FirstFail").size(), 1u);
    EXPECT_EQ(TutorialRewards::CreateAll(Profile(), "SecondFail_2").size(), 2u) << "both of the gun's parts";
    // Caught by hand and not with EXPECT_THROW, because the message is examined too: it has to
    // name the template, so that whoever edits the content can find it. The failure in the try
    // block is reached only when nothing is thrown.
    try {
        TutorialRewards::Create(Profile(), "SecondFail_2");
        ADD_FAILURE() << "a list taken as one reward";
    } catch (const Tarvok::Progress::ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("config/CustomRewards/Tutorial/SecondFail_2"), std::string::npos)
            << e.what();
    }
}

TEST_F(Tutorials, TheUpgradeGiftWaitsForTwoLossesAndHidesUpgradeButtonsUntilTaken) {
    // Resource names are still to come in the item window's content.
    testing_support::ExpectLog names(core::LogLevel::Warning, "Local string 'resource.name.", 0);
    // Both flags are set before Start(), so the two earlier gifts are not registered and cannot
    // take the place of the one under test.
    Flags().SetFlag(TutorialFlags::FirstStart);
    Flags().SetFlag(TutorialFlags::FirstFail);
    Start();
    OpenHome();
    Run(0.2);
    EXPECT_TRUE(Gifts().empty());

    // The same gun is used before and after the gift, so a change in the upgrade button comes from
    // the tutorial's state and not from another item.
    core::Ref<Tarvok::Progress::ItemEquipment> gun(
        Profile().Inventory().Fitting().GetSlot(Tarvok::Progress::FittingSlotID::MainGun).Item());
    ASSERT_TRUE(gun);
    auto window =
        UI::New<Tarvok::GUI::Components::MainWeaponItemWindow>(Tarvok::Progress::FittingSlotID::MainGun, gun);
    Run(0.3);
    // The button is hidden while the gift for the second loss has not been taken, even though no
    // gift is on screen yet.
    EXPECT_FALSE(window->GetUpgradeButton().bVisible());
    window->Remove();
    Run(0.5);

    // One loss is tried first to show that the gift does not come early; the next one makes two
    // and brings it.
    Lose();
    AnnounceMap();
    EXPECT_TRUE(Gifts().empty());
    Lose();
    AnnounceMap();
    ASSERT_EQ(Gifts().size(), 1u);
    Gifts()[0]->GetRewardAction();
    Frame();
    EXPECT_EQ(Completed(), std::vector<std::string>{"second.fail"});
    EXPECT_TRUE(Flags().GetFlag(TutorialFlags::SecondFail));
    EXPECT_TRUE(Tarvok::Progress::EquipmentUpgrade::CanUpgrade(*gun, Profile()))
        << "the gift pays the gun's first upgrade: both parts and the stars";

    auto after =
        UI::New<Tarvok::GUI::Components::MainWeaponItemWindow>(Tarvok::Progress::FittingSlotID::MainGun, gun);
    Run(0.3);
    EXPECT_TRUE(after->GetUpgradeButton().bVisible());
}

TEST_F(Tutorials, TheStartRequestRunsTheTutorialBattleAndItsPopBringsANewHome) {
    Start();
    auto* first = dynamic_cast<FirstStart*>(TutorialManager::Current()->activeScripts().at(0).Get());
    ASSERT_NE(first, nullptr);
    Tarvok::Model::StartEnvironmentRequest request;
    // The request is raised at once and not queued, so whatever a handler writes into it can be
    // read as soon as the call returns. No home is open in this test: the script answers over the
    // profile's event bus.
    Profile().EventBus().RaiseImmediately(request);
    auto* battle = dynamic_cast<Tarvok::Emvironments::BattleEnvironment*>(request.environment.Get());
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(request.readyOverrided);
    const auto& start = *battle->StartRecord();
    EXPECT_EQ(start.LevelID, "company_1_TutorialLevel");
    EXPECT_EQ(start.Music, "battle_2");
    EXPECT_EQ(start.DifficultyTier, Tarvok::Model::Difficulty::Normal);
    ASSERT_EQ(start.Players.size(), 1u);
    const auto& jet = start.Players[0];
    EXPECT_EQ(jet.hitPoints, 100);
    EXPECT_EQ(jet.PlaneData.EntityID, "player.plane.falcon");
    ASSERT_EQ(jet.EquipmentConfigs.size(), 1u);
    // The gun's configuration is read as the battle will get it, in JSON, and its damage is
    // compared with that of the gun fitted in the new profile. The check asks only for more
    // damage, so balance changes do not break it.
    const core::Json& gun = jet.EquipmentConfigs[0].Config;
    EXPECT_EQ(gun.Get("itemId").AsInt(), 1);
    const float fitted = Profile()
                             .Inventory()
                             .Fitting()
                             .GetSlot(Tarvok::Progress::FittingSlotID::MainGun)
                             .Item()
                             ->GetConfig()
                             .Config.Get("wpn")
                             .Get("damage")
                             .AsFloat();
    EXPECT_GT(gun.Get("wpn").Get("damage").AsFloat(), fitted) << "level 16 of tier 2 outguns a new player's";
    EXPECT_EQ(Profile().Journey().TotalStarts(), 1) << "the try counts, the level start does not";

    // Only the pop of this battle is followed by a new home, and only once.
    auto other = Tarvok::Emvironments::BattleEnvironment::StartWithoutStatistic(battle->StartRecord());
    Nimbra::Environments::Transition fromOther(other.Get(), nullptr);
    first->EnvironmentTransition(fromOther);
    EXPECT_FALSE(fromOther.ReplaceTo);
    // A transition from the battle to nothing is the pop. The script fills in ReplaceTo with a new
    // home, and the battle is still to be removed.
    Nimbra::Environments::Transition pop(battle, nullptr);
    first->EnvironmentTransition(pop);
    EXPECT_TRUE(dynamic_cast<Tarvok::Emvironments::BaseEnvironment*>(pop.ReplaceTo.Get()));
    EXPECT_TRUE(pop.RemoveTarget);
    // The same transition again must be left alone; otherwise a second home would be put in place
    // of the battle.
    Nimbra::Environments::Transition again(battle, nullptr);
    first->EnvironmentTransition(again);
    EXPECT_FALSE(again.ReplaceTo);
}

} // namespace
} // namespace home_test

namespace home_test {
namespace {

namespace Base = Tarvok::Emvironments::Base;

TEST_F(Tutorials, TheCrateTutorialLeadsToAReadyBoughtSlotAndItsFirstOpeningYieldsTheTutorialCrate) {
    // Only the crate tutorial runs.
    for (TutorialFlags done :
         {TutorialFlags::FirstStart, TutorialFlags::FirstFail, TutorialFlags::SecondFail})
        Flags().SetFlag(done);
    Start();
    OpenHome();
    Run(0.2);
    const std::string id = "storage.crate.open";
    auto* script = dynamic_cast<OpenCrateTutorial*>(Script(id));
    ASSERT_NE(script, nullptr);
    // With no crate in a bought slot the script finds none and answers null, and the arrival on
    // the map below must then point at nothing.
    ASSERT_EQ(script->GetFirstCrateSlot(), nullptr);
    AnnounceMap();
    EXPECT_EQ(Pointed(id), nullptr) << "nothing to open, nothing shown";

    // The second bought slot is the first with a crate: the first bought one is skipped.
    auto& crates = Profile().Crates();
    auto& slot = dynamic_cast<Tarvok::Progress::BuyableSlot&>(*crates.Slots().at(2));
    // Two crates are needed: the tutorial opens the first, and the second is kept for the ordinary
    // opening at the end.
    slot.IncrementCount(2);
    ASSERT_EQ(script->GetFirstCrateSlot(), &slot);
    AnnounceMap();
    // From the map, the first step is the way to the storage, so the bottom menu's button is the
    // target.
    EXPECT_EQ(Pointed(id), &Base::BottomMenu::Current()->ButtonStorage());

    Screen().SwitchToPage(Base::HomeScreen::Storage);
    Run(0.7);
    auto& storage = static_cast<Base::StorageSection&>(Screen().page(Base::HomeScreen::Storage));
    auto& tab = dynamic_cast<Base::CratesSection&>(*storage.currentSection());
    Base::CrateSlotUI* card = OpenCrateTutorial::GetSlotUI(tab, slot);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Pointed(id), card) << "the tab opens on another slot; the ready one is pointed at";

    // From another storage tab it points back at the crates tab.
    storage.SwitchSection(1);
    Run(0.7);
    EXPECT_EQ(Pointed(id), &storage.StorageMenu().GetButton(0));
    storage.SwitchSection(0);
    Run(0.7);
    // Section and card are looked up again after the switch; the earlier references are not relied
    // on once another tab has been shown.
    auto& again = dynamic_cast<Base::CratesSection&>(*storage.currentSection());
    card = OpenCrateTutorial::GetSlotUI(again, slot);
    ASSERT_EQ(Pointed(id), card);
    // Picking the card moves the guidance on to the button that opens a single crate, on the bar
    // of this slot.
    again.Select(*card);
    Run(0.3);
    auto& bar = dynamic_cast<Base::BuyableOpenBar&>(*again.OpenBar().Value());
    EXPECT_EQ(Pointed(id), &bar.ButtonOpenSingle());

    std::vector<bool> overridden;
    std::vector<int> items;
    // Notes for each opening whether its reward was already overridden when this handler ran, and
    // the id of the item in it. -1 stands for no override or a reward that is not an item.
    crates.OnOpeningRequest.Connect([&](Tarvok::Progress::CrateOpeningRequest& request) {
        overridden.push_back(request.IsOverrided());
        auto* item = dynamic_cast<Tarvok::Progress::ItemReward*>(request.OverridedReward.Get());
        items.push_back(item ? static_cast<int>(item->ItemId()) : -1);
    });
    bar.OpenSingle();
    EXPECT_EQ(Pointed(id), nullptr) << "the opening drops the guidance";
    EXPECT_EQ(overridden, std::vector<bool>{true});
    EXPECT_EQ(items, std::vector<int>{50}) << "the tutorial crate's reward";
    // Read before another frame runs, to show that the opening itself does not complete the
    // script. The flag and the event are expected only after the run below.
    EXPECT_FALSE(Flags().GetFlag(TutorialFlags::CrateOpened)) << "completion waits for the after-update run";
    Run(0.3);
    EXPECT_EQ(Completed(), std::vector<std::string>{id});
    EXPECT_TRUE(Flags().GetFlag(TutorialFlags::CrateOpened));

    // Later openings keep their own rewards and show nothing.
    while (Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow())
        Tarvok::GUI::Components::SceneOverridedWindow::ActiveWindow()->Close();
    Run(0.5);
    // Opened on the slot itself and not through the bar. The request must now come without an
    // override, which shows that the tutorial's reward is given once.
    slot.OpenSingle();
    EXPECT_EQ(overridden, (std::vector<bool>{true, false}));
    AnnounceMap();
    EXPECT_EQ(Pointed(id), nullptr);
}

TEST_F(Tutorials, AWindowOverTheCrateGuidanceRemovesItAndAnotherScreenClearsIt) {
    for (TutorialFlags done :
         {TutorialFlags::FirstStart, TutorialFlags::FirstFail, TutorialFlags::SecondFail})
        Flags().SetFlag(done);
    Start();
    OpenHome();
    // One crate in the first bought slot is enough to give the guidance something to point at.
    dynamic_cast<Tarvok::Progress::BuyableSlot&>(*Profile().Crates().Slots().at(1)).IncrementCount(1);
    const std::string id = "storage.crate.open";
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // Each case raises a navigation event with no object behind it, so the guidance has to go
    // because of the event alone, without a look at what was opened.
    const Case cases[] = {
        {"a window", [] { Nimbra::Statistic::NavigationEvents::NavigatedToWindow(nullptr); }},
        {"no screen", [] { Nimbra::Statistic::NavigationEvents::NavigatedToScreen(nullptr); }},
    };
    for (const Case& c : cases) {
        // Brings the guidance back in each round. The ASSERT after it makes sure something was
        // showing, so that the null at the end proves a removal.
        AnnounceMap();
        ASSERT_NE(Pointed(id), nullptr) << c.what;
        c.act();
        Frame();
        EXPECT_EQ(Pointed(id), nullptr) << c.what;
    }
}

} // namespace
} // namespace home_test
