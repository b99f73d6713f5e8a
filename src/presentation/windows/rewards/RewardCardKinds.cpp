/*
 * Adds the details that set one kind of reward card apart from another. Each SetUp first runs that
 * of its base, which creates the labels and the atlas pointer used afterwards, and then adds its
 * own part. Equipment passes through three steps: the common face, then category icon, stars and
 * level, then the main value of the weapon, armor or drone. The tier stored in the middle step is
 * what the last one passes to the template.
 */
#include "presentation/windows/rewards/RewardCardKinds.h"

#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/GrantRewards.h"
#include "domain/progress/economy/ItemRewards.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/ItemEquipment.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <fmt/format.h>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Tarvok::Progress;

namespace {

// Atlas sizes times these scales give card units; AddValue corrects the value icon for the screen
// height as well.
constexpr float kValueIconScale = 0.04f;
constexpr float kCategoryScale = 0.016f;
constexpr float kStarScale = 0.011f;

UI::Unit Px(float v) { return UI::Unit(v, UI::UnitType::pixel); }
UI::Unit Percent(float v) { return UI::Unit(v, UI::UnitType::percent); }

// The text ends an atlas key, so Armor yields slot.icon.large.Armor, and changing a string here
// calls for a sprite of that name. A value outside the enumerators leaves the switch and also
// gives Unknown.
const char* CategoryName(EquipmentCategory category) {
    switch (category) {
    case EquipmentCategory::MainWeapon:
        return "MainWeapon";
    case EquipmentCategory::SecondaryWeapon:
        return "SecondaryWeapon";
    case EquipmentCategory::Armor:
        return "Armor";
    case EquipmentCategory::Booster:
        return "Booster";
    case EquipmentCategory::DroneBay:
        return "DroneBay";
    case EquipmentCategory::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace

void UnlimFuelRewardCard::SetUp() {
    RewardCardOf::SetUp();
    ShowDescription();
    AddDurationLabel(Reward().Duration());
}

void NoAdsRewardCard::SetUp() {
    RewardCardOf::SetUp();
    ShowDescription();
    AddDurationLabel(Reward().Duration());
}

void StarsRewardCard::SetUp() {
    RewardCardOf::SetUp();
    ShowDescription();
    // Stars show the bare number: 5 reads 5, where resources and crates read x5.
    AddCountLabel(Reward().Amount(), false);
}

void ResourceRewardCad::SetUp() {
    RewardCardOf::SetUp();
    ShowDescription();
    AddCountLabel(Reward().Amount(), true);
}

void CrateRewardCard::SetUp() {
    RewardCardOf::SetUp();
    ShowDescription();
    AddCountLabel(Reward().Count(), true);
}

// The amount takes the place of the description, with the same top and height, so ShowDescription
// is not called. It is shown even for 1, which AddCountLabel would leave out.
void GoldRewardCard::SetUp() {
    RewardCardOf::SetUp();
    UI::Label& amount = AddLabel(1.0f, UI::TextAlign::center, UI::TextVAlign::middle,
                                 "width:94%;top:8.2px;height:3px;center:0;");
    amount.SetText(std::to_string(Reward().Amount()));
    amount.SetName("Gold Label");
}

void BoosterRewardCad::SetUp() {
    RewardCardOf::SetUp();
    ShowDescription();
}

void EquipmentRewardCad::SetUp() {
    RewardCardOf::SetUp();
    // Stored before the stars are drawn and before a derived SetUp asks for damage or HP;
    // otherwise those would work with the starting tier_1.
    itemTier(Reward().Tier());
    // The icon is optional: a template that fails this cast costs the card only this quad.
    if (auto* prefab = dynamic_cast<ItemEquipmentPrefab*>(Reward().Prefab())) {
        const UI::AtlasSprite sprite =
            UI::Atlas::Sprite("home", std::string("slot.icon.large.") + CategoryName(prefab->Category()));
        AddQuad(sprite, kCategoryScale, "top:1px;left:0.17px;z-index:10;", "Category Icon");
    }
    const UI::AtlasSprite star = atlasItems()["card.star"];
    for (int i = 1; i <= static_cast<int>(itemTier()); ++i) {
        UI::TexturedRect& quad = AddQuad(star, kStarScale, "top:1px;z-index:10;", fmt::format("star {0}", i));
        // Stars run inward from the right edge: a tier value of 3 puts them at 0.15, 1.05 and
        // 1.95.
        quad.Right(Px(0.15f + 0.9f * static_cast<float>(i - 1)));
    }
    // AddLabel takes its size in pixel units, so a label sized in percent starts at 0 and depends
    // on the SetFontSize that follows.
    _levelValue = core::Ref<UI::Label>(&AddLabel(0.0f, UI::TextAlign::right, UI::TextVAlign::top,
                                                 "width:46%;bottom:22.1%;left:0;z-index:10;"));
    _levelValue->SetFontSize(Percent(0.74f));
    // This reads 1, the value RewardCard gives its level without offering a way to change it.
    _levelValue->SetText(std::to_string(level()));
    _levelValue->SetName("_levelValue");
    _levelLabel = core::Ref<UI::Label>(&AddLabel(0.0f, UI::TextAlign::left, UI::TextVAlign::top,
                                                 "width:53%;bottom:19.3%;right:0;z-index:10;"));
    _levelLabel->SetFontSize(Percent(0.4f));
    _levelLabel->SetText(Nimbra::Common::Localization::GetString("equipment.param.level"));
    _levelLabel->SDF_SetThreshold(0.3f, 0.5f);
    _levelLabel->SetName("_levelLabel");
}

// The numeric damage type is the suffix: 2 gives weapon.type.2, which the callers look up in the
// main atlas.
std::string EquipmentRewardCad::DamageSprite(int damageType) {
    return "weapon.type." + std::to_string(damageType);
}

void EquipmentRewardCad::AddValue(int value, const UI::AtlasSprite* sprite, bool square,
                                  const std::string& captionKey) {
    if (sprite) {
        auto label = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Px(0.75f), UI::TextAlign::right,
                                                   UI::TextVAlign::top);
        label->Style("width:46%;bottom:29.8%;left:0px;z-index:10;").SetName("_damageValue");
        label->SetIconedText("<icon>" + std::to_string(value), *sprite * kValueIconScale);
        // This label does not come from AddLabel, so it has to be given the card's layer and 3-D
        // mode here.
        ProcessElement(*label);
        label->AppendTo(*this);
        if (UI::TexturedRect* icon = label->Icon()) {
            // The icon shrinks as the screen height grows. At a height of 2532, k is 1266 / 2532 =
            // 0.5, and a sprite 50 wide ends at 50 * 0.04 * 0.5 = 1. A height of zero gives k = 1
            // instead of a division by zero.
            const float k = UI::Metrics::screenHeight > 0.0f ? 1266.0f / UI::Metrics::screenHeight : 1.0f;
            const float w = sprite->Width.value * kValueIconScale * k;
            // A square icon takes its height from the width: a 50 by 60 sprite counts as 50 by 50.
            const float h = (square ? sprite->Width.value : sprite->Height.value) * kValueIconScale * k;
            icon->Width(UI::Unit(w, sprite->Width.type)).Height(UI::Unit(h, sprite->Height.type));
            ProcessElement(*icon);
        }
    }
    // Outside the sprite check, so the caption appears with or without a value.
    UI::Label& caption = AddLabel(0.0f, UI::TextAlign::left, UI::TextVAlign::top,
                                  "width:53%;bottom:27%;right:0px;z-index:10;");
    caption.SetFontSize(Percent(0.4f));
    caption.SetText(Nimbra::Common::Localization::GetString(captionKey));
    caption.SDF_SetThreshold(0.3f, 0.5f);
    caption.SetName("_damageLabel");
}

void WeaponRewardCad::SetUp() {
    EquipmentRewardCad::SetUp();
    const UI::AtlasSprite sprite =
        UI::Atlas::Sprite("main", DamageSprite(static_cast<int>(_prefab->DamageType())));
    // The sprite is a local; its pointer is needed only while AddValue runs.
    AddValue(_prefab->GetDamage(itemTier(), level()), &sprite, false, "equipment.param.damage");
}

void ArmorRewardCad::SetUp() {
    EquipmentRewardCad::SetUp();
    const UI::AtlasSprite sprite = UI::Atlas::Sprite("main", "armor.icon");
    AddValue(_prefab->GetHP(itemTier(), level()), &sprite, true, "equipment.param.hp");
}

void DroneRewardCad::SetUp() {
    EquipmentRewardCad::SetUp();
    if (auto* attack = dynamic_cast<ItemAttackDroneBayPrefab*>(_prefab)) {
        const UI::AtlasSprite sprite =
            UI::Atlas::Sprite("main", DamageSprite(static_cast<int>(attack->DamageType())));
        AddValue(attack->GetDamage(itemTier(), level()), &sprite, false, "equipment.param.damage");
    } else {
        // Without an attack there is no damage to print: the null sprite skips the number, so the
        // 0 never shows.
        AddValue(0, nullptr, false, "equipment.param.damage");
    }
}

} // namespace Tarvok::GUI::Components
