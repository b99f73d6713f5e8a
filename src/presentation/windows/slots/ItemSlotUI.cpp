/*
 * Builds the element tree shared by the hangar slots and switches it between a filled and an empty
 * look. Derived kinds call SetUp first and then feed ProcessItem, which dispatches to the virtual
 * SetItem or RemoveItem. Two pieces of state guard against stale updates: itemReleases_ holds the
 * bindings to the shown item, and iconGeneration_ numbers the picture requests so that late ones
 * are dropped. The kinds choose the picture, through SetIcon or SetModelIcon, and one of the three
 * widths.
 */
#include "presentation/windows/slots/ItemSlotUI.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

ItemSlotUI::~ItemSlotUI() = default;

// Creates the children that the other methods dereference without a check, so a kind must run this
// before it sets a layout or title or binds an item.
void ItemSlotUI::SetUp() {
    Chain::SetUp();
    const UI::Atlas& main = UI::Atlas::Get("main");
    Style("width:257;height:225;z-index:10;").SetName("ItemBlock");
    if (_topSlot) {
        shadow_ = UI::New<UI::Panel>(Points(19))
                      ->SetSprite(main["hangar.slot.shadow"], UI::Unit(19))
                      .SetName("_shadow")
                      .Style("middle:12;center:12;width:100%;height:100%;")
                      .SetOuter(true, nullptr)
                      .AppendTo(*this)
                      .Ref();
    }
    back_ = UI::New<UI::TexturedRect>()
                ->SetName("_back")
                .Style("width:100%;center:0;bottom:0;z-index:2;")
                .Height(kBackHeightPoints)
                .AppendTo(*this)
                .Ref();
    if (auto texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>("ui/equpment.slot.back")) {
        // The pattern tiles across the slot.
        texture->SetWrap(engine::TextureWrap::Repeat);
        back_->SetTexture(texture);
    }
    emprySlot_ = UI::New<UI::Panel>(Points(5))
                     ->SetSprite(main["hangar.slot.empty.back"], UI::Unit(5))
                     .SetName("_emprySlot")
                     .Style("bottom:0;center:0;width:100%;z-index:2;")
                     .AppendTo(*this)
                     .Ref();
    // The panel sits at the bottom: in an upper slot it takes 195 of the 225 points and leaves the
    // top 30 clear, in a lower slot it fills the full height.
    if (_topSlot) {
        emprySlot_->Height(195.0f);
    } else {
        emprySlot_->Height(UI::Unit(100.0f, UI::UnitType::percent));
    }
    // A child of the empty panel, so hiding the panel is enough to hide the plus sign as well.
    plusIcon_ = UI::New<UI::TexturedRect>()
                    ->SetSprite(main["slot.plus"], UI::SpriteSetMode::textureAndSize)
                    .SetName("_plusIcon")
                    .SetColor(core::Vec4(0.0f, 0.61f, 0.79f, 1.0f))
                    .Style("center:0;middle:0;")
                    .AppendTo(*emprySlot_)
                    .Ref();
    bottomLine_ = UI::New<UI::TexturedRect>()
                      ->SetName("_bottomLine")
                      .SetColor(defaultColor)
                      .Style("center:0;bottom:0;width:100%;height:22;z-index:6;")
                      .AppendTo(*this)
                      .Ref();
    rarityBack_ = UI::New<UI::TexturedRect>()
                      ->SetSprite(main["hangar.slot.rarity.back"], UI::SpriteSetMode::textureAndSize)
                      .SetName("_rarityBack")
                      .SetColor(defaultColor)
                      .Style("left:0;bottom:0;z-index:7;")
                      .AppendTo(*this)
                      .Ref();
    rarityLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(29), UI::TextAlign::left, UI::TextVAlign::top)
            ->SetName("_rarityLabel")
            .Style("width:100%;top:1;left:10;")
            .AppendTo(*rarityBack_)
            .Ref();
    rarityLabel_->SDF_SetThreshold(0.2f, 0.5f);
    topPanel_ = UI::New<UI::StretchHorizontal>(Points(64));
    topPanel_->SetSprite(main[std::string("hangar.slot.top.back.") + (_topSlot ? "1" : "2")], UI::Unit(64));
    topPanel_->VerticalGradientVertexPaint(core::Vec4(0.7f, 0.7f, 0.7f, 1.0f), core::Vec4(1.0f));
    topPanel_->SetName("_topPanel")
        .Style("top:0;left:0;width:100%;z-index:6;")
        .SetColor(defaultColor)
        .AppendTo(*this);
    titleLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(29), UI::TextAlign::left, UI::TextVAlign::top)
            ->SetName("_titleLabel")
            .Style("width:100%;top:6;left:62;z-index:5;")
            .AppendTo(*topPanel_)
            .Ref();
    titleLabel_->SDF_SetThreshold(0.3f, 0.5f);
    slotTypeIcon_ = UI::New<UI::TexturedRect>()
                        ->SetName("_slotTypeIcon")
                        .Style("top:-4;left:-3;z-index:7;")
                        .AppendTo(*topPanel_)
                        .Ref();
    itemIcon_ =
        UI::New<UI::TexturedRect>()->SetName("_itemIcon").Style("center:0;middle:10;").AppendTo(*back_).Ref();
    _tireStars = UI::New<Helpers::TireStars>(Helpers::TireStarsAlign::Right, 1.0f);
    _tireStars->Top(32.0f).Right(3.0f).ZIndex(5).AppendTo(*back_);

    // The controller is a component of this element, so the action below holds the slot weakly; a
    // strong reference would form a cycle that keeps the slot alive.
    tapController_ = &AddComponent<TapController>();
    tapController_->Active = true;
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/" + ClickSoundName()));
    tapController_->SetAction(core::Weakly(this, [](ItemSlotUI& self) { self.TapAction(); }), false);
    // BindItem's bindings are not tied to the element's life as those of BindWhileAlive are, so
    // their release is registered here. The call is virtual and therefore also drops what a kind
    // has added.
    RegisterUsing([weak = core::Weak<ItemSlotUI>(this)] {
        if (ItemSlotUI* self = weak.Get()) self->UnbindItemData();
    });
}

void ItemSlotUI::ShowTitle(const std::string& localStringID, const UI::AtlasSprite& slotTypeIconSprite) {
    topPanel_->Show();
    titleLabel_->SetTextByID(localStringID);
    slotTypeIcon_->SetSprite(slotTypeIconSprite, UI::SpriteSetMode::textureAndSize);
}

void ItemSlotUI::HideTitle() { topPanel_->Hide(); }

// The tag moves 50 points past the left edge while its label moves to 56 inside it, so the text
// starts 56 - 50 = 6 points from the slot's edge instead of 10.
void ItemSlotUI::SetRatityMinimalStyle() {
    rarityBack_->Left(-50.0f).Bottom(-5.0f);
    rarityLabel_->SetFontSize(Points(22));
    rarityLabel_->Top(2.0f).Left(56.0f);
}

// The width comes twice, in the style string and as a number, and the two must agree or the
// pattern is stretched. For 409 the back holds 409 / 60, about 6.8 tiles across, and 200 / 60,
// about 3.3 down; the height is that of the back, not the 225 of the slot.
void ItemSlotUI::SetLayout(const char* slotStyle, const char* pictureStyle, float width) {
    Style(slotStyle);
    itemIcon_->Style(pictureStyle);
    // The pattern repeats every 60 points both ways.
    back_->textureOffsetScale(
        core::Vec4(0.0f, 0.0f, width / kPatternPoints, kBackHeightPoints / kPatternPoints));
}

void ItemSlotUI::SetWide() { SetLayout("width:409;height:225;", "center:5;middle:0;", 409.0f); }
void ItemSlotUI::SetMediumWide() { SetLayout("width:259;height:225;", "center:-10;middle:0;", 259.0f); }
void ItemSlotUI::SetMinWide() { SetLayout("width:251;height:225;", "center:-10;middle:0;", 251.0f); }

// Only records the style for blockStyle(); nothing is redrawn. Styles with equal hashes count as
// the same.
void ItemSlotUI::SetTireStyle(const ItemSlotStyle& style) {
    if (style.Hash != _blockStyle.Hash) _blockStyle = style;
}

void ItemSlotUI::SetRariryStyle(ItemRarity rarity) {
    const core::Vec4 color = UIParams::GetRarityBackColor(rarity);
    bottomLine_->SetColor(color);
    rarityBack_->SetColor(color);
    topPanel_->SetColor(color);
    // The enum's number is part of the text key, so a rarity of value 2 reads "item.rarity.2";
    // renumbering the enum would change the names shown.
    rarityLabel_->SetTextByID("item.rarity." + std::to_string(static_cast<int>(rarity)));
}

void ItemSlotUI::SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, float scale) {
    if (!iconLazy) return;
    // Only the latest picture may land: an older icon still loading must not replace it.
    const int generation = ++iconGeneration_;
    BindWhileAlive(*itemIcon_, iconLazy->StateFor(*itemIcon_),
                   // The handler lives in the texture's own state: holding it strongly would keep
                   // the texture alive for good.
                   [weak = core::Weak<ItemSlotUI>(this),
                    weakIcon = core::Weak<Common::LazyTexture>(iconLazy.Get()), scale,
                    generation](Common::LazyTextureState s) {
                       ItemSlotUI* self = weak.Get();
                       Common::LazyTexture* iconLazy = weakIcon.Get();
                       if (!self || !iconLazy || self->iconGeneration_ != generation) return;
                       // The handler also runs for states before the texture is there; those leave
                       // the present picture in place.
                       if (s != Common::LazyTextureState::Ready || !iconLazy->Texture()) return;
                       // Size follows the texture: one 200 wide with its own scale of 0.5, asked
                       // for at 0.6, gets k = 0.3 and is drawn 60 wide.
                       const float k = iconLazy->Scale() * scale;
                       self->itemIcon_->SetTexture(iconLazy->TextureRef());
                       self->itemIcon_->Width(static_cast<float>(iconLazy->Texture()->Width()) * k);
                       self->itemIcon_->Height(static_cast<float>(iconLazy->Texture()->Height()) * k);
                   });
}

bool ItemSlotUI::SetModelIcon(const std::string& thumbModel, float scale) {
    // On false the generation is left alone and the picture is the caller's to choose, which the
    // kinds do by falling back to SetIcon.
    if (!Common::ItemIcons::ShowThumb(*itemIcon_, thumbModel, scale * 1.3f)) return false;
    // An icon of an earlier item still loading must not cover the thumbnail.
    ++iconGeneration_;
    return true;
}

// The rarity is read once for each value delivered, unlike the tier, which is observed. A null
// item is the normal sign of an empty slot.
void ItemSlotUI::ProcessItem(InventoryItem* item) {
    if (item) {
        SetItem(*item);
        SetRariryStyle(item->Rariry());
    } else {
        SetTireStyle(ItemSlotStyle::Common());
        RemoveItem();
    }
}

// Shows the parts of a filled slot but sets no picture; that is left to the overrides, which do it
// after this call.
void ItemSlotUI::SetItem(InventoryItem& item) {
    if (&item != _selectedItem.Get()) UnbindItemData();
    _selectedItem = core::Ref<InventoryItem>(&item);
    plusIcon_->Hide();
    emprySlot_->Hide();
    for (UI::Element* e :
         {static_cast<UI::Element*>(back_.Get()), static_cast<UI::Element*>(itemIcon_.Get()),
          static_cast<UI::Element*>(_tireStars.Get()), static_cast<UI::Element*>(bottomLine_.Get()),
          static_cast<UI::Element*>(rarityBack_.Get())})
        e->Show();
    // Comes last because BindItemData and its overrides read _selectedItem, which has to be the
    // new item by then.
    BindItemData();
}

// Overrides call this first and add their own bindings through BindItem, so that UnbindItemData
// releases them all together.
void ItemSlotUI::BindItemData() {
    if (!_selectedItem) return;
    BindItem(_selectedItem->TierObservable(), [this](ItemTier tier) {
        SetTireStyle(ItemSlotStyle::GetByRatity(tier));
        _tireStars->SetTireStars(static_cast<int>(tier));
    });
}

void ItemSlotUI::UnbindItemData() {
    // The list is moved out before the loop, so a release that leads back here finds it empty and
    // cannot disturb the iteration. The clear() makes that certain, as a moved-from vector has no
    // promised content. Calling this twice in a row is harmless for the same reason.
    std::vector<std::function<void()>> releases = std::move(itemReleases_);
    itemReleases_.clear();
    for (const std::function<void()>& release : releases)
        release();
}

void ItemSlotUI::RemoveItem() {
    // Bindings go before the reference: they observe values of the item, which might be destroyed
    // once the slot lets go of it.
    UnbindItemData();
    _selectedItem = nullptr;
    // Makes any icon still loading outdated, so it can't land in the emptied slot and appear with
    // the next item.
    ++iconGeneration_;
    plusIcon_->Show();
    emprySlot_->Show();
    for (UI::Element* e :
         {static_cast<UI::Element*>(back_.Get()), static_cast<UI::Element*>(itemIcon_.Get()),
          static_cast<UI::Element*>(_tireStars.Get()), static_cast<UI::Element*>(bottomLine_.Get()),
          static_cast<UI::Element*>(rarityBack_.Get())})
        e->Hide();
    // The title bar is not in the hidden list because some kinds keep it on an empty slot, so it
    // must lose the old item's rarity colour.
    topPanel_->SetColor(defaultColor);
}

} // namespace Tarvok::GUI::Components
