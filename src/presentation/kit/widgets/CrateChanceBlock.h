#pragma once
// The drop chances of a crate by rarity: a heading and one row per rarity whose
// pool can be drawn, each a colour mark, an icon and the percentage, revealed row
// by row.
#include "domain/progress/items/ItemID.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <vector>

namespace Tarvok::Progress {
class Chest;
}

namespace Tarvok::GUI {

class TireChance : public Nimbra::UI::Chain<TireChance, Nimbra::UI::Rect> {
public:
    TireChance(float percent, Progress::ItemRarity itemRarity)
        : _percent(percent)
        , _itemRarity(itemRarity) {}
    ~TireChance() override;
    void Appear();
    Nimbra::UI::Label& chanceLabel() const { return *chanceLabel_; }
    Progress::ItemRarity rarity() const { return _itemRarity; }

protected:
    void SetUp() override;

private:
    float _percent;
    Progress::ItemRarity _itemRarity;
    core::Ref<Nimbra::UI::Label> chanceLabel_;
    core::Ref<Nimbra::UI::TexturedRect> chanceIcon_, chanceColor_;
};

class CrateChanceBlock : public Nimbra::UI::Chain<CrateChanceBlock, Nimbra::UI::Rect> {
public:
    static constexpr float kRowLeftPoints = 103.0f;

    explicit CrateChanceBlock(core::Ref<Progress::Chest> currentCrate);
    ~CrateChanceBlock() override;

    void ShowAnimation();
    const std::vector<core::Ref<TireChance>>& rows() const { return _tireChances; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::Chest> currentCrate_;
    float _totalWeight = 0.0f;
    core::Ref<Nimbra::UI::Label> chanceLabel_;
    std::vector<core::Ref<TireChance>> _tireChances;
};

} // namespace Tarvok::GUI
