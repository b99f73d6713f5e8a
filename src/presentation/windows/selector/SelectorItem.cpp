/*
 * Builds the cards of the item selector from the parts they share. Create picks the concrete row
 * by the item's runtime type, then has it bind its own data through BindData. SetUp lays out the
 * common look and asks the derived row only for the name of its click sound. The icon element
 * starts without a picture and is filled through SetIcon, while Hover and Out just tint the card.
 */
#include "presentation/windows/selector/SelectorItem.h"

#include "domain/progress/items/EquipmentKinds.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/tap/TapController.h"
#include "presentation/windows/selector/EquipmentSelectorItem.h"
#include "ui/drawables/Atlas.h"

#include <stdexcept>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

SelectorItem::SelectorItem(core::Ref<InventoryItem> item)
    : Chain(Points(kBorderPoints))
    , item_(std::move(item)) {}

SelectorItem::~SelectorItem() = default;

// The tier's numeric value goes straight into the name, so a tier of value 3 gives
// "item.back.tier_3", and the main atlas needs a sprite under that name.
std::string SelectorItem::TierSprite(ItemTier tier) {
    return "item.back.tier_" + std::to_string(static_cast<int>(tier));
}

// A null item fails all three casts and so throws like an unknown kind.
core::Ref<SelectorItem> SelectorItem::Create(FittingSlotID slot, ItemEquipment* item) {
    core::Ref<SelectorItem> row;
    if (auto* weapon = dynamic_cast<ItemWeapon*>(item)) {
        row = UI::New<WeaponSelectorItem>(slot, core::Ref<ItemWeapon>(weapon));
    } else if (auto* armor = dynamic_cast<ItemArmor*>(item)) {
        row = UI::New<ArmorSelectorItem>(slot, core::Ref<ItemArmor>(armor));
    } else if (auto* bay = dynamic_cast<ItemAttackDroneBay*>(item)) {
        row = UI::New<AttackDroneBaySelectorItem>(slot, core::Ref<ItemAttackDroneBay>(bay));
    } else {
        throw std::invalid_argument(kUnknownItemType);
    }
    // Called here, on the finished object, so that the virtual call reaches the concrete row; from
    // this class's constructor it would run the empty base version.
    row->BindData();
    return row;
}

void SelectorItem::SetUp() {
    Chain::SetUp();
    const UI::Atlas& main = UI::Atlas::Get("main");
    SetSprite(main[TierSprite(item_->Tier())], UI::Unit(kBorderPoints));
    Style("width:1050;height:248;").SetName("SelectorItem");
    tapController_ = &AddComponent<TapController>();
    tapController_->Active = true;
    tapController_->SetDragability(false);
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/" + ClickSoundName()));

    _backGradient = UI::New<UI::TexturedRect>()
                        ->Style("top:59;right:21;height:140;width:80%;")
                        .SetName("backGradient")
                        .AppendTo(*this)
                        .Ref();
    // Alpha runs 0, 0.15, 0.15, 0 over the four vertices, so two corners are clear and two are
    // faintly white.
    _backGradient->VertexPaint({core::Vec4(1, 1, 1, 0), core::Vec4(1, 1, 1, 0.15f),
                                core::Vec4(1, 1, 1, 0.15f), core::Vec4(1, 1, 1, 0)});
    auto holder = UI::New<UI::Rect>();
    holder->Style("top:50;center:0;height:100%;width:100%;").SetName("backGlowHolder").AppendTo(*this);
    _backGlow = UI::New<UI::TexturedRect>()
                    ->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureOnly)
                    .Style("middle:-40%;center:0;height:135%;width:100%;")
                    .SetColor(core::Vec4(1, 1, 1, 0.25f))
                    .SetName("backGlow")
                    .AppendTo(*holder)
                    .Ref();
    name_ = UI::New<UI::Label>(UIParams::mainFont(), Points(28), UI::TextAlign::center, UI::TextVAlign::top)
                ->Style("width:100%;height:35;top:10;center:0;z-index:10;")
                .SetName("name Label")
                .AppendTo(*this)
                .Ref();
    name_->SDF_SetThreshold(0.15f, 0.5f);
    name_->SetTextByID("item.name." + std::to_string(static_cast<int>(item_->ItemID())),
                       [](const std::string& text) { return "█ " + text; });
    itemIcon_ = UI::New<UI::TexturedRect>()
                    ->Style("left:40;bottom:28;z-index:10;")
                    .SetName("itemIcon")
                    .AppendTo(*this)
                    .Ref();
}

void SelectorItem::SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, UI::TexturedRect& target) {
    // Without an icon the target stays as it was.
    if (iconLazy) iconLazy->SimpleBindTo(target, 1.0f);
}

void SelectorItem::Hover() { SetColor(kHoverColor); }
// Resets to full white, so any other tint set on the card is lost after a hover.
void SelectorItem::Out() { SetColor(core::Vec4(1.0f)); }

} // namespace Tarvok::GUI::Components
