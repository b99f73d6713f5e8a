/*
 * Turns a reward into the slot widget for its class. A factory finds the class with dynamic_cast
 * and makes the matching widget, which keeps a reference to the reward. Each SetUp runs its base's
 * first, since the base creates the icon, header and title that the derived step then moves or
 * fills. The constructors read the reward's rarity, so a reward must not be null.
 */
#include "presentation/kit/slots/RewardIcons.h"

#include "core/Log.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/ChestConfig.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/economy/Reward.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Common {

namespace UI = Nimbra::UI;
using namespace Tarvok::Progress;

namespace {

// The flat icon; the model's thumbnail only for a reward without one, since our
// thumbnails frame a whole model and draw it small in a slot this size.
void ShowIcon(ItemSlot& slot, const Reward& reward) {
    if (auto icon = reward.IconTexture()) {
        slot.SetIcon(LazyTexture::For(*icon), 1.0f);
        return;
    }
    // The thumbnail goes straight to the picture, past SetIcon, so the slot scale has to be
    // multiplied in here: 1.3 at scale 0.5 gives 0.65. A reward with neither icon nor model leaves
    // the picture empty.
    const std::string model = reward.ThumbModel();
    if (!model.empty()) ItemIcons::ShowThumb(slot.ItemIcon(), model, 1.3f * slot.SlotScale());
}

// The downcast is unchecked. It holds because each factory branch has just tested the reward with
// dynamic_cast for the same Kind; a new branch must keep the two types equal.
template <class Kind, class Icon>
core::Ref<Icon> MakeAs(const core::Ref<Reward>& reward, float scale) {
    core::Ref<Kind> kind(static_cast<Kind*>(reward.Get()));
    return core::Make<Icon>(std::move(kind), scale);
}

} // namespace

// The reward must be an AmountReward, as the cast is unchecked; the AmountRewardIcon template
// calls this only for resources, gold and stars.
void ShowRewardAmount(ItemSlot& slot, const Reward& reward) {
    const auto& amount = static_cast<const AmountReward&>(reward);
    // A reward made for the player shows the amount it grants; a list of what a crate
    // can hold shows the range a draw gives, whose upper end is never drawn.
    if (!amount.IsDrawn() && amount.MinCount() < amount.HighestAmount()) {
        // With MinCount 10 and HighestAmount 20, an undrawn reward reads "10-20". Once drawn, or
        // when both ends are equal, it shows the single Amount.
        slot.CreateCountLabel(amount.MinCount(), amount.HighestAmount());
    } else {
        slot.CreateCountLabel(amount.Amount());
    }
}

// Equipment, planes and boosters have no compact form of their own and end in the default one,
// which shows the picture without text.
core::Ref<RewardIconCompact> RewardIconCompact::Create(const core::Ref<Reward>& reward, float scale) {
    const Reward* r = reward.Get();
    if (dynamic_cast<const Reward_Resources*>(r))
        return MakeAs<Reward_Resources, RewardIconCompact_Resorces>(reward, scale);
    if (dynamic_cast<const Reward_Crate*>(r))
        return MakeAs<Reward_Crate, RewardIconCompact_Crate>(reward, scale);
    if (dynamic_cast<const Reward_Gold*>(r))
        return MakeAs<Reward_Gold, RewardIconCompact_Gold>(reward, scale);
    if (dynamic_cast<const Reward_Stars*>(r))
        return MakeAs<Reward_Stars, RewardIconCompact_Stars>(reward, scale);
    return core::Make<RewardIconCompact_Default>(reward, scale);
}

// The base is initialised before _reward, so the rarity is read while the parameter still holds
// the reward; the move comes after.
RewardIconCompact::RewardIconCompact(core::Ref<Reward> reward, float scale)
    : ItemSlot(reward->Rarity(), scale)
    , _reward(std::move(reward)) {}

RewardIconCompact::~RewardIconCompact() = default;

void RewardIconCompact::SetUp() {
    ItemSlot::SetUp();
    // At slot scale 0.5 the side is 275 * 0.5 = 137.5 points.
    Size(SlotScale() * kSidePoints, SlotScale() * kSidePoints);
    ShowIcon(*this, *_reward);
}

RewardIconCompact_Crate::RewardIconCompact_Crate(core::Ref<Reward_Crate> reward, float scale)
    : RewardIconCompact(std::move(reward), scale) {}

void RewardIconCompact_Crate::SetUp() {
    RewardIconCompact::SetUp();
    const auto& crate = static_cast<const Reward_Crate&>(*_reward);
    // Lifts the picture to make room for the name below it; HideTitle sets 7 instead once the name
    // is gone.
    ItemIcon().Middle(-12.0f);
    const int count = crate.Count();
    // Left empty for a single crate, so the name shows as it is. For three crates the text is
    // "x3", a line break and the name. The function holds its own copy of count, so it stays valid
    // after SetUp returns.
    std::function<std::string(const std::string&)> title;
    if (count > 1)
        title = [count](const std::string& name) { return "x" + std::to_string(count) + "\n" + name; };
    CreateTitleLabel(crate.CrateInfo().Name(), title);
}

// Works on the icon made in SetUp, so call it after that. The label is hidden, not removed, and
// infoLabel() still returns it.
void RewardIconCompact_Crate::HideTitle() {
    ItemIcon().Middle(7.0f);
    if (infoLabel()) infoLabel()->Hide();
}

// Equipment, planes and boosters are told apart here, unlike in the compact factory, because their
// titles and stars differ.
core::Ref<RewardIconExtended> RewardIconExtended::Create(const core::Ref<Reward>& reward, float scaleFactor) {
    const Reward* r = reward.Get();
    if (dynamic_cast<const Reward_Resources*>(r))
        return MakeAs<Reward_Resources, RewardIconExtended_Resorces>(reward, scaleFactor);
    if (dynamic_cast<const Reward_Equipment*>(r))
        return MakeAs<Reward_Equipment, RewardIconExtended_Equipment>(reward, scaleFactor);
    if (dynamic_cast<const Reward_Plane*>(r))
        return MakeAs<Reward_Plane, RewardIconExtended_Plane>(reward, scaleFactor);
    if (dynamic_cast<const Reward_Crate*>(r))
        return MakeAs<Reward_Crate, RewardIconExtended_Crate>(reward, scaleFactor);
    if (dynamic_cast<const Reward_Gold*>(r))
        return MakeAs<Reward_Gold, RewardIconExtended_Gold>(reward, scaleFactor);
    if (dynamic_cast<const Reward_Stars*>(r))
        return MakeAs<Reward_Stars, RewardIconExtended_Stars>(reward, scaleFactor);
    if (dynamic_cast<const Reward_Booster*>(r))
        return MakeAs<Reward_Booster, RewardIconExtended_Booster>(reward, scaleFactor);
    // A class without a branch above is logged and still gets a picture and a title, so a new kind
    // of reward shows up in the log rather than as a gap on the screen.
    core::Log::Error(kUnknownError);
    return core::Make<RewardIconExtended_Default>(reward);
}

RewardIconExtended::RewardIconExtended(core::Ref<Reward> reward, float scale)
    : ItemSlot(reward->Rarity(), scale)
    , _reward(std::move(reward)) {}

RewardIconExtended::~RewardIconExtended() = default;

void RewardIconExtended::SetUp() {
    ItemSlot::SetUp();
    Size(SlotScale() * RewardIconCompact::kSidePoints, SlotScale() * kHeightPoints);
    ShowIcon(*this, *_reward);
    // Replaces the container's even padding of 3. The top 57 keeps the picture below the header
    // strip and equals the extra height over the compact square: 332 - 275 = 57 at scale 1.
    Container().Style("padding:57,3,3,3;");
    header_ = UI::New<UI::TexturedRect>()
                  ->SetSprite(UI::Atlas::Sprite("items", "slot.header"))
                  .Style("width:100%;top:3;padding:0,3,0,3;z-index:10;")
                  .AppendTo(*this)
                  .Ref();
    _titleLabel = UI::New<UI::Label>(GUI::UIParams::titleFont(), UI::Unit(33.0f, UI::UnitType::points),
                                     UI::TextAlign::center, UI::TextVAlign::middle)
                      ->Style("width:100%;height:100%;")
                      .Top(-5.0f)
                      .SetName("TitleLabel")
                      .AppendTo(*header_)
                      .Ref();
    _titleLabel->SDF_SetThreshold(0.1f, 0.45f);
    _titleLabel->SetMultyline(false);
    // Connected before the text is set below, so the first title is squeezed as well as later
    // ones. The handler works on the element it is given and captures nothing.
    _titleLabel->OnTextRebuild([](UI::Element& e, UI::Event&) {
        GUI::Helpers::LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), 15, 0.95f);
    });
    // A string key is preferred, so the title goes through localization; the plain name serves
    // rewards without a key.
    if (auto key = _reward->NameLocalString()) {
        _titleLabel->SetTextByID(*key);
    } else {
        _titleLabel->SetText(_reward->Name());
    }
}

void RewardIconExtended::AlignTitleLeft() {
    _titleLabel->SetAlign(UI::TextAlign::left);
    _titleLabel->Left(10.0f);
}

RewardIconExtended_Crate::RewardIconExtended_Crate(core::Ref<Reward_Crate> reward, float scale)
    : RewardIconExtended(std::move(reward), scale) {}

// The name is already in the header, so the count gets the info label to itself and shows even
// when it is 1, unlike in the compact form.
void RewardIconExtended_Crate::SetUp() {
    RewardIconExtended::SetUp();
    CreateCountLabel(static_cast<const Reward_Crate&>(*_reward).Count());
}

namespace {
// The tier's enum value is passed on as the number of stars, so renumbering the tiers would change
// what is drawn. The stars hang on the slot itself, outside the container's padding.
void AddTierStars(ItemSlot& slot, const ItemReward& item) {
    auto stars = UI::New<GUI::Helpers::TireStars>(GUI::Helpers::TireStarsAlign::Right, 1.0f);
    stars->Right(11.0f).Top(60.0f).AppendTo(slot);
    stars->SetTireStars(static_cast<int>(item.Tier()));
}
} // namespace

RewardIconExtended_Equipment::RewardIconExtended_Equipment(core::Ref<Reward_Equipment> reward, float scale)
    : RewardIconExtended(std::move(reward), scale) {}

// The title moves left first to free the right side for the stars. The cast to ItemReward holds
// because the constructor accepts only Reward_Equipment.
void RewardIconExtended_Equipment::SetUp() {
    RewardIconExtended::SetUp();
    AlignTitleLeft();
    AddTierStars(*this, static_cast<const ItemReward&>(*_reward));
}

RewardIconExtended_Booster::RewardIconExtended_Booster(core::Ref<Reward_Booster> reward, float scale)
    : RewardIconExtended(std::move(reward), scale) {}

void RewardIconExtended_Booster::SetUp() {
    RewardIconExtended::SetUp();
    AlignTitleLeft();
    AddTierStars(*this, static_cast<const ItemReward&>(*_reward));
}

RewardIconExtended_Plane::RewardIconExtended_Plane(core::Ref<Reward_Plane> reward, float scale)
    : RewardIconExtended(std::move(reward), scale) {}

// Planes get the left title of the other items but no tier stars.
void RewardIconExtended_Plane::SetUp() {
    RewardIconExtended::SetUp();
    AlignTitleLeft();
}

} // namespace Tarvok::Common
