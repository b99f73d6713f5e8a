// The hangar's slots follow the fitting: filled and empty looks, the level and the
// upgrade arrow, tier stars, booster count-downs, and the selector each one opens.
#include "presentation/windows/support/ItemsFixture.h"

#include "apart/kit/ResourceBlock_old.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/resources/ExtendedResourceBlock.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/SelectorItem.h"
#include "presentation/windows/slots/BoosterSlotUI.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "ui/elements/Metrics.h"

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;

// Base for the slot tests. Each test changes the model (fitting, inventory, storage or an item)
// and then reads the labels and panels of an element that is already on screen, so what is tested
// is the path from model to picture.
class HangarSlotsTest : public ItemsFixture {
protected:
    // Builds the element, hangs it on the root at a fixed spot and runs one frame before returning
    // it, so that a later tap finds it in the tree. The arguments are forwarded as they come:
    // passing Fitting() binds the element to the fixture's own fitting.
    template <class T, class... A>
    core::Ref<T> Place(A&&... args) {
        auto slot = UI::New<T>(std::forward<A>(args)...);
        slot->Left(100.0f).Top(800.0f).AppendTo(Gui().RootNode());
        Frame();
        return slot;
    }
    // Returns a bare pointer that owns nothing, and null while no selector is open, which is why
    // callers assert on it before reading it.
    ItemSelector* OpenSelector() { return Gui().RootNode().GetChild<ItemSelector>(true); }
};

TEST_F(HangarSlotsTest, FittingAndEmptyingTheSlotSwapsItsLooks) {
    if (IsSkipped()) return;
    auto slot = Place<ArmorSlotUI>(FittingSlotID::Armor);
    EXPECT_TRUE(slot->emptySlot().bVisible());
    EXPECT_FALSE(slot->back().bVisible());
    EXPECT_TRUE(slot->topPanel().bVisible()) << "the armour slot is always titled";

    auto armour = GiveEquipment(ItemID::ArmorComposite, 2, 9);
    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(armour);
    // No frame runs between SetEquipment and these checks, so the slot has to change its looks
    // within the call itself.
    EXPECT_FALSE(slot->emptySlot().bVisible());
    EXPECT_TRUE(slot->back().bVisible() && slot->rarityBack().bVisible() && slot->levelBack().bVisible());
    EXPECT_EQ(slot->tireStars().starCount(), 2);
    EXPECT_EQ(slot->levelLabel().text(), "LVL 9");
    EXPECT_NE(slot->rarityLabel().text(), "");
    EXPECT_EQ(slot->topPanel().color(), Tarvok::GUI::UIParams::GetRarityBackColor(armour->Rariry()));

    // From here the item is changed and not the slot, so the slot must be listening to the item it
    // holds: level 10 has to read "LVL 10" and tier_4 has to give four stars.
    armour->SetLevel(10);
    EXPECT_EQ(slot->levelLabel().text(), "LVL 10");
    armour->ChangeTier(ItemTier::tier_4);
    EXPECT_EQ(slot->tireStars().starCount(), 4);
    // A pair of checks round AllowUpgrades: the item and its slot stay the same between them, so
    // only the means to pay can bring the arrow out.
    EXPECT_FALSE(slot->upgradableIcon().bVisible());
    AllowUpgrades();
    EXPECT_TRUE(slot->upgradableIcon().bVisible()) << "the arrow follows without a fitting change";

    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(nullptr);
    EXPECT_TRUE(slot->emptySlot().bVisible());
    EXPECT_FALSE(slot->levelBack().bVisible() || slot->upgradableIcon().bVisible());
    EXPECT_EQ(slot->topPanel().color(), ItemSlotUI::defaultColor);
    // The emptied slot no longer follows the item.
    armour->SetLevel(11);
    // Emptying hides the level's back but leaves the old text in the label. That stale "LVL 10" is
    // the witness here: "LVL 11" would mean the slot was still subscribed to the armour it gave
    // up.
    EXPECT_EQ(slot->levelLabel().text(), "LVL 10");
}

TEST_F(HangarSlotsTest, TheSecondDroneBayOpensItsOwnSelector) {
    if (IsSkipped()) return;
    auto first = GiveEquipment(ItemID::DroneBayMachinegun);
    auto free = GiveEquipment(ItemID::DronBayMoloh);
    // Fitted in the first bay before the second one is tapped, so that one of the two owned bays
    // is already taken when the selector gathers its rows.
    Fitting().GetSlot(FittingSlotID::Drone_1).SetEquipment(first);
    auto bay = Place<DroneSlotUI>(FittingSlotID::Drone_2);
    EXPECT_FALSE(bay->topPanel().bVisible()) << "an empty drone bay has no title";
    TapOn(*bay);
    ItemSelector* selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_NE(selector->titleLabel().text().find("DRONE BAYS"), std::string::npos);
    // Two bays are owned and one sits in Drone_1, which leaves one row. The next check compares
    // addresses, so the row must show the very object in the inventory and not an equal one.
    ASSERT_EQ(selector->Items().size(), 1u);
    EXPECT_EQ(&selector->Items().front()->Item(), free.Get());
    Fitting().GetSlot(FittingSlotID::Drone_2).SetEquipment(free);
    EXPECT_TRUE(bay->topPanel().bVisible());
}

TEST_F(HangarSlotsTest, BoosterSlotsKeepOneCountDownAndFilterByTheOtherSlot) {
    if (IsSkipped()) return;
    // The first number is the slot this element shows, the second the neighbour whose booster
    // narrows its selector. Swapping them would make the slot follow the wrong booster.
    auto slot = Place<BoosterSlotUI>(1, 2);
    EXPECT_FALSE(slot->tireStars().bVisible());
    auto engine = GiveBooster(ItemID::Boosters_AddEngine);
    auto plates = GiveBooster(ItemID::Booster_ArmorPlates);
    auto kit = GiveBooster(ItemID::Boosters_RepairKit);
    auto kit2 = GiveBooster(ItemID::Boosters_RepairKit);
    Fitting().GetBoosterSlot(1).SetBooster(engine);
    EXPECT_TRUE(slot->timerBack().bVisible());
    // One timed booster goes straight over another without emptying the slot in between. The
    // count-down of the first has to leave as that of the second arrives, or two would run on top
    // of each other.
    Fitting().GetBoosterSlot(1).SetBooster(plates);
    Frame();
    int timers = 0;
    // Counts the direct children only. As gives null for an element of another type, so each
    // comparison adds 1 for a timer and 0 for anything else.
    slot->back().EachChildren(
        [&](UI::Element& e) { timers += e.As<Tarvok::GUI::Helpers::ExpireTimer>() != nullptr; }, false);
    EXPECT_EQ(timers, 1);
    Fitting().GetBoosterSlot(1).SetBooster(kit);
    // The repair kit has no running time, so both the timer's back and the timer object must be
    // gone, not just stopped.
    EXPECT_FALSE(slot->timerBack().bVisible());
    EXPECT_EQ(slot->boosterTimer(), nullptr);
    EXPECT_FALSE(slot->tireStars().bVisible());

    // The other slot holds a repair kit: this slot's selector lists no repair kit at all.
    Fitting().GetBoosterSlot(1).SetBooster(nullptr);
    Fitting().GetBoosterSlot(2).SetBooster(kit2);
    EXPECT_FALSE(slot->topPanel().bVisible());
    TapOn(*slot);
    ItemSelector* selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    // By now kit lies free in the inventory and kit2 sits in slot 2. The rows are therefore
    // checked by ItemID and not by object: the free kit must be missing because its kind is taken
    // next door.
    for (const auto& row : selector->Items())
        EXPECT_NE(row->Item().ItemID(), ItemID::Boosters_RepairKit);
}

TEST_F(HangarSlotsTest, StatsCompareJetsByTheirCoefficients) {
    if (IsSkipped()) return;
    struct Case {
        int value;
        float current, compare;
        int delta;
    };
    // The difference itself is rounded, with halves going to the even neighbour: 5 at 1.5 against
    // 1.0 gains 2.5 and gives 2, while 7 gains 3.5 and gives 4. A value of 0 or two equal
    // coefficients give 0.
    for (const Case& c : {Case{150, 1.0f, 1.2f, 30}, Case{80, 1.0f, 0.9f, -8}, Case{5, 1.0f, 1.5f, 2},
                          Case{7, 1.0f, 1.5f, 4}, Case{0, 1.0f, 3.0f, 0}, Case{90, 1.2f, 1.2f, 0}})
        EXPECT_EQ(ShipParametrUI::Difference(c.value, c.current, c.compare), c.delta) << c.value;

    auto stats = Place<ShipStatsBlock>(Fitting());
    // Read before the comparison and before the upgrade below, because both expectations are built
    // on this starting figure.
    const int power = Fitting().AttackPower().Value();
    Tarvok::Model::ShipCharacteristics current, compare;
    compare.AttakKoef = 2.0f;
    // Only the attack coefficient differs from the defaults, so attack doubles and defence must
    // show no difference. With a power of 50 the label would read 100 followed by (+50).
    stats->CompareShip(current, compare);
    EXPECT_EQ(stats->attackStat().valueLabel().text(),
              std::to_string(2 * power) + " <* c:98ff98;>(+" + std::to_string(power) + ")</>");
    EXPECT_EQ(stats->defenceStat().valueDelta(), 0);
    // An upgrade shows the new value and keeps the old difference.
    core::Ref<ItemEquipment> gun(Fitting().GetSlot(FittingSlotID::MainGun).Item());
    gun->SetLevel(10);
    EXPECT_EQ(stats->attackStat().currentValue(), Fitting().AttackPower().Value());
    // power still holds the figure from before SetLevel, so this pins the difference worked out by
    // CompareShip and not one taken from the upgraded value.
    EXPECT_EQ(stats->attackStat().valueDelta(), power);
}

// However long a comparison makes a value, it ends before the next stat's icon: the
// value is drawn smaller, the caption above it keeps its size.
TEST_F(HangarSlotsTest, ALongComparedValueStaysInItsColumn) {
    if (IsSkipped()) return;
    auto stats = Place<ShipStatsBlock>(Fitting());
    Tarvok::Model::ShipCharacteristics current, compare;
    compare.AttakKoef = 40.0f;
    compare.HpKoef = 40.0f;
    stats->CompareShip(current, compare);
    Run(0.2);
    for (ShipParametrUI* stat : {&stats->attackStat(), &stats->defenceStat()}) {
        const UI::Label& value = stat->valueLabel();
        // Guards the checks below: without a real difference the text would be short and would fit
        // with no shrinking at all.
        ASSERT_GT(stat->valueDelta(), 0);
        // The measured size is multiplied by the label's frame scale and divided by pointScale,
        // which brings it to points, the unit of kTextWidthPoints. One point of slack is allowed
        // for the comparison.
        const float width =
            value.fontParams.calculatedSize.x * value.frameScale().x / UI::Metrics::pointScale;
        EXPECT_LE(width, ShipParametrUI::kTextWidthPoints + 1.0f) << value.text();
        EXPECT_LT(Tarvok::GUI::LabelExtention::FontSizePoints(value), ShipParametrUI::kValuePoints);
        EXPECT_FLOAT_EQ(Tarvok::GUI::LabelExtention::FontSizePoints(stat->captionLabel()),
                        ShipParametrUI::kCaptionPoints);
    }
}

TEST_F(HangarSlotsTest, AResourceCardKeepsItsNameAndFollowsTheCount) {
    if (IsSkipped()) return;
    auto card = Place<ExtendedResourceBlock>(ResourceID::Uranium);
    EXPECT_EQ(card->name().text(), "URANIUM");
    Storage().GetResource(ResourceID::Uranium)->AddCount(12, "test");
    EXPECT_EQ(card->resourceLargeBlock().countLabel().text(), "12");
    // A count handed to the constructor is shown as it is, while the card above, built without
    // one, took its 12 from the storage.
    auto fixed = Place<ExtendedResourceBlock>(ResourceID::Titanium, 3);
    EXPECT_EQ(fixed->resourceLargeBlock().countLabel().text(), "3");
    Nimbra::Common::Localization::ReloadLocalization("fr", "local/fr/strings/");
    EXPECT_EQ(card->name().text(), "URANIUM");
    // The loaded language is shared by the whole process, so English is put back for the tests
    // that follow.
    Nimbra::Common::Localization::ReloadLocalization("en", "local/en/strings/");
}

TEST_F(HangarSlotsTest, ResourceRowsFollowTheStoredCountUnlessGivenTheirOwn) {
    if (IsSkipped()) return;
    ItemResourse& iron = *Storage().GetResource(ResourceID::Iron);
    // The expected texts are built from this copy, so the test does not depend on how much iron
    // the fixture starts with.
    const int start = iron.Count();
    // Zero is a count like any other here: the row must stay at "0" and unbound, and must not take
    // it as a sign to follow the storage.
    auto fixed = Place<ResourceLargeBlock>(ResourceID::Iron, 0);
    auto followed = Place<ResourceLargeBlock>(ResourceID::Iron);
    // The old block is bound by being handed the item itself. Given only the ID, as on the next
    // line, it changes through UpdateCounts alone.
    auto old = Place<ResourceBlock_old>(iron, 10);
    auto unbound = Place<ResourceBlock_old>(ResourceID::Iron, 10);
    EXPECT_EQ(old->countLabel().text(), "<* c:fff798;>" + std::to_string(start) + "</>/10")
        << "the stored part pale yellow";
    EXPECT_EQ(followed->countLabel().text(), std::to_string(start));
    iron.AddCount(4, "test");
    EXPECT_EQ(fixed->countLabel().text(), "0");
    EXPECT_FALSE(fixed->dataBinded());
    EXPECT_EQ(followed->countLabel().text(), std::to_string(start + 4));
    EXPECT_EQ(old->countLabel().text(), "<* c:fff798;>" + std::to_string(start + 4) + "</>/10");
    EXPECT_FALSE(unbound->dataBinded());
    unbound->UpdateCounts(2);
    EXPECT_EQ(unbound->countLabel().text(), "<* c:fff798;>2</>/10");
    // The icon comes from the resource's lazy picture.
    Run(0.2);
    EXPECT_GT(followed->resourceIcon().width().value, 0.0f);
    followed->SetZeroOpacity();
    EXPECT_FLOAT_EQ(followed->countLabel().color().w, 0.0f);
    followed->Appear(0.2f);
    // Runs longer than the 0.2 second fade, so the opacity is read at its end value. Fading in is
    // checked on the label and fading out on the icon, so both parts of the row are covered.
    Run(0.3);
    EXPECT_FLOAT_EQ(followed->countLabel().color().w, 1.0f);
    followed->Desappear(0.2f);
    Run(0.3);
    EXPECT_FLOAT_EQ(followed->resourceIcon().color().w, 0.0f);
}

} // namespace
} // namespace items_test
