/*
 * Builds the item panel and keeps it in step with the item's tier. ItemInfoBlock::SetUp creates
 * the shared children once, then binds the tier so that ChangeTier repaints the panel and resets
 * the stars. The equipment and booster forms call that SetUp first and afterwards fill the icon
 * and restyle children that already exist.
 */
#include "apart/windows/older/ItemInfoBlock.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/ItemIcons.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
// The enum's number is part of the sprite name, so a tier of value 3 asks the atlas for
// "item.back.tier_3". Renumbering ItemTier therefore needs the atlas names changed with it.
std::string TierSprite(ItemTier tier) { return "item.back.tier_" + std::to_string(static_cast<int>(tier)); }
} // namespace

ItemInfoBlock::ItemInfoBlock(core::Ref<InventoryItem> item)
    : Chain(Points(kSlice))
    , item_(std::move(item)) {}

ItemInfoBlock::~ItemInfoBlock() = default;

void ItemInfoBlock::SetUp() {
    Chain::SetUp();
    const UI::Atlas& main = UI::Atlas::Get("main");
    SetSprite(main[TierSprite(item_->Tier())], UI::Unit(kSlice));
    Style("width:1039;height:248;").SetName("ItemBlock");
    _backGradient = UI::New<UI::TexturedRect>()
                        ->Style("top:59;right:21;height:140;width:80%;")
                        .SetName("backGradient")
                        .AppendTo(*this)
                        .Ref();
    // Two of the four vertex colours are fully transparent and two are white at 15 percent, so the
    // rect fades out instead of ending in a hard edge.
    _backGradient->VertexPaint({core::Vec4(1, 1, 1, 0), core::Vec4(1, 1, 1, 0.15f),
                                core::Vec4(1, 1, 1, 0.15f), core::Vec4(1, 1, 1, 0)});
    auto holder = UI::New<UI::Rect>();
    holder->Style("top:50;center:0;height:100%;width:100%;").SetName("backGlowHolder").AppendTo(*this);
    _backGlow = UI::New<UI::TexturedRect>()
                    ->SetSprite(main["slot.back.glow"], UI::SpriteSetMode::textureOnly)
                    .SetColor(core::Vec4(1, 1, 1, 0.25f))
                    .Style("middle:-40%;center:0;height:135%;width:100%;")
                    .SetName("backGlow")
                    .AppendTo(*holder)
                    .Ref();
    itemIcon_ = UI::New<UI::TexturedRect>()
                    ->Style("left:40;bottom:28;z-index:10;")
                    .SetName("itemIcon")
                    .AppendTo(*this)
                    .Ref();
    // One number serves both texts: item 12 reads "item.name.12" for its name and "item.desc.12"
    // for its description.
    const std::string id = std::to_string(static_cast<int>(item_->ItemID()));
    name_ = UI::New<UI::Label>(UIParams::mainFont(), Points(28), UI::TextAlign::center, UI::TextVAlign::top)
                ->Style("width:100%;top:10;center:0;z-index:10;")
                .SetName("name Label")
                .AppendTo(*this)
                .Ref();
    name_->SDF_SetThreshold(0.15f, 0.5f);
    // The name is looked up here because a mark is put before it; the description further down
    // needs no prefix and is passed as its key.
    name_->SetText("█ " + Nimbra::Common::Localization::GetString("item.name." + id));
    _description =
        UI::New<UI::Label>(UIParams::mainFont(), Points(22), UI::TextAlign::left, UI::TextVAlign::middle)
            ->Style("width:440;top:60;height:130;right:30;z-index:10;")
            .SetName("description Label")
            .AppendTo(*this)
            .Ref();
    _description->SDF_SetThreshold(0.15f, 0.5f);
    _description->SetTextByID("item.desc." + id);
    _tireStars = UI::New<Helpers::TireStars>(Helpers::TireStarsAlign::Right, 1.0f);
    _tireStars->Top(12.0f).Right(30.0f).ZIndex(5).AppendTo(*this);
    // Bound last, because ChangeTier dereferences _tireStars, and it is the place where the stars
    // get their count.
    BindWhileAlive(*this, item_->TierObservable(), [this](ItemTier tier) { ChangeTier(tier); });
}

// Sprite and stars are set from the same value, so the panel's colours and its star count cannot
// disagree.
void ItemInfoBlock::ChangeTier(ItemTier tier) {
    SetSprite(UI::Atlas::Sprite("main", TierSprite(tier)), UI::Unit(kSlice));
    _tireStars->SetTireStars(static_cast<int>(tier));
}

void ItemInfoBlock::SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, UI::TexturedRect& target,
                            const std::string& thumbModel) {
    // A thumbnail that was shown ends the method, so the icon is bound only as the fallback. If
    // there is no thumbnail and iconLazy is null, the target stays as it was.
    if (Common::ItemIcons::ShowThumb(target, thumbModel, 0.9f)) return;
    if (iconLazy) iconLazy->SimpleBindTo(target, 1.0f);
}

void EquipmentInfoBlock::SetUp() {
    ItemInfoBlock::SetUp();
    SetIcon(Common::ItemIcons::WideIcon(item_->Prefab()), *itemIcon_, "");
    // Comes after the base SetUp, which placed the icon by left and bottom; the other categories
    // keep that place.
    if (FittingSlot::CategoryOf(_slot) == EquipmentCategory::DroneBay) itemIcon_->Style("middle:0;");
}

// The base has to run first, since it creates the stars, icon and description changed here. The
// stars are hidden rather than left out, so the tier binding made by the base still has an object
// to update.
void BoosterInfoBlock::SetUp() {
    ItemInfoBlock::SetUp();
    _tireStars->Hide();
    SetIcon(Common::ItemIcons::WideIcon(item_->Prefab()), *itemIcon_, item_->Prefab().ThumbsModel());
    itemIcon_->Style("left:45;middle:0;");
    _description->Style("center:60;top:60;width:650;");
}

} // namespace Tarvok::GUI::Components
