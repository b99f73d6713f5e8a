/*
 * Fills the two lower panels of the equipment window, each in an older or a newer look chosen once
 * at construction. The resources panel rebuilds its rows when the item's tier changes, while each
 * row follows the level and the owned count by itself through a dirty flag. The recipe panel is
 * filled by BuildList, which matches equipment materials against the storage and reserves each
 * item it finds, so RecieptIsReady has an answer only after that call.
 */
#include "presentation/windows/items/blocks/UpgradeBlocks.h"

#include "core/Log.h"
#include "domain/progress/equipment/EquipmentUpgrade.h"
#include "domain/progress/equipment/RequaredResources.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/items/blocks/MaterialBlock.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using namespace Progress;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
std::string TitleMark(const std::string& text) { return "█ " + text; }

// The older panel: plain, with its title written once straight on it.
void BuildOlderPanel(UI::Panel& panel, core::Ref<UI::Label>& title, const char* key) {
    panel.SetSprite(UI::Atlas::Sprite("main", "canvas.info"), UI::Unit(120));
    panel.Style("width:1030;height:412;").SetName("NecessaryResources");
    title =
        UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(32), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("width:100%;top:54;left:60;z-index:10;")
            .SetName("_title")
            .AppendTo(panel)
            .Ref();
    title->SDF_SetThreshold(0.15f, 0.5f);
    title->SetText(TitleMark(Nimbra::Common::Localization::GetString(key)));
}

// A panel of the lower half with its title bar, as both panels share it.
void BuildPanel(UI::Panel& panel, core::Ref<UI::TexturedRect>& bar, core::Ref<UI::Label>& title,
                const char* barStyle, float titlePoints, float smooth, float threshold, const char* key) {
    panel.SetSprite(UI::Atlas::Sprite("home", "item.params.back"), UI::Unit(50));
    panel.Style("width:1100;height:412;").SetName("NecessaryResources");
    bar =
        UI::New<UI::TexturedRect>()->Style(barStyle).Padding(UI::StyleRect(1, 0, 0, 0)).AppendTo(panel).Ref();
    title = UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(titlePoints), UI::TextAlign::left,
                               UI::TextVAlign::middle)
                ->Style("width:100%;middle:0;left:40;z-index:10;")
                .SetName("_title")
                .AppendTo(*bar)
                .Ref();
    title->SDF_SetThreshold(smooth, threshold);
    title->SetTextByID(key, &TitleMark);
}

// Row i of n, 200 points apart and centred on the panel.
float SpreadOffset(size_t i, size_t n) {
    // Three rows give -200, 0 and 200, two give -100 and 100, and a single one sits at 0. The
    // subtraction is unsigned, so n must be at least 1; the callers keep to that by looping over
    // existing rows only.
    return static_cast<float>(i) * 200.0f - static_cast<float>(n - 1) * 100.0f;
}
} // namespace

UpgradeRequiredResource::UpgradeRequiredResource(Progress::ResourceID resource, core::Ref<ItemEquipment> item)
    : UsingResourceBlock(resource, GetStyle())
    , item_(std::move(item)) {}

ResourceBlockStyle UpgradeRequiredResource::GetStyle() {
    return ResourceBlockStyle{ResourceBlockSize::Small, UI::TextAlign::center, "center:0;"};
}

void UpgradeRequiredResource::SetUp() {
    UsingResourceBlock::SetUp();
    SetName("UpgradeRequiredResource");
    if (ItemResourse* stack = Progress::Game::State().Inventory().Storage().GetResource(ResourceID()))
        BindWhileAlive(*this, stack->CountObservable(), [this](int) { needUpdate_ = true; });
    // Both handlers only raise the flag, so an upgrade that changes the level and the count
    // together costs one SetCounts in the next Update.
    BindWhileAlive(*this, item_->LevelObservable(), [this](int) { needUpdate_ = true; });
}

void UpgradeRequiredResource::Update(float deltaSeconds) {
    UsingResourceBlock::Update(deltaSeconds);
    // The flag starts raised, which makes the first Update paint the row. Without a game state it
    // stays raised, so the repaint is postponed and not lost.
    if (!needUpdate_ || !Progress::Game::HasState()) return;
    needUpdate_ = false;
    const ItemResourse* stack = Progress::Game::State().Inventory().Storage().GetResource(ResourceID());
    // The stack is looked up afresh for each repaint, and a resource without one shows as zero
    // owned.
    SetCounts(RequaredResources::UpgradeCount(item_->Level()), stack ? stack->Count() : 0);
}

NewNecesResourcesBlock::NewNecesResourcesBlock(core::Ref<ItemEquipment> item, bool older)
    : Chain(Points(120))
    , item_(std::move(item))
    , older_(older) {}

void NewNecesResourcesBlock::SetUp() {
    Chain::SetUp();
    if (older_)
        BuildOlderPanel(*this, title_, "item.necs.resources.title");
    else
        BuildPanel(*this, _paramsBlockTitleBack, title_,
                   "width:1020;height:95;center:-1px;top:35;color:#566a99;", 35, 0.4f, 0.55f,
                   "item.necs.resources.title");
    // The tier decides when rows are replaced; a level change needs no rebuild, since the rows
    // listen to it themselves.
    BindWhileAlive(*this, item_->TierObservable(), [this](ItemTier) { CreateResources(); });
}

void NewNecesResourcesBlock::CreateResources() {
    // The old rows leave the panel before the list lets go of them, so the method can run again
    // without doubling them.
    for (const core::Ref<UpgradeRequiredResource>& row : _resourceBlocks)
        row->Remove();
    _resourceBlocks.clear();
    // The cost of level 1 is tested, not that of the item's own level: if it is zero or less, the
    // panel stays without rows.
    if (RequaredResources::UpgradeCount(1) <= 0) return;
    for (ResourceID resource : item_->EquipmentPrefab().UpgradeResoures()) {
        auto row = UI::New<UpgradeRequiredResource>(resource, item_);
        row->Style(older_ ? "top:133;" : "middle:40;").AppendTo(*this);
        _resourceBlocks.push_back(std::move(row));
    }
    // Placed in a second pass, because each offset depends on the final number of rows.
    for (size_t i = 0; i < _resourceBlocks.size(); ++i)
        _resourceBlocks[i]->Center(SpreadOffset(i, _resourceBlocks.size()));
}

NewCraftRecieptBlock::NewCraftRecieptBlock(core::Ref<ItemEquipment> item, bool older)
    : Chain(Points(120))
    , item_(std::move(item))
    , older_(older) {}

void NewCraftRecieptBlock::SetUp() {
    Chain::SetUp();
    if (older_)
        BuildOlderPanel(*this, title_, "item.reforge.materials.title");
    else
        BuildPanel(*this, _paramsBlockTitleBack, title_,
                   "width:1020;height:70;center:-1px;top:35;color:#566a99;", 32, 0.15f, 0.5f,
                   "item.reforge.materials.title");
}

void NewCraftRecieptBlock::ClearList() {
    for (const core::Ref<MaterialBlock>& block : _materialsGui)
        block->Remove();
    _materialsGui.clear();
}

void NewCraftRecieptBlock::BuildList() {
    ClearList();
    const CraftReciept* recipe = item_->CurrentReforgeReciept();
    if (!recipe) {
        core::Log::Error(kEmptyReciept);
        return;
    }
    // Reservations of an earlier build must go first, or CheckReady would pass over those items
    // and leave their materials unticked.
    _usedItems.clear();
    for (const core::Ref<CraftMaterial>& material : recipe->Materials()) {
        core::Ref<MaterialBlock> block = MaterialBlock::Create(*material);
        // An unconfigured material takes no place: the offsets below are worked out from the
        // blocks really added, so no gap is left.
        if (!block) continue;
        block->Top(133.0f).AppendTo(*this);
        // For a resource CheckReady returns false and this line does nothing; that block ticks
        // itself in CreateElements.
        if (CheckReady(*material)) block->SetAsReady();
        _materialsGui.push_back(std::move(block));
    }
    for (size_t i = 0; i < _materialsGui.size(); ++i)
        _materialsGui[i]->Center(SpreadOffset(i, _materialsGui.size()));
}

// Not a pure query: a match is put into _usedItems and is no longer available to later calls. If a
// recipe asks twice for the same item and tier and the storage holds one, the first material is
// ticked and the second is not.
bool NewCraftRecieptBlock::CheckReady(const CraftMaterial& entry) {
    const auto* material = dynamic_cast<const MaterialEquipment*>(&entry);
    if (!material) return false;
    for (const core::Ref<ItemEquipment>& stored : Progress::Game::State().Inventory().Storage().Equipment()) {
        // The item being reforged is itself in the storage list at times, so it is ruled out as
        // its own material; the id and the tier must both match exactly.
        if (stored == item_ || stored->ItemID() != material->ItemId || stored->Tier() != material->Tier)
            continue;
        // A fitted item is never consumed by a reforge, so it does not count.
        if (stored->FittedSlot() != 0 || _usedItems.count(stored.Get())) continue;
        _usedItems.insert(stored.Get());
        return true;
    }
    return false;
}

// Reads the flags set when the list was built and not the storage, so later changes there show
// only after another BuildList. With no blocks the loop finds nothing unready and the result is
// true.
bool NewCraftRecieptBlock::RecieptIsReady() const {
    for (const core::Ref<MaterialBlock>& block : _materialsGui)
        if (!block->IsReady()) return false;
    return true;
}

} // namespace Tarvok::GUI::Components
