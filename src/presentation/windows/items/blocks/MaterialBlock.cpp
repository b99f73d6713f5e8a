/*
 * Turns one recipe material into a slot showing its item. Create looks up the configured item and
 * picks the subclass from the material's runtime type; the shared SetUp then draws the picture and
 * the frame and ends with the CreateElements hook, where each subclass adds its own marks.
 * SetAsReady is called by a resource block on itself, and by the recipe list for equipment.
 */
#include "presentation/windows/items/blocks/MaterialBlock.h"

#include "core/Log.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

MaterialBlock::MaterialBlock(const CraftMaterial& material, const InventoryItemPrefab& prefab)
    : ItemSlot(prefab.Rariry(), kSlotScale)
    , material_(const_cast<CraftMaterial*>(&material))
    , _prefab(const_cast<InventoryItemPrefab*>(&prefab)) {}

MaterialBlock::~MaterialBlock() = default;

core::Ref<MaterialBlock> MaterialBlock::Create(const CraftMaterial& material) {
    const InventoryItemPrefab* prefab = material.ItemPrefab.Get();
    if (!prefab) {
        core::Log::Error(kUnknownMaterial);
        return nullptr;
    }
    // Whatever is not equipment goes to the resource block, which static_casts the material to
    // MaterialResource, so a further material type needs its own branch here.
    if (dynamic_cast<const MaterialEquipment*>(&material))
        return UI::New<EquipmentMaterialBlock>(material, *prefab);
    return UI::New<ResourceMaterialBlock>(material, *prefab);
}

void MaterialBlock::SetUp() {
    ItemSlot::SetUp();
    if (!Common::ItemIcons::ShowThumb(ItemIcon(), _prefab->ThumbsModel(), 1.3f * SlotScale()))
        SetIcon(Common::ItemIcons::Icon(*_prefab), 1.0f);
    Width(SlotScale() * 275.0f).Height(SlotScale() * 275.0f);
    Container().Style("padding:3,3,3,3;");
    // The hook runs from SetUp because a virtual call in the constructor would not reach the
    // subclass.
    CreateElements();
}

void MaterialBlock::SetAsReady() {
    // Without this guard a second call would append another tick. Nothing lowers the flag again,
    // so an unready state takes a new block.
    if (ready_) return;
    ready_ = true;
    UI::New<UI::TexturedRect>()
        ->SetSprite(UI::Atlas::Sprite("items", "temp.selector.galka") * SlotScale(),
                    UI::SpriteSetMode::textureAndSize)
        .Style("top:13;left:13;z-index:10;")
        .SetName("galka")
        .AppendTo(*this);
}

void ResourceMaterialBlock::CreateElements() {
    countLabel_ =
        UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(30), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;z-index:20;height:40;bottom:0;")
            .SetName("_recourceCount")
            .AppendTo(*this)
            .Ref();
    countLabel_->SetColorFilling().SDF_SetThreshold(0.15f, 0.5f);
    const auto& material = static_cast<const MaterialResource&>(*material_);
    const ItemResourse* stack = Progress::Game::State().Inventory().Storage().GetResource(material.Resource);
    // No stack counts as zero owned. With 3 owned and 5 needed the label reads 3/5, the 3 in
    // ff8888 and no tick; 5 owned is already enough.
    const int have = stack ? stack->Count() : 0;
    const int need = material.NeedCount;
    const bool enough = have >= need;
    countLabel_->SetText(std::string(enough ? "<* c:fff798;>" : "<* c:ff8888;>") + std::to_string(have) +
                         "</>/" + std::to_string(need));
    if (enough) SetAsReady();
}

void EquipmentMaterialBlock::CreateElements() {
    _tireStars = UI::New<Helpers::TireStars>(Helpers::TireStarsAlign::Right, 1.0f);
    _tireStars->Top(5.0f).Right(1.0f).AppendTo(*this);
    _tireStars->SetTireStars(static_cast<int>(static_cast<const MaterialEquipment&>(*material_).Tier));
}

} // namespace Tarvok::GUI::Components
