/*
 * Breaks the chosen source down into residue at the price of uranium. A new source, a new quantity
 * or a changed uranium count leads to UpdateButton, which asks RunRefusal and sets the start
 * button and the refusal text from the answer. A confirmed tap reaches ReforgeAction, which
 * freezes source, residue, uranium and quantity in a Run and hands a completion to the reactor
 * definition, or calls it at once when there is none. The counts move only in that completion,
 * after the rule has been checked again.
 */
#include "presentation/home/storage/ReforgeBlock.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemEquipment.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/storage/ReactorDefinition.h"
#include "presentation/home/storage/ReactorTouchCover.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/confirm/RequestConfirmPopUp.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::LabelButton;
using Progress::InventoryItem;
using Progress::ItemEquipment;
using Progress::ItemResourse;

namespace {
Progress::Storage& TheStorage() { return Progress::Game::State().Inventory().Storage(); }

// Strong references keep the items readable until the completion has run, even if the slot or the
// storage lets go of them.
struct Run {
    core::Ref<InventoryItem> source;
    core::Ref<ItemResourse> residue, uranium;
    int q = 0;
};

// The whole start rule, checked when the button is drawn, when the run is confirmed
// and when it completes: the item may have been fitted or spent meanwhile. Gives the
// text key of what keeps the run from starting, or none when it can start.
const char* RunRefusal(const Run& run) {
    // The residue cannot be its own source, and a q below 1 stops here, so no later step moves a
    // zero or negative amount.
    if (!run.source || !run.residue || run.q < 1 || run.source.Get() == run.residue.Get())
        return "reactor.chooseSource";
    if (auto* equipment = dynamic_cast<ItemEquipment*>(run.source.Get())) {
        // Equipment goes one piece at a time, and the storage must still hold this very object
        // under its uid, so a piece that has left the storage is refused.
        if (run.q != 1 || TheStorage().GetItem(equipment->Uid()) != equipment) return "reactor.chooseSource";
        if (!run.uranium || run.uranium->Count() < 1) return "reactor.notEnoughUranium";
        if (equipment->FittedSlot() != 0) return "reactor.sourceFitted";
        return nullptr;
    }
    auto* resource = dynamic_cast<ItemResourse*>(run.source.Get());
    if (!resource) return "reactor.chooseSource";
    // Uranium as its own source pays twice, once as material and once as energy: with q = 5 the
    // stack must hold 10, while another resource needs 5 uranium and 5 of itself.
    const int uranium = resource == run.uranium.Get() ? 2 * run.q : run.q;
    if (!run.uranium || run.uranium->Count() < uranium) return "reactor.notEnoughUranium";
    if (resource->Count() < run.q) return "reactor.notEnoughSource";
    return nullptr;
}

bool Covered(const Run& run) { return RunRefusal(run) == nullptr; }
} // namespace

ReforgeBlock::ReforgeBlock(int quantity, ReactorDefinition* definition)
    : quantity_(quantity)
    , definition_(definition) {}

ReforgeBlock::~ReforgeBlock() = default;

int ReforgeBlock::GetJhimCount(const InventoryItem* item) {
    if (!item) return 0;
    return dynamic_cast<const ItemEquipment*>(item) ? kEquipmentResidue : 1;
}

void ReforgeBlock::SetUp() {
    Chain::SetUp();
    SetName("ReforgeBlock").Style("width:100%;height:100%;top:0;center:0;");
    Progress::Storage& storage = TheStorage();
    sourceBlock_ = UI::New<ReforgeSourceBlock>(1);
    sourceBlock_->Style("top:140;center:-272;").SetName("Source").Hide().AppendTo(*this);
    resultBlock_ = UI::New<ReforgeResultBlock>(
        core::Ref<ItemResourse>(storage.GetResource(Progress::ResourceID::JmihEquipment)), 1);
    resultBlock_->Style("top:140;center:248;").SetName("Reforge Result").Hide().AppendTo(*this);
    sourceBlock_->ResourceChanged.Connect(
        core::Weakly(this, [](ReforgeBlock& self) { self.SourceChanged(); }));
    startButton_ = UI::New<LabelButton>(ButtonStyles::GreenButton, 50.0f, "reactor.start", true);
    startButton_->SetName("_reforgeButton")
        .Style("center:0;bottom:260;width:490;height:182;z-index:10;")
        .Hide()
        .AppendTo(*this);
    startButton_->SetAction(core::Weakly(this, [](ReforgeBlock& self) { self.RequestConfirmation(); }));
    refusal_ = UI::New<ReactorRefusalLine>();
    refusal_->AppendTo(*this);
    uranium_ = core::Ref<ItemResourse>(
        dynamic_cast<ItemResourse*>(storage.GetFirstItem(Progress::ItemID::ResourceUranium)));
    // The blocks, the button and the refusal line must exist by now, as UpdateButton uses them
    // all. Without a uranium stack there is no count to follow, so the button is drawn once here
    // with the run refused.
    if (uranium_)
        uraniumBinding_.Follow(*this, uranium_->CountObservable(), [this](int count) {
            uraniumCount_ = count;
            UpdateButton();
        });
    else
        UpdateButton();
}

void ReforgeBlock::SourceChanged() {
    InventoryItem* source = sourceBlock_->CurrentItem();
    availableQuantity_ = source && dynamic_cast<ItemResourse*>(source);
    AvailableQuantityChanged.Raise(availableQuantity_);
    residuePerUnit_ = GetJhimCount(source);
    // The residue per unit is kept for SetQuantity to reuse. The quantity is read after the
    // signal, so one set by a listener counts: a resource at 4 shows a gain of 4, a piece of
    // equipment at 1 shows 3.
    resultBlock_->SetQuantity(residuePerUnit_ * quantity_);
    UpdateButton();
}

void ReforgeBlock::SetQuantity(int quantity) {
    quantity_ = quantity;
    sourceBlock_->SetQuantity(quantity);
    resultBlock_->SetQuantity(residuePerUnit_ * quantity_);
    UpdateButton();
}

bool ReforgeBlock::CanStart() const { return Refusal() == nullptr; }

const char* ReforgeBlock::Refusal() const {
    return RunRefusal(Run{core::Ref<InventoryItem>(sourceBlock_->CurrentItem()),
                          core::Ref<ItemResourse>(&resultBlock_->CurrentResource()), uranium_, quantity_});
}

void ReforgeBlock::UpdateButton() {
    const char* refusal = Refusal();
    startButton_->SetActive(refusal == nullptr, false);
    refusal_->Say(refusal, appeared_);
}

void ReforgeBlock::RequestConfirmation() {
    auto popUp =
        UI::New<RequestConfirmPopUp>(core::Weakly(this, [](ReforgeBlock& self) { self.ReforgeAction(); }),
                                     "reactor.reforge.confirm", 600, 500);
    popUp->Style("bottom:300;center:0;z-index:50;").AppendTo(*this);
}

void ReforgeBlock::ReforgeAction() {
    // The run is read when the confirmation arrives, not when the button was tapped, so a source
    // or quantity changed meanwhile is the one used.
    Run run{core::Ref<InventoryItem>(sourceBlock_->CurrentItem()),
            core::Ref<ItemResourse>(&resultBlock_->CurrentResource()), uranium_, quantity_};
    // A confirmation that comes late meets the rule as it stands now.
    if (!Covered(run)) {
        UpdateButton();
        return;
    }
    startButton_->SetActive(false, true);
    core::Ref<ReactorTouchCover> cover = ReactorTouchCover::Open();
    const bool equipment = dynamic_cast<ItemEquipment*>(run.source.Get()) != nullptr;
    // Runs once, even after the tab is gone: the counts move and the cover leaves.
    auto completion = [run, equipment, cover, weak = core::Weak<ReforgeBlock>(this)] {
        // The counts may have dropped since the start. A run that fails the rule now moves no
        // count, yet the cover still closes and the button is still redrawn.
        if (!Covered(run)) {
            core::Log::Warning("A reforge no longer covered by its source changed nothing");
        } else if (equipment) {
            TheStorage().RemoveEquipment(static_cast<ItemEquipment&>(*run.source));
            run.residue->AddCount(kEquipmentResidue * run.q, kSpendText);
            run.uranium->ReduceCount(run.q, kSpendText);
        } else {
            // The cast holds because Covered has accepted a source that is not equipment, which
            // leaves only a resource.
            auto& resource = static_cast<ItemResourse&>(*run.source);
            run.residue->AddCount(run.q, kSpendText);
            resource.ReduceCount(run.q, kSpendText);
            // With uranium as the source this is the second cut on the same stack: q = 5 takes 5
            // above and 5 here, within the 10 checked.
            run.uranium->ReduceCount(run.q, kEnergyText);
        }
        ReforgeBlock* self = weak.Get();
        const bool alive = self && !self->IsRemoved();
        // The slot is emptied only if it still holds the consumed piece, so a source picked during
        // the run stays. A resource stays too, ready for another run.
        if (alive && equipment && self->sourceBlock_->CurrentItem() == run.source.Get())
            self->sourceBlock_->SetEmpty();
        if (Progress::Game::HasState()) Progress::Game::State().MarkAsDirty();
        cover->Close();
        if (alive) self->UpdateButton();
    };
    if (ReactorDefinition* definition = definition_.Get())
        definition->StartReforge(completion);
    else
        completion();
}

void ReforgeBlock::Appear() {
    appeared_ = true;
    startButton_->Appear();
    sourceBlock_->Show();
    resultBlock_->Show();
    UpdateButton();
}

void ReforgeBlock::Desappear() {
    appeared_ = false;
    startButton_->Desappear();
    sourceBlock_->Hide();
    resultBlock_->Hide();
    refusal_->Say(nullptr, false);
}

} // namespace Tarvok::Emvironments::Base
