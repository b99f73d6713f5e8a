/*
 * Lays out an item's characteristics on a panel: plain stats as rows on the panel itself,
 * abilities on a separate backing inside it. SetUp builds the static parts from a layout, and
 * UpdateCharacteristic then reads the item's list and rebuilds both groups from scratch. The
 * equipment form repeats that rebuild from its level and tier bindings, while the booster form
 * fills itself once in SetUp and uses its own spacing. Subclasses choose the kind of ability row
 * through CreateAbilityLine.
 */
#include "presentation/windows/items/blocks/CharacteristicsBlock.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/items/blocks/CharacteristicLines.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
// Booster ability rows use these two values instead of the layout's abilityFirstTop and
// abilityStep.
constexpr float kBoosterAbilityFirstTop = 10.0f;
constexpr float kBoosterAbilityStep = 75.0f;

std::string TitleMark(const std::string& text) { return "█ " + text; }
} // namespace

// Starts from the default layout and overrides the listed fields, so a field added later keeps its
// default here until it is set as well.
CharacteristicsLayout CharacteristicsLayout::Older() {
    CharacteristicsLayout l;
    l.atlas = "main";
    l.sprite = "canvas.info";
    l.slice = 120.0f;
    l.style = "width:1030;height:735;";
    l.titleBar = false;
    l.firstLineOffset = 130;
    l.abilityBackStyle = "width:928;height:325;center:-4;bottom:63;";
    l.abilityTop = {0.0f, 0.1961f, 0.2667f, 1.0f};
    l.abilityBottom = {0.0f, 0.2784f, 0.298f, 1.0f};
    l.abilityFirstTop = 12.0f;
    l.abilityStep = 80.0f;
    l.abilityPadding = 20.0f;
    return l;
}

NewCharacteristicsBlock::NewCharacteristicsBlock(core::Ref<InventoryItem> item, CharacteristicsLayout layout)
    : Chain(Points(120))
    , layout_(layout)
    , item_(std::move(item)) {}

NewCharacteristicsBlock::~NewCharacteristicsBlock() = default;

// Creates the title and the ability backing but no rows. The backing has to exist before the first
// UpdateCharacteristic, because CreateAbilities shows, hides and fills it.
void NewCharacteristicsBlock::SetUp() {
    Chain::SetUp();
    SetSprite(UI::Atlas::Sprite(layout_.atlas, layout_.sprite), UI::Unit(layout_.slice));
    Style(layout_.style).SetName("CharacteristicsBlock");
    if (layout_.titleBar) {
        _paramsBlockTitleBack = UI::New<UI::TexturedRect>()
                                    ->Style("width:1020;height:95;center:-1px;top:35;color:#566a99;")
                                    .Padding(UI::StyleRect(1, 0, 0, 0))
                                    .AppendTo(*this)
                                    .Ref();
        title_ =
            UI::New<UI::Label>(UIParams::mainFont(), Points(35), UI::TextAlign::left, UI::TextVAlign::middle)
                ->Style("width:100%;middle:0;left:40;z-index:10;")
                .SetName("_title")
                .AppendTo(*_paramsBlockTitleBack)
                .Ref();
        title_->SDF_SetThreshold(0.4f, 0.55f);
        // TitleMark is passed as a function, so the block mark is put before the text found for
        // the key and does not have to be part of the translations.
        title_->SetTextByID("item.main.param.title", &TitleMark);
    } else {
        // The older panel writes its title once.
        title_ =
            UI::New<UI::Label>(UIParams::mainFont(), Points(32), UI::TextAlign::left, UI::TextVAlign::top)
                ->Style("width:100%;top:54;left:60;z-index:10;")
                .SetName("_title")
                .AppendTo(*this)
                .Ref();
        title_->SDF_SetThreshold(0.15f, 0.5f);
        title_->SetText(TitleMark(Nimbra::Common::Localization::GetString("item.main.param.title")));
    }
    _abilityBack = UI::New<UI::TexturedRect>()
                       ->Style(layout_.abilityBackStyle)
                       .SetName("_abilityBack")
                       .AppendTo(*this)
                       .Ref();
    // The first two corners take the top colour and the last two the bottom colour, which paints a
    // gradient from top to bottom.
    _abilityBack->VertexPaint(
        {layout_.abilityTop, layout_.abilityTop, layout_.abilityBottom, layout_.abilityBottom});
}

void NewCharacteristicsBlock::UpdateCharacteristic() { SetCharacteristics(item_->GetCharacteristics()); }

// Stats are placed before abilities, and offset carries the running vertical position from one
// step to the next. Both CreateAbilities versions shown ignore it, because their rows are
// positioned inside the backing.
void NewCharacteristicsBlock::SetCharacteristics(const CharacteristicList& chars) {
    int offset = layout_.firstLineOffset;
    CreateCharacteristics(chars, offset);
    CreateAbilities(chars, offset);
}

void NewCharacteristicsBlock::CreateCharacteristics(const CharacteristicList& chars, int& offset) {
    // Each old row is removed from the panel before the list is cleared. Clearing alone would drop
    // only this block's references and leave the old rows beneath the new ones.
    for (const core::Ref<CharacteristicLine>& line : _charLines)
        line->Remove();
    _charLines.clear();
    for (const core::Ref<Characteristic>& c : chars) {
        // Abilities are skipped without advancing offset, so stats that follow one in the list
        // leave no gap.
        if (c->IsAblility) continue;
        auto line = UI::New<CharacteristicLine>(c, true);
        line->Top(static_cast<float>(offset)).AppendTo(*this);
        _charLines.push_back(std::move(line));
        offset += CHARACTERISTIC_LINE_STEP;
    }
}

// Rebuilds the ability rows and fits the backing to their number. In the Older layout two
// abilities sit at 12 and 92, y ends at 172, and the padding of 20 makes the backing 192 high.
void NewCharacteristicsBlock::CreateAbilities(const CharacteristicList& chars, int&) {
    for (const core::Ref<AbilityLine>& line : _abilityLines)
        line->Remove();
    _abilityLines.clear();
    float y = layout_.abilityFirstTop;
    for (const core::Ref<Characteristic>& c : chars) {
        if (!c->IsAblility) continue;
        core::Ref<AbilityLine> line = CreateAbilityLine(c);
        line->Top(y).AppendTo(*_abilityBack);
        _abilityLines.push_back(std::move(line));
        y += layout_.abilityStep;
    }
    // With no abilities the backing is hidden and keeps its last height; the other branch sets a
    // new height and shows it again.
    if (_abilityLines.empty()) {
        _abilityBack->Hide();
    } else {
        _abilityBack->Height(y + layout_.abilityPadding).Show();
    }
}

NewEquipmentCharacteristicBlock::NewEquipmentCharacteristicBlock(core::Ref<ItemEquipment> item,
                                                                 CharacteristicsLayout layout)
    : NewCharacteristicsBlock(std::move(item), layout) {}

void NewEquipmentCharacteristicBlock::SetUp() {
    NewCharacteristicsBlock::SetUp();
    // item_ is stored as a plain InventoryItem, but the constructor accepts only an ItemEquipment,
    // which makes this cast valid. It would stop being so if item_ were replaced by another kind
    // of item.
    auto& equipment = static_cast<ItemEquipment&>(*item_);
    // Level and tier each trigger a full rebuild. A change of both may rebuild twice, which leaves
    // no duplicates since every rebuild removes the earlier rows first.
    BindWhileAlive(*this, equipment.LevelObservable(), [this](int) { UpdateCharacteristic(); });
    BindWhileAlive(*this, equipment.TierObservable(), [this](ItemTier) { UpdateCharacteristic(); });
}

core::Ref<AbilityLine> NewEquipmentCharacteristicBlock::CreateAbilityLine(core::Ref<Characteristic> c) {
    return UI::New<AbilityLineEqip>(std::move(c));
}

NewBoosterCharacteristicBlock::NewBoosterCharacteristicBlock(core::Ref<InventoryItem> item,
                                                             CharacteristicsLayout layout)
    : NewCharacteristicsBlock(std::move(item), layout) {}

// The fixed height is set after UpdateCharacteristic on purpose of order: it replaces the height
// CreateAbilities computed. Swapping the two lines would let the computed height win when there
// are two or more abilities.
void NewBoosterCharacteristicBlock::SetUp() {
    NewCharacteristicsBlock::SetUp();
    UpdateCharacteristic();
    _abilityBack->Height(kAbilityBackPoints);
}

// Differs from the base version in the row's placement: the padding the row gave itself in its own
// SetUp is cleared, and the row is moved 65 from the left instead.
void NewBoosterCharacteristicBlock::CreateCharacteristics(const CharacteristicList& chars, int& offset) {
    for (const core::Ref<CharacteristicLine>& line : _charLines)
        line->Remove();
    _charLines.clear();
    for (const core::Ref<Characteristic>& c : chars) {
        if (c->IsAblility) continue;
        auto line = UI::New<CharacteristicLine>(c, true);
        line->Padding(UI::StyleRect(0, 0, 0, 0)).Left(65.0f).Top(static_cast<float>(offset)).AppendTo(*this);
        _charLines.push_back(std::move(line));
        offset += CHARACTERISTIC_LINE_STEP;
    }
}

void NewBoosterCharacteristicBlock::CreateAbilities(const CharacteristicList& chars, int&) {
    for (const core::Ref<AbilityLine>& line : _abilityLines)
        line->Remove();
    _abilityLines.clear();
    float y = kBoosterAbilityFirstTop;
    for (const core::Ref<Characteristic>& c : chars) {
        if (!c->IsAblility) continue;
        core::Ref<AbilityLine> line = CreateAbilityLine(c);
        line->Top(y).AppendTo(*_abilityBack);
        _abilityLines.push_back(std::move(line));
        y += kBoosterAbilityStep;
    }
    // A single ability is centred vertically in the backing, overriding the top of 10 set in the
    // loop, and the height is left alone. Two abilities sit at 10 and 85, y ends at 160, and the
    // backing becomes 180 high. None hides it.
    if (_abilityLines.size() == 1) {
        _abilityLines.front()->Style("middle:0;");
        _abilityBack->Show();
    } else if (_abilityLines.size() >= 2) {
        _abilityBack->Height(y + 20.0f).Show();
    } else {
        _abilityBack->Hide();
    }
}

// Picks the row whose ShowLock returns false, so booster abilities appear without the lock and
// without an unlock label.
core::Ref<AbilityLine> NewBoosterCharacteristicBlock::CreateAbilityLine(core::Ref<Characteristic> c) {
    return UI::New<AbilityLineBooster>(std::move(c));
}

} // namespace Tarvok::GUI::Components
