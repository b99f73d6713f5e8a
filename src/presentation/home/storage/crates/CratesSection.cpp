/*
 * Shows the crate slots as cards in a scrolling strip and keeps the 3-D model, the title and the
 * open bar in step with the picked card. SetUp makes the observable bar value, the title and the
 * strip before it picks a card, because Select uses all three. Taps, SelectSlot and the opening
 * choice all end in Select, so a change to what picking does belongs there. The holder, the picked
 * card and the model's definition are held weakly, so their getters can return null.
 */
#include "presentation/home/storage/crates/CratesSection.h"

#include "core/Deferred.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/SceneObject.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/home/storage/crates/CrateSlotUI.h"
#include "presentation/home/storage/crates/CreateTitle.h"
#include "presentation/home/storage/crates/CretaOpenBar.h"
#include "presentation/kit/widgets/ScrollBars.h"
#include "presentation/windows/scopes/ChestModelDefinition.h"
#include "presentation/windows/scopes/ScopeTemplates.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {

constexpr core::Vec4 kScrollBarColor{0.0941f, 0.1686f, 0.2392f, 1.0f};

// Searches depth first and tests the root before its children, so the first match in child order
// wins. Returns null when no name matches.
engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (const core::Ref<engine::SceneObject>& child : root.Children())
        if (engine::SceneObject* found = FindByName(*child, name)) return found;
    return nullptr;
}

} // namespace

CratesSection::CratesSection(StorageSection& storageSection)
    : Chain(storageSection) {}

CratesSection::~CratesSection() = default;

CrateSlotUI* CratesSection::selectedSlot() const { return _selectedSlot.Get(); }
engine::SceneObject* CratesSection::chestsHolder() const { return _chestsHolder.Get(); }
GUI::Scopes::ChestModelDefinition* CratesSection::currentDefinition() const {
    return _currentDefinition.Get();
}

void CratesSection::SetUp() {
    Chain::SetUp();
    SetName("Crates");
    titleLine().SetText("storage.crates.title");
    // Without a section, a scene or a holder of that name, _chestsHolder stays null and ShowModel
    // leaves the tab without a model.
    if (StorageSection* page = Section())
        if (engine::SceneObject* scene = page->StorageSceneGO())
            _chestsHolder = FindByName(*scene, kHolderName);
    // This has to come before any Select, which reads _openBar and calls _setBar.
    _openBar = core::Make<BarValue>("crateOpenBar", _setBar);
    _title = UI::New<CreateTitle>();
    _title->Style("top:130;center:-19;").AppendTo(*this);
    CreateStrip();
    Progress::ChestSlot* wanted = Section() ? Section()->TakeCrateToSelect() : nullptr;
    // A wanted slot that has no card makes SelectSlot return false, and the first card is picked
    // instead.
    if (wanted && SelectSlot(*wanted)) return;
    if (!_slots.empty()) Select(*_slots.front());
}

bool CratesSection::SelectSlot(const Progress::ChestSlot& slot) {
    for (const core::Ref<CrateSlotUI>& card : _slots) {
        // Slots are matched by address, so a separate object with the same contents does not
        // count.
        if (&card->Slot() != &slot) continue;
        Select(*card);
        ScrollIntoView(*card);
        return true;
    }
    return false;
}

// Moves the strip no further than needed to show the card. With a scale of 1 and a view of 800,
// the third of three cards (k = 2) spans 669 to 1014 with its margins, so an offset of 0 becomes
// 214, within the range of 1052 - 800 = 252.
void CratesSection::ScrollIntoView(const CrateSlotUI& slotUI) {
    UI::ScrollingZoneHorizontal& zone = *_scrollingZone;
    const auto k = static_cast<float>(
        std::find_if(_slots.begin(), _slots.end(), [&](const auto& c) { return c.Get() == &slotUI; }) -
        _slots.begin());
    const float scale = UI::Metrics::pointScale;
    // The card with the strip's margin on either side, in the zone's pixels.
    const float left = (kFirstCardPoints + kCardStepPoints * k - kStripEndPoints) * scale;
    const float right = (kFirstCardPoints + kCardStepPoints * k + kCardPoints + kStripEndPoints) * scale;
    // A strip not laid out yet spans the screen.
    const float view = zone.v2Size().x > 0.0f ? zone.v2Size().x : UI::Metrics::screenWidth;
    const float range = std::max(0.0f, zone.scrollingZoneSize() - view);
    float offset = zone.scrollOffset();
    if (right > offset + view) offset = right - view;
    // The left edge is tested last, so it wins when the view is too narrow for the card and both
    // margins, 345 points together.
    if (left < offset) offset = left;
    zone.SetScrolling(std::clamp(offset, 0.0f, range));
}

void CratesSection::CreateStrip() {
    UI::Element& strip = UI::New<UI::TexturedRect>()
                             ->Style("width:100%;height:512;bottom:246;color:#444c58;")
                             .SetName("_slotsStrip")
                             .AppendTo(*this);
    _scrollingZone = UI::New<UI::ScrollingZoneHorizontal>()
                         ->Style("width:100%;height:100%;top:0;left:0;")
                         .SetName("_scrollingZone")
                         .AppendTo(strip)
                         .Ref();
    // With no game state the strip is still built, only without cards.
    if (Progress::Game::HasState()) {
        int k = 0;
        for (const core::Ref<Progress::ChestSlot>& slot : Progress::Game::State().Crates().Slots()) {
            core::Ref<CrateSlotUI> card = CrateSlotUI::Create(*slot);
            // A slot that yields no card is skipped without advancing k, so the row has no gap:
            // cards stand at 78, 391, 704 and so on.
            if (!card) continue;
            card->Left(kFirstCardPoints + kCardStepPoints * static_cast<float>(k)).Top(22.0f);
            card->AppendTo(*_scrollingZone);
            card->SetTapAction(
                [weak = core::Weak<CratesSection>(this), which = core::Weak<CrateSlotUI>(card.Get())] {
                    CratesSection* self = weak.Get();
                    CrateSlotUI* target = which.Get();
                    if (self && target && !self->IsRemoved() && !target->IsRemoved()) self->Select(*target);
                });
            _slots.push_back(card);
            ++k;
        }
    }
    // Three cards give 78 + 3 * 313 + 35 = 1052 points, scaled to pixels below because
    // ScrollIntoView compares this size with the view in pixels.
    const float length =
        kFirstCardPoints + kCardStepPoints * static_cast<float>(_slots.size()) + kStripEndPoints;
    _scrollingZone->scrollingZoneSize(length * UI::Metrics::pointScale);
    _scrollBar = UI::New<GUI::Helpers::ScrollBarHorizontal>(*_scrollingZone, 40.0f);
    _scrollBar->SetScrollBarColor(kScrollBarColor);
    _scrollBar->Style("bottom:14;width:100%;z-index:40;padding:0,70,0,70;").AppendTo(strip);
    _scrollBar->Appear();
}

// Replaces the old pick step by step: the card's mark, the bar, the model, then the title. Picking
// the same card again rebuilds its model and bar.
void CratesSection::Select(CrateSlotUI& slotUI) {
    if (CrateSlotUI* previous = _selectedSlot.Get(); previous && !previous->IsRemoved()) previous->Deselect();
    if (core::Ref<CretaOpenBar> bar = _openBar->Value()) {
        if (!bar->IsRemoved()) bar->Remove();
        // Observers get null here before the new bar arrives, so they do not keep a bar that has
        // left the tab.
        _setBar(nullptr);
    }
    slotUI.Select();
    _selectedSlot = &slotUI;
    ShowModel(slotUI);
    _title->SetChest(slotUI.Crate());
    core::Ref<CretaOpenBar> bar = CretaOpenBar::Create(slotUI.Slot());
    bar->Bottom(758.0f).AppendTo(*this);
    _setBar(bar);
}

void CratesSection::ShowModel(CrateSlotUI& slotUI) {
    // Cleared first, so currentDefinition is null if the holder is gone or the model cannot be
    // made.
    _currentDefinition = nullptr;
    engine::SceneObject* holder = _chestsHolder.Get();
    if (!holder) return;
    // The holder shows one model at a time; without this the earlier crate would remain beside the
    // new one.
    holder->DestroyChildren();
    core::Ref<engine::SceneObject> model =
        GUI::Scopes::InstantiateScope(kModelsFolder + slotUI.Crate().ModelPath(), holder);
    if (!model) return;
    model->SetLocalPosition(core::Vec3(0.0f));
    model->SetLocalRotation(core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->SetLayerRecursively(kChestLayer);
    _currentDefinition = model->GetComponentInChildren<GUI::Scopes::ChestModelDefinition>(true);
    if (GUI::Scopes::ChestModelDefinition* definition = _currentDefinition.Get()) definition->FadeIn();
}

void CratesSection::OnRemove() {
    // The setter is empty until SetUp has run. Publishing null lets observers drop the bar before
    // the section goes.
    if (_setBar) _setBar(nullptr);
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
