// Resource blocks and rows, reward icons at their configured scale, and scroll bars.
#include "presentation/kit/support/KitFixture.h"

#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "engine/render/Texture.h"
#include "presentation/kit/resources/ResourceBlock.h"
#include "presentation/kit/slots/RewardIcons.h"
#include "presentation/kit/widgets/CrateChanceBlock.h"
#include "presentation/kit/widgets/NoticeMark.h"
#include "presentation/kit/widgets/ScrollBars.h"
#include "presentation/kit/widgets/TopMenu.h"
#include "ui/elements/Metrics.h"

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::GUI::Helpers;
using Blocks = KitFixture;

// SetCounts takes the required number first, but the text puts the owned one first: 5 required and
// 4 owned read 4/5. The owned count turns ff8888 when it falls short and stays fff798 when it is
// equal, so 0 of 0 counts as met.
TEST_F(Blocks, RequirementRowsColourOnlyTheOwnedCount) {
    auto block = UI::New<UsingResourceBlock>(Tarvok::Progress::ResourceID::Uranium, ResourceBlockStyle{});
    block->AppendToRoot();
    struct Case {
        int required, existing;
        const char* text;
    };
    for (const Case& c : {Case{5, 5, "<* c:fff798;>5</>/5"}, Case{5, 4, "<* c:ff8888;>4</>/5"},
                          Case{0, 0, "<* c:fff798;>0</>/0"}}) {
        block->SetCounts(c.required, c.existing);
        EXPECT_EQ(block->countLabel().text(), c.text);
    }
    int taps = 0;
    block->SetAsInterractale([&] { ++taps; });
    Frame();
    Tap(CentreOf(*block));
    Run(0.3);
    EXPECT_EQ(taps, 1);
}

// The count may draw beyond the block, as far as the block's parent lets it, whether the
// block had its parent when it was built or was given one later.
TEST_F(Blocks, TheSmallBlocksCountIsClippedByTheBlocksParent) {
    auto parent = UI::New<UI::Rect>()->Style("top:100;center:0;width:800;height:800;").AppendToRoot().Ref();
    ResourceBlockStyle style{ResourceBlockSize::Small, UI::TextAlign::center, "bottom:-40;"};
    // The block is built without a parent and appended afterwards, so this runs the later of the
    // two cases. The negative bottom in the style pushes the count below the block's own edge.
    auto block = UI::New<UsingResourceBlock>(Tarvok::Progress::ResourceID::Uranium, style);
    block->AppendTo(*parent);
    block->SetCounts(10, 3);
    Frame();
    EXPECT_TRUE(block->countLabel().isOuterElement());
    // The two crop checks hold the clip from both sides: the count must reach more than 10 below
    // the block's crop, yet not past the parent's. Clipping to the block would fail the first, and
    // no clipping at the parent could fail the second.
    EXPECT_GT(block->countLabel().cropRect().bottom, block->cropRect().bottom + 10.0f);
    EXPECT_LE(block->countLabel().cropRect().bottom, parent->cropRect().bottom);
}

// A reward shows its icon at the scale the icon's getter gives: a configured scale too
// small to see draws the picture at its natural size.
struct PictureReward : Tarvok::Progress::Reward {
    // The amount, rarity and type only satisfy the base constructor; the icon is the one value the
    // test varies.
    explicit PictureReward(Tarvok::Progress::LazyIcon icon)
        : Reward(0, Tarvok::Progress::ItemRarity::Common, Tarvok::Progress::RewardType::Gold)
        , icon_(std::move(icon)) {}
    std::optional<Tarvok::Progress::LazyIcon> IconTexture() const override { return icon_; }
    std::optional<std::string> NameLocalString() const override { return std::nullopt; }
    std::optional<std::string> DescriptionLocalString() const override { return std::nullopt; }
    // Applying does nothing, so this reward can be shown without any player progress behind it.
    void Apply(Tarvok::Progress::GameProgress&, std::string_view) override {}
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer&) const override {}
    Tarvok::Progress::LazyIcon icon_;
};

// The expected width is the texture width times the shown scale times the 0.5 passed to Create.
// For a texture 200 wide, a configured 0.6 gives 200 * 0.6 * 0.5 = 60, while 0.05 is replaced by 1
// and gives 100.
TEST_F(Blocks, RewardIconsTakeTheIconsOwnScale) {
    struct Case {
        bool plane;
        float configured, shown;
    };
    for (const Case& c : {Case{false, 0.05f, 1.0f}, Case{false, 0.5f, 0.5f}, Case{true, 0.05f, 1.0f},
                          Case{true, 0.6f, 0.6f}}) {
        const Tarvok::Progress::LazyIcon icon{"ui/atlas/main/atlas", c.configured};
        core::Ref<Tarvok::Progress::Reward> reward;
        // A plane reward is given no icon itself; it has to fetch the one set on its ship prefab.
        // The other branch returns the icon straight from the getter, so both routes must treat
        // the scale alike.
        if (c.plane) {
            auto ship = core::Make<Tarvok::Progress::ShipPrefab>();
            ship->Icon = icon;
            reward =
                core::Make<Tarvok::Progress::Reward_Plane>(0, Tarvok::Progress::ItemRarity::Common, ship);
        } else {
            reward = core::Make<PictureReward>(icon);
        }
        auto slot = Tarvok::Common::RewardIconCompact::Create(reward, 0.5f);
        slot->AppendToRoot();
        Frame();
        const engine::Texture* texture = slot->ItemIcon().texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_FLOAT_EQ(slot->ItemIcon().width().value, static_cast<float>(texture->Width()) * c.shown * 0.5f)
            << (c.plane ? "plane " : "picture ") << c.configured;
        slot->Remove();
    }
}

// The content value is the scrolled length as a multiple of the visible one. With a track of 100,
// 1.5 gives 100 / 1.5 = 66.67, and 10 would give 10 but is held at a least length of 15. At 1
// there is nothing to scroll and the bar hides, even with a fixed length.
TEST_F(Blocks, ScrollBarsMeasureTheVisibleShareAndFollowTheZone) {
    for (float content : {1.5f, 10.0f, 1.0f}) {
        auto zone = UI::New<UI::ScrollingZoneHorizontal>();
        zone->Size(1000.0f, 200.0f).AppendToRoot();
        // The content length is multiplied by pointScale while Size takes plain points; without
        // the factor the two would be in different units and the share would come out wrong.
        zone->SetScrollingZoneSize(1000.0f * content * UI::Metrics::pointScale);
        // A length of 0 lets the bar measure itself from the zone; any other value here is a fixed
        // length.
        auto bar = UI::New<ScrollBarHorizontal>(*zone, content == 1.0f ? 30.0f : 0.0f);
        bar->Top(300.0f).AppendToRoot();
        Frame();
        Frame();
        if (content == 1.0f) {
            EXPECT_FALSE(bar->bar().bVisible());
        } else {
            EXPECT_NEAR(bar->barWidth(), content == 1.5f ? 66.67f : 15.0f, 0.05f) << content;
            // An unscrolled zone puts the bar flush with the start of its track. For a bar of
            // 66.67 the centre lies at -0.5 * (100 - 66.67), about -16.67.
            EXPECT_NEAR(bar->bar().center().value, -0.5f * (100.0f - bar->barWidth()), 0.05f);
        }
        zone->Remove();
        bar->Remove();
    }
    auto zone = UI::New<UI::ScrollingZoneVertical>();
    zone->Size(200.0f, 1000.0f).AppendToRoot();
    // A fixed length is in place right after construction, so no frame is run before it is read.
    auto fixed = UI::New<ScrollBarVertical>(*zone, 30.0f);
    EXPECT_FLOAT_EQ(fixed->barHeight(), 30.0f);
    EXPECT_FLOAT_EQ(fixed->bar().height().value, 30.0f);
}

TEST_F(Blocks, ChanceRowsBadgesAndOlderMenus) {
    auto chance = UI::New<Tarvok::GUI::TireChance>(100.0f / 3.0f, Tarvok::Progress::ItemRarity::Rare);
    chance->AppendToRoot();
    // The chance is given in percent, not as a fraction, and is shown with one decimal: 33.333
    // reads 33.3%.
    EXPECT_EQ(chance->chanceLabel().text(), "33.3%");

    auto mark = UI::New<NoticeMark>();
    mark->AppendToRoot();
    mark->SetNoticeCount(3);
    EXPECT_TRUE(mark->bVisible());
    EXPECT_EQ(mark->label().text(), "3");
    // A count of zero hides the mark altogether instead of showing a 0.
    mark->SetNoticeCount(0);
    EXPECT_FALSE(mark->bVisible());

    auto menu = UI::New<TopMenu>();
    menu->AppendToRoot();
    menu->AddButton("button.back").AddButton("button.quit");
    std::vector<int> picked;
    menu->OnMenuButtonAction.Connect([&](int i) { picked.push_back(i); });
    Frame();
    Tap(CentreOf(menu->GetButton(1)));
    Run(0.3);
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_TRUE(menu->GetButton(1).selectedMarkIcon().bVisible());
    EXPECT_THROW(menu->GetButton(2), std::out_of_range);

    auto radio = UI::New<RadioMenu>();
    radio->AppendToRoot();
    std::vector<int> selected;
    // The handler is connected before the items are added. The first item then becomes selected by
    // itself, and since only 3 is recorded at the end, that first selection raises no event.
    radio->OnSelect.Connect([&](int i) { selected.push_back(i); });
    for (int i = 0; i < 3; ++i)
        radio->AddItem(UI::New<RadioLabel>());
    EXPECT_TRUE((*radio)[0]->selected());
    // SelectItem counts from one while the index operator counts from zero: 3 selects the item at
    // [2]. With three items, 4 is out of range and is ignored without an event or an exception.
    radio->SelectItem(4);
    radio->SelectItem(3);
    EXPECT_EQ(selected, std::vector<int>{3});
    EXPECT_TRUE((*radio)[2]->selected());
    EXPECT_FALSE((*radio)[0]->selected());
}

} // namespace
} // namespace kit_test
