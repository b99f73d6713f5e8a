#pragma once
// The drop chances of a crate by rarity: a heading and one row per rarity whose
// pool can be drawn, each a colour mark, an icon and the percentage, revealed row
// by row.
#include "progress/items/ItemID.h"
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
        : percent_(percent)
        , itemRarity_(itemRarity) {}
    ~TireChance() override;
    void Appear();
    Nimbra::UI::Label& chanceLabel() const { return *chanceLabel_; }
    Progress::ItemRarity rarity() const { return itemRarity_; }

protected:
    void SetUp() override;

private:
    float percent_;
    Progress::ItemRarity itemRarity_;
    core::Ref<Nimbra::UI::Label> chanceLabel_;
    core::Ref<Nimbra::UI::TexturedRect> chanceIcon_, chanceColor_;
};

class CrateChanceBlock : public Nimbra::UI::Chain<CrateChanceBlock, Nimbra::UI::Rect> {
public:
    static constexpr float kRowLeftPoints = 103.0f;

    explicit CrateChanceBlock(core::Ref<Progress::Chest> currentCrate);
    ~CrateChanceBlock() override;

    void ShowAnimation();
    const std::vector<core::Ref<TireChance>>& rows() const { return tireChances_; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::Chest> currentCrate_;
    float totalWeight_ = 0.0f;
    core::Ref<Nimbra::UI::Label> chanceLabel_;
    std::vector<core::Ref<TireChance>> tireChances_;
};

} // namespace Tarvok::GUI
