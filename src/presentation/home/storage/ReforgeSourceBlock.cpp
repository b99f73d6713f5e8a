/*
 * Draws the reforge source slot and keeps the chosen item. SetEmpty and SetResource are the two
 * ways to change that item: both drop the old count binding, replace the item, raise the icon
 * generation, redraw icon and label, and raise ResourceChanged last, so listeners find a finished
 * state. For a resource the label follows its stack. Icon textures may arrive late, and the
 * generation tells an outdated one from the current one.
 */
#include "presentation/home/storage/ReforgeSourceBlock.h"

#include "core/Deferred.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/StackItems.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "presentation/home/storage/ReforgeSourceSelector.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/resources/ResourceBlock.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {
constexpr float kThumbFactor = 1.3f;
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

ReforgeSourceBlock::~ReforgeSourceBlock() = default;

void ReforgeSourceBlock::SetUp() {
    QuadApi::SetUp();
    SetSprite(UI::Atlas::Sprite("main", "resourceSlot.large.back")).SetName("ReactorSourceBlock");
    tapController_ = &AddComponent<GUI::Components::TapController>();
    tapController_->SetAction(core::Weakly(this, [](ReforgeSourceBlock& self) { self.OpenSelector(); }),
                              false);
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
    icon_ = UI::New<UI::TexturedRect>()->SetName("_resourceIcon").AppendTo(*this).Ref();
    countLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(50), UI::TextAlign::right, UI::TextVAlign::top)
            ->Style("bottom:87;center:-5;width:100%;z-index:5;")
            .SetName("_recourceCount")
            .AppendTo(*this)
            .Ref();
    countLabel_->SetColorFilling().SDF_SetThreshold(0.15f, 0.5f);
    // Comes last, since it writes to the icon and the label made above.
    SetEmpty();
}

void ReforgeSourceBlock::OpenSelector() {
    UI::New<ReforgeSourceSelector>(
        "reactor.source", Progress::ItemRarity(0),
        core::Weakly(
            this, [](ReforgeSourceBlock& self, Progress::InventoryItem& item) { self.SetResource(item); }));
}

void ReforgeSourceBlock::SetEmpty() {
    // The binding goes first, so that no count of the old stack can reach the label of an empty
    // slot.
    count_.Release();
    item_.Reset();
    held_ = 0;
    // A texture still on its way for the old item now finds a newer number and is dropped, instead
    // of covering the plus sign.
    ++iconGeneration_;
    icon_->SetSprite(UI::Atlas::Sprite("main", "slot.plus")).SetScale(core::Vec2(1.0f)).Center(15).Middle(-5);
    icon_->SetColor(kPlusTint);
    countLabel_->Hide();
    ResourceChanged.Raise();
}

void ReforgeSourceBlock::SetResource(Progress::InventoryItem& item) {
    count_.Release();
    item_ = core::Ref<Progress::InventoryItem>(&item);
    const bool equipment = dynamic_cast<Progress::ItemEquipment*>(&item) != nullptr;
    const float scale = equipment ? 0.9f : 1.0f;
    icon_->Center(equipment ? 5.0f : -10.0f).Middle(equipment ? -5.0f : -20.0f);
    icon_->SetColor(core::Vec4(1.0f));
    const Progress::InventoryItemPrefab& prefab = item.Prefab();
    const int generation = ++iconGeneration_;
    // Back to 1 before the picture is chosen: the texture path puts the scale into the size, so a
    // 0.9 left by an earlier thumb would shrink the icon again.
    icon_->SetScale(core::Vec2(1.0f));
    if (prefab.ThumbsModel().empty() ||
        !Common::ItemIcons::ShowThumb(*icon_, prefab.ThumbsModel(), kThumbFactor)) {
        core::Ref<Common::LazyTexture> lazy = Common::ItemIcons::Icon(prefab);
        if (lazy)
            GUI::BindWhileAlive(*icon_, lazy->StateFor(*icon_),
                                [weak = core::Weak<ReforgeSourceBlock>(this), lazy, scale,
                                 generation](Common::LazyTextureState s) {
                                    // The state can change after the slot is gone or has taken
                                    // another item, and in both cases the icon must be left alone.
                                    ReforgeSourceBlock* self = weak.Get();
                                    if (!self || self->iconGeneration_ != generation) return;
                                    if (s != Common::LazyTextureState::Ready || !lazy->Texture()) return;
                                    const engine::Texture& texture = *lazy->Texture();
                                    // A texture 200 wide with a lazy scale of 0.5 is drawn 90 wide
                                    // for equipment (200 * 0.5 * 0.9) and 100 wide for a resource.
                                    const float k = lazy->Scale() * scale;
                                    self->icon_->SetTexture(lazy->TextureRef())
                                        .Size(static_cast<float>(texture.Width()) * k,
                                              static_cast<float>(texture.Height()) * k);
                                });
    } else {
        icon_->SetScale(core::Vec2(scale));
    }
    countLabel_->Show();
    if (auto* resource = dynamic_cast<Progress::ItemResourse*>(&item)) {
        count_.Follow(*this, resource->CountObservable(), [this](int count) {
            held_ = count;
            SetCounts(required_, held_);
        });
    } else {
        // An item that is no resource has no stack to follow and counts as one, so at a quantity
        // of 1 the label reads 1/1.
        held_ = 1;
        SetCounts(required_, held_);
    }
    ResourceChanged.Raise();
}

void ReforgeSourceBlock::SetQuantity(int quantity) {
    required_ = quantity;
    SetCounts(required_, held_);
}

void ReforgeSourceBlock::SetCounts(int required, int existing) {
    // Holding 3 of 5 takes the short tag, 5 of 5 the enough tag. The tag ends after the held
    // number, so the required one stays outside it.
    countLabel_->SetText(std::string(existing < required ? GUI::Components::UsingResourceBlock::kShortTag
                                                         : GUI::Components::UsingResourceBlock::kEnoughTag) +
                         std::to_string(existing) + "</>/" + std::to_string(required));
}

} // namespace Tarvok::Emvironments::Base
