/*
 * Fills item slots with a reward's picture and the labels its kind calls for. Both icons pass
 * rarity and scale to the base slot at construction and do the rest in SetUp: the base first, then
 * size and picture, then checks on the reward's dynamic type. ShowAmount leads those checks and
 * ends them when it returns true; crates follow, and the extended form goes on to items and
 * planes.
 */
#include "gui/kit/slots/RewardIcons.h"

#include "core/Log.h"
#include "gui/kit/labels/LabelExtention.h"
#include "gui/kit/params/UIParams.h"
#include "gui/kit/pictures/LazyTexture.h"
#include "gui/kit/widgets/indicators/TireStars.h"
#include "progress/economy/AmountRewards.h"
#include "progress/economy/ChestConfig.h"
#include "progress/economy/GrantRewards.h"
#include "progress/economy/ItemRewards.h"
#include "progress/economy/Reward.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Common {

namespace UI = Nimbra::UI;
using namespace Tarvok::Progress;

namespace {

void ShowIcon(ItemSlot& slot, const Reward& reward) {
    if (auto icon = reward.IconTexture()) slot.SetIcon(LazyTexture::For(icon->path, icon->scale), 1.0f);
}

// Resources, gold and stars show their range, or one number when there is none.
bool ShowAmount(ItemSlot& slot, const Reward& reward) {
    auto* amount = dynamic_cast<const AmountReward*>(&reward);
    if (!amount) return false;
    // A range of 5 to 10 passes both ends to the label; 5 to 5 passes only the one 5.
    if (amount->MinCount() < amount->MaxCount()) {
        slot.CreateCountLabel(amount->MinCount(), amount->MaxCount());
    } else {
        slot.CreateCountLabel(amount->MinCount());
    }
    return true;
}

} // namespace

core::Ref<RewardIconCompact> RewardIconCompact::Create(const core::Ref<Reward>& reward, float scale) {
    return core::Make<RewardIconCompact>(reward, scale);
}

// The base class is initialized before reward_, so the rarity is read while the parameter still
// holds the reward. The reward must not be null, since it is dereferenced here.
RewardIconCompact::RewardIconCompact(core::Ref<Reward> reward, float scale)
    : ItemSlot(reward->Rarity(), scale)
    , reward_(std::move(reward)) {}

RewardIconCompact::~RewardIconCompact() = default;

void RewardIconCompact::SetUp() {
    ItemSlot::SetUp();
    Size(SlotScale() * kSidePoints, SlotScale() * kSidePoints);
    ShowIcon(*this, *reward_);
    if (ShowAmount(*this, *reward_)) return;
    if (auto* crate = dynamic_cast<const Reward_Crate*>(reward_.Get())) {
        ItemIcon().Middle(-12.0f);
        const int count = crate->Count();
        std::function<std::string(const std::string&)> title;
        // Three crates give "x3", a line break and then the name. For a single crate the function
        // stays empty.
        if (count > 1)
            title = [count](const std::string& name) { return "x" + std::to_string(count) + "\n" + name; };
        CreateTitleLabel(crate->CrateInfo().Name(), title);
    }
}

void RewardIconCompact::HideTitle() {
    // Replaces the -12 offset SetUp gave a crate's picture, so this has to be called after SetUp
    // to last.
    ItemIcon().Middle(7.0f);
    if (infoLabel()) infoLabel()->Hide();
}

// A reward that matches none of these classes is logged and still gets an icon, but at scale 1
// whatever scale was asked for. A new kind of reward outside them must be added here to keep its
// scale.
core::Ref<RewardIconExtended> RewardIconExtended::Create(const core::Ref<Reward>& reward, float scaleFactor) {
    const Reward* r = reward.Get();
    const bool known = dynamic_cast<const Reward_Resources*>(r) || dynamic_cast<const Reward_Equipment*>(r) ||
                       dynamic_cast<const Reward_Plane*>(r) || dynamic_cast<const Reward_Crate*>(r) ||
                       dynamic_cast<const Reward_Gold*>(r) || dynamic_cast<const Reward_Stars*>(r) ||
                       dynamic_cast<const Reward_Booster*>(r);
    if (!known) {
        core::Log::Error(kUnknownError);
        return core::Make<RewardIconExtended>(reward, 1.0f);
    }
    return core::Make<RewardIconExtended>(reward, scaleFactor);
}

RewardIconExtended::RewardIconExtended(core::Ref<Reward> reward, float scale)
    : ItemSlot(reward->Rarity(), scale)
    , reward_(std::move(reward)) {}

RewardIconExtended::~RewardIconExtended() = default;

void RewardIconExtended::SetUp() {
    ItemSlot::SetUp();
    // At a slot scale of 0.5 this is 137.5 by 166 points: the compact width with a taller body.
    Size(SlotScale() * RewardIconCompact::kSidePoints, SlotScale() * kHeightPoints);
    ShowIcon(*this, *reward_);
    Container().Style("padding:57,3,3,3;");
    header_ = UI::New<UI::TexturedRect>()
                  ->SetSprite(UI::Atlas::Sprite("items", "slot.header"))
                  .Style("width:100%;top:3;padding:0,3,0,3;z-index:10;")
                  .AppendTo(*this)
                  .Ref();
    titleLabel_ = UI::New<UI::Label>(GUI::UIParams::titleFont(), UI::Unit(33.0f, UI::UnitType::points),
                                     UI::TextAlign::center, UI::TextVAlign::middle)
                      ->Style("width:100%;height:100%;")
                      .Top(-5.0f)
                      .SetName("TitleLabel")
                      .AppendTo(*header_)
                      .Ref();
    titleLabel_->SDF_SetThreshold(0.1f, 0.45f);
    titleLabel_->SetMultyline(false);
    // The title can change after SetUp, so the squeeze hangs on the rebuild event instead of
    // running once here.
    titleLabel_->OnTextRebuild([](UI::Element& e, UI::Event&) {
        GUI::Helpers::LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), 15, 0.95f);
    });
    // The localized key wins; the plain name is used only when the reward has no key.
    if (auto key = reward_->NameLocalString()) {
        titleLabel_->SetTextByID(*key);
    } else {
        titleLabel_->SetText(reward_->Name());
    }
    if (ShowAmount(*this, *reward_)) return;
    if (auto* crate = dynamic_cast<const Reward_Crate*>(reward_.Get())) {
        CreateCountLabel(crate->Count());
        return;
    }
    auto* item = dynamic_cast<const ItemReward*>(reward_.Get());
    // Planes are tested separately because only the title shift applies to them; the stars below
    // need the tier of an ItemReward.
    const bool plane = dynamic_cast<const Reward_Plane*>(reward_.Get()) != nullptr;
    if (item || plane) {
        titleLabel_->SetAlign(UI::TextAlign::left);
        titleLabel_->Left(10.0f);
    }
    if (item) {
        auto stars = UI::New<GUI::Helpers::TireStars>(GUI::Helpers::TireStarsAlign::Right, 1.0f);
        stars->Right(11.0f).Top(60.0f).AppendTo(*this);
        stars->SetTireStars(static_cast<int>(item->Tier()));
    }
}

} // namespace Tarvok::Common
