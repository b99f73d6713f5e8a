#pragma once
// The panel of an item's stats in the item windows: one line per characteristic with
// the change its next step brings, and below them, on a tinted band, the abilities
// its tier has not unlocked yet. The equipment form follows the item's level and
// tier; the booster form lists its lines once, its effect among the abilities.
#include "domain/progress/items/ItemCharacteristics.h"
#include "domain/progress/items/ItemEquipment.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <vector>

namespace Tarvok::GUI::Components {

class CharacteristicLine;
class AbilityLine;

// How a stat panel is drawn: the newer item windows put the title on a bar, the
// older ones write it straight on the panel.
struct CharacteristicsLayout {
    const char* atlas = "home";
    const char* sprite = "item.params.back";
    float slice = 50.0f;
    const char* style = "width:1100;height:735;";
    bool titleBar = true;
    int firstLineOffset = 150;
    const char* abilityBackStyle = "width:985;height:325;center:-4;bottom:63;";
    core::Vec4 abilityTop{0.1843f, 0.2275f, 0.5216f, 1.0f};
    core::Vec4 abilityBottom{0.2667f, 0.302f, 0.5294f, 1.0f};
    float abilityFirstTop = 14.0f;
    float abilityStep = 86.0f;
    // Added to the last line's end for the band's height.
    float abilityPadding = 0.0f;

    static CharacteristicsLayout Older();
};

class NewCharacteristicsBlock : public Nimbra::UI::Chain<NewCharacteristicsBlock, Nimbra::UI::Panel> {
public:
    static constexpr int CHARACTERISTIC_LINE_STEP = 50;

    ~NewCharacteristicsBlock() override;

    // Lines built again from the item.
    void UpdateCharacteristic();
    void SetCharacteristics(const Progress::CharacteristicList& chars);

    Progress::InventoryItem& Item() const { return *item_; }
    const std::vector<core::Ref<CharacteristicLine>>& charLines() const { return _charLines; }
    const std::vector<core::Ref<AbilityLine>>& abilityLines() const { return _abilityLines; }
    Nimbra::UI::TexturedRect& abilityBack() const { return *_abilityBack; }
    Nimbra::UI::Label& title() const { return *title_; }

protected:
    explicit NewCharacteristicsBlock(core::Ref<Progress::InventoryItem> item,
                                     CharacteristicsLayout layout = CharacteristicsLayout());
    void SetUp() override;
    CharacteristicsLayout layout_;
    virtual void CreateCharacteristics(const Progress::CharacteristicList& chars, int& offset);
    virtual void CreateAbilities(const Progress::CharacteristicList& chars, int& offset);
    virtual core::Ref<AbilityLine> CreateAbilityLine(core::Ref<Progress::Characteristic> characteristic) = 0;

    core::Ref<Progress::InventoryItem> item_;
    std::vector<core::Ref<CharacteristicLine>> _charLines;
    std::vector<core::Ref<AbilityLine>> _abilityLines;
    core::Ref<Nimbra::UI::Label> title_;
    core::Ref<Nimbra::UI::TexturedRect> _abilityBack, _paramsBlockTitleBack;
};

class NewEquipmentCharacteristicBlock : public NewCharacteristicsBlock {
public:
    explicit NewEquipmentCharacteristicBlock(core::Ref<Progress::ItemEquipment> item,
                                             CharacteristicsLayout layout = CharacteristicsLayout());

protected:
    void SetUp() override;
    core::Ref<AbilityLine> CreateAbilityLine(core::Ref<Progress::Characteristic> characteristic) override;
};

class NewBoosterCharacteristicBlock : public NewCharacteristicsBlock {
public:
    static constexpr float kAbilityBackPoints = 150.0f;
    explicit NewBoosterCharacteristicBlock(core::Ref<Progress::InventoryItem> item,
                                           CharacteristicsLayout layout = CharacteristicsLayout());

protected:
    void SetUp() override;
    void CreateCharacteristics(const Progress::CharacteristicList& chars, int& offset) override;
    void CreateAbilities(const Progress::CharacteristicList& chars, int& offset) override;
    core::Ref<AbilityLine> CreateAbilityLine(core::Ref<Progress::Characteristic> characteristic) override;
};

} // namespace Tarvok::GUI::Components
