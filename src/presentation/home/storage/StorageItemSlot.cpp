/*
 * Chooses the tile class for an item and builds what all the kinds share: picture, tap controller
 * and name strip. The base frame gets its rarity and scale from the constructor, and SetUp
 * multiplies most sizes by that scale. The tap controller is made switched off, and SetTapAction
 * turns it on, so SetTapAction needs SetUp to have run first.
 */
#include "presentation/home/storage/StorageItemSlot.h"

#include "domain/progress/items/InventoryItem.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/home/storage/BoosterItemSlot.h"
#include "presentation/home/storage/EquipmentItemSlot.h"
#include "presentation/home/storage/ResourceItemSlot.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {
constexpr float kIconTopPoints = 57.0f;
constexpr float kTitleFontPoints = 33.0f;
constexpr int kSqueezeMargin = 10;
constexpr float kSqueezeStep = 0.95f;

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

// Tries the kinds in turn by dynamic_cast. A null item fails each cast as a wrong kind does, and
// so ends at the throw.
core::Ref<StorageItemSlot> StorageItemSlot::Create(const core::Ref<Progress::InventoryItem>& item) {
    if (auto resource = core::Ref<Progress::ItemResourse>(dynamic_cast<Progress::ItemResourse*>(item.Get())))
        return UI::New<ResourceItemSlot>(resource);
    if (auto equipment =
            core::Ref<Progress::ItemEquipment>(dynamic_cast<Progress::ItemEquipment*>(item.Get())))
        return UI::New<EquipmentItemSlot>(equipment);
    if (auto booster = core::Ref<Progress::ItemBooster>(dynamic_cast<Progress::ItemBooster*>(item.Get())))
        return UI::New<BoosterItemSlot>(booster);
    throw std::logic_error(kUnknownItem);
}

// The item must not be null, as its rarity is read here. Bases are initialised before members, so
// that read comes before the parameter is moved into item_.
StorageItemSlot::StorageItemSlot(core::Ref<Progress::InventoryItem> item)
    : Chain(item->Rariry(), kSlotScale)
    , item_(std::move(item)) {}

StorageItemSlot::~StorageItemSlot() = default;

void StorageItemSlot::SetUp() {
    Chain::SetUp();
    const float scale = SlotScale();
    const Progress::InventoryItemPrefab& prefab = item_->Prefab();
    // The thumb is tried only when the prefab names a model; if there is none, or ShowThumb
    // returns false, the icon is used instead.
    if (prefab.ThumbsModel().empty() || !Common::ItemIcons::ShowThumb(ItemIcon(), prefab.ThumbsModel(), 1.0f))
        SetIcon(Common::ItemIcons::Icon(prefab), 1.0f);
    // At a scale of 0.75 the tile measures 206.25 by 249 points.
    Size(kWidthPoints * scale, kHeightPoints * scale).SetName("StorageItemSlot");
    Container().Padding(UI::StyleRect(3.0f, kIconTopPoints * scale, 3.0f, 3.0f));

    tapController_ = &AddComponent<GUI::Components::TapController>();
    tapController_->SetClickSound(Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(kTapSound));
    tapController_->SetDragability(false);
    tapController_->Active = false;

    auto& header = UI::New<UI::TexturedRect>()
                       ->SetSprite(UI::Atlas::Sprite("items", "slot.header") * scale)
                       .Style("width:100%;top:3;padding:0,3,0,3;z-index:10;")
                       .SetName("title back")
                       .AppendTo(*this);
    const int id = static_cast<int>(item_->ItemID());
    titleLabel_ = UI::New<UI::Label>(UIParams::titleFont(), Points(kTitleFontPoints * scale),
                                     UI::TextAlign::left, UI::TextVAlign::middle)
                      ->Style("width:100%;height:100%;")
                      .Top(-5.0f * scale)
                      .Left(10.0f * scale)
                      .SetName("item name: " + Progress::ItemName(item_->ItemID()))
                      .AppendTo(header)
                      .Ref();
    titleLabel_->SetMultyline(false);
    // Attached before the text is set below, so the first name is squeezed too. The cast holds
    // because the handler is attached to this label alone.
    titleLabel_->OnTextRebuild([](UI::Element& e, UI::Event&) {
        GUI::Helpers::LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), kSqueezeMargin,
                                                          kSqueezeStep);
    });
    // The name is looked up by number: item id 12 asks for "item.name.12".
    titleLabel_->SetTextByID("item.name." + std::to_string(id));
}

void StorageItemSlot::SetTapAction(std::function<void()> tapAction) {
    tapController_->SetAction(std::move(tapAction), false);
    tapController_->Active = true;
}

} // namespace Tarvok::Emvironments::Base
