#pragma once
// The framed square that shows one item or reward outside the hangar: a background
// in the rarity's colour, a centred picture, an optional count or title line, a
// frame and a drop shadow, all sized by one slot scale. Derived widgets choose its
// size and what it shows.
#include "domain/progress/items/ItemID.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>

namespace Tarvok::Common {

class LazyTexture;

class ItemSlot : public Nimbra::UI::Chain<ItemSlot, Nimbra::UI::Border> {
public:
    static constexpr float kFramePoints = 7.0f;
    static constexpr float kShadowPoints = 37.0f;

    ItemSlot(Progress::ItemRarity rarity, float scale);
    ~ItemSlot() override;

    void SetIcon(const Nimbra::UI::AtlasSprite& sprite);
    // A missing icon leaves the picture empty.
    void SetIcon(const core::Ref<LazyTexture>& iconLazy, float scale);
    void CreateInfoLabel();
    void CreateTitleLabel(const std::string& localString,
                          std::function<std::string(const std::string&)> func = nullptr);
    void CreateCountLabel(int count);
    void CreateCountLabel(int countMin, int countMax);

    float SlotScale() const { return slotScale_; }
    Progress::ItemRarity rarity() const { return _rarity; }
    Nimbra::UI::TexturedRect& Container() const { return *container_; }
    Nimbra::UI::TexturedRect& ItemIcon() const { return *itemIcon_; }
    Nimbra::UI::Label* infoLabel() const { return infoLabel_.Get(); }

protected:
    void SetUp() override;

private:
    Progress::ItemRarity _rarity;
    float slotScale_;
    core::Ref<Nimbra::UI::TexturedRect> container_, itemIcon_;
    core::Ref<Nimbra::UI::Border> shadow_;
    core::Ref<Nimbra::UI::Label> infoLabel_;
};

} // namespace Tarvok::Common

namespace Tarvok::GUI::Components {

// A named pair of colours per item tier, recorded by the hangar slots.
struct ItemSlotStyle {
    ItemSlotStyle() = default;
    ItemSlotStyle(const core::Vec4& backColor, const core::Vec4& glowColor);

    static void Init();
    static ItemSlotStyle Common();
    static ItemSlotStyle Rare();
    static ItemSlotStyle GetByRatity(Progress::ItemTier tier);

    friend bool operator==(const ItemSlotStyle& a, const ItemSlotStyle& b) { return a.Hash == b.Hash; }

    core::Vec4 BackColor{0.0f};
    core::Vec4 GlowColor{0.0f};
    int Hash = 0;
};

} // namespace Tarvok::GUI::Components
