/*
 * Builds the slot in SetUp as a stack of parts: a bordered element, a padded container with the
 * rarity's background, the icon centred in it, and a shadow behind. The icon and label methods
 * write to parts that SetUp makes, so they need it to have run. Count and title share one label,
 * made on first use. The styles at the end live in one shared object and are handed out as copies.
 */
#include "presentation/kit/slots/ItemSlot.h"

#include "core/Statics.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "ui/drawables/Atlas.h"

#include <cstring>
#include <functional>

namespace Tarvok::Common {

namespace UI = Nimbra::UI;
using Progress::ItemRarity;

namespace {

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// Null means the rarity has no background of its own; SetUp then keeps the container bare but
// still uses it as the parent of the icon and label.
const char* BackSprite(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Elite:
        return "slot.back.elite";
    case ItemRarity::Rare:
        return "slot.back.rare";
    case ItemRarity::Common:
        return "slot.back.common";
    default:
        return nullptr;
    }
}

} // namespace

// The frame is not multiplied by the scale: it stays 7 points on a slot of any size.
ItemSlot::ItemSlot(ItemRarity rarity, float scale)
    : Chain(Points(kFramePoints))
    , _rarity(rarity)
    , slotScale_(scale) {}

ItemSlot::~ItemSlot() = default;

void ItemSlot::SetUp() {
    Chain::SetUp();
    const UI::Atlas& items = UI::Atlas::Get("items");
    SetSprite(items["slot.border.normal"], UI::Unit(kFramePoints));
    ZIndex(10);
    container_ =
        UI::New<UI::TexturedRect>()->Style("width:100%;height:100%;padding:3;").AppendTo(*this).Ref();
    if (const char* back = BackSprite(_rarity))
        container_->SetSprite(items[back], UI::SpriteSetMode::textureOnly);
    itemIcon_ = UI::New<UI::TexturedRect>()
                    ->SetName("ItemIcon")
                    .Style("center:0;middle:0;")
                    .AppendTo(*container_)
                    .Ref();
    // The border's thickness follows the slot while the sprite keeps its own 37 points: at scale
    // 0.5 the shadow is 18.5 points thick. The negative z-index puts it behind the slot.
    shadow_ = UI::New<UI::Border>(Points(slotScale_ * kShadowPoints))
                  ->SetSprite(items["slot.shadow"], UI::Unit(kShadowPoints))
                  .Style("z-index:-2;width:100%;height:100%;padding:9,4,22,27;")
                  .AppendTo(*this)
                  .Ref();
}

void ItemSlot::SetIcon(const UI::AtlasSprite& sprite) {
    itemIcon_->SetSprite(sprite * slotScale_, UI::SpriteSetMode::textureAndSize);
}

// The two scales multiply: 1.3 in a slot of scale 0.5 gives 0.65.
void ItemSlot::SetIcon(const core::Ref<LazyTexture>& iconLazy, float scale) {
    if (iconLazy) iconLazy->SimpleBindTo(*itemIcon_, scale * slotScale_);
}

void ItemSlot::CreateInfoLabel() {
    if (infoLabel_) return;
    infoLabel_ = UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(slotScale_ * 50.0f),
                                    UI::TextAlign::right, UI::TextVAlign::top)
                     ->Width(UI::Unit(100.0f, UI::UnitType::percent))
                     .Right(slotScale_ * 10.0f)
                     .Bottom(slotScale_ * 70.0f)
                     .AppendTo(*container_)
                     .Ref();
}

// Restyles the shared label, so a count set after a title takes over the title's smaller font and
// lower place along with its text. func, when given, turns the localized string into the text
// shown.
void ItemSlot::CreateTitleLabel(const std::string& localString,
                                std::function<std::string(const std::string&)> func) {
    CreateInfoLabel();
    infoLabel_->SetFontSize(Points(slotScale_ * 30.0f));
    infoLabel_->SetTextByID(localString, std::move(func));
    infoLabel_->SetAlign(UI::TextAlign::center);
    infoLabel_->SetVAlign(UI::TextVAlign::bottom);
    infoLabel_->Bottom(slotScale_ * 10.0f).ZIndex(30).Right(0.0f);
}

void ItemSlot::CreateCountLabel(int count) {
    CreateInfoLabel();
    infoLabel_->SetText(std::to_string(count));
}

void ItemSlot::CreateCountLabel(int countMin, int countMax) {
    CreateInfoLabel();
    infoLabel_->SetText(std::to_string(countMin) + "-" + std::to_string(countMax));
}

} // namespace Tarvok::Common

namespace Tarvok::GUI::Components {

namespace {

// Works on the bit patterns of the four floats, so only exactly equal components are sure to give
// the same value. Multiplying by 31 at each step makes the order of the components count.
int ColorHash(const core::Vec4& c) {
    size_t h = 0;
    for (int i = 0; i < 4; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &c[i], sizeof(bits));
        h = h * 31u + std::hash<uint32_t>{}(bits);
    }
    return static_cast<int>(h);
}

struct Styles {
    ItemSlotStyle common{{0.1f, 0.115f, 0.115f, 1.0f}, {0.35f, 0.35f, 0.24f, 0.55f}};
    ItemSlotStyle rare{{0.1843f, 0.0314f, 0.5176f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.3f}};
};
Styles& S() {
    static Styles styles;
    return styles;
}
const core::ResetHook kReset([] { S() = Styles(); });

} // namespace

// Hash is worked out once here and is all that operator== compares, so other colours call for a
// new style, not for changed fields.
ItemSlotStyle::ItemSlotStyle(const core::Vec4& backColor, const core::Vec4& glowColor)
    : BackColor(backColor)
    , GlowColor(glowColor)
    , Hash(ColorHash(backColor) ^ ColorHash(glowColor)) {}

void ItemSlotStyle::Init() { S() = Styles(); }
ItemSlotStyle ItemSlotStyle::Common() { return S().common; }
ItemSlotStyle ItemSlotStyle::Rare() { return S().rare; }

ItemSlotStyle ItemSlotStyle::GetByRatity(Progress::ItemTier tier) {
    return tier == Progress::ItemTier::tier_2 || tier == Progress::ItemTier::tier_3 ? Rare() : Common();
}

} // namespace Tarvok::GUI::Components
