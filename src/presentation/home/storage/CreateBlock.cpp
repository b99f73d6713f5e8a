/*
 * Runs the reactor's create tab: a source block, a result block, a start button and a line that
 * says why a run is refused. Changes of source, quantity, uranium count or selection all lead to
 * UpdateButton, which asks Refusal and sets both button and line. CreateAction fixes the run's
 * quantity and resources, opens a touch cover, and leaves the exchange of counts to a completion
 * that the reactor definition is given to call.
 */
#include "presentation/home/storage/CreateBlock.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/storage/ReactorDefinition.h"
#include "presentation/home/storage/ReactorTouchCover.h"
#include "presentation/home/storage/ResourceSelector.h"
#include "presentation/kit/buttons/ButtonStyles.h"

#include <functional>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::LabelButton;
using Progress::ItemResourse;

namespace {
Progress::Storage& TheStorage() { return Progress::Game::State().Inventory().Storage(); }

// Uranium spent on a run of q: the run's own q, and q more when the uranium is the source.
int UraniumNeeded(const ItemResourse& source, const ItemResourse* uranium, int q) {
    // For q = 10 this gives 10 with any other source and 20 when uranium is itself the source,
    // because the same stack then pays both shares.
    return uranium && &source == uranium ? 2 * q : q;
}
} // namespace

CreateBlock::CreateBlock(int quantity, ReactorDefinition* definition)
    : quantity_(quantity)
    , definition_(definition) {}

CreateBlock::~CreateBlock() = default;

void CreateBlock::SetUp() {
    Chain::SetUp();
    SetName("CreateBlock").Style("width:100%;height:100%;top:0;center:0;");
    Progress::Storage& storage = TheStorage();
    const auto& resources = storage.Resources();
    // The storage must hold at least two resources, as the first becomes the source and the second
    // the result.
    sourceBlock_ = UI::New<ReactorSourceBlock>(resources.at(0), 1);
    sourceBlock_->Style("top:140;center:-272;").SetName("Source").Hide().AppendTo(*this);
    // The result block takes a reference to the source block, so the source has to be created
    // first.
    resultBlock_ = UI::New<ReactorResultBlock>(resources.at(1), *sourceBlock_, 1);
    resultBlock_->Style("top:140;center:248;").SetName("Create Result").Hide().AppendTo(*this);
    sourceBlock_->ResourceChanged.Connect(
        core::Weakly(this, [](CreateBlock& self) { self.SourceChanged(); }));
    startButton_ = UI::New<LabelButton>(ButtonStyles::GreenButton, 50.0f, "reactor.start", true);
    startButton_->SetName("_createButton")
        .Style("center:0;bottom:260;width:490;height:182;z-index:10;")
        .Hide()
        .AppendTo(*this);
    startButton_->SetAction(core::Weakly(this, [](CreateBlock& self) { self.CreateAction(); }));
    refusal_ = UI::New<ReactorRefusalLine>();
    refusal_->AppendTo(*this);
    uranium_ = core::Ref<ItemResourse>(
        dynamic_cast<ItemResourse*>(storage.GetFirstItem(Progress::ItemID::ResourceUranium)));
    if (uranium_)
        uraniumBinding_.Follow(*this, uranium_->CountObservable(), [this](int count) {
            uraniumCount_ = count;
            UpdateButton();
        });
    else
        UpdateButton();
    selectedToken_ = ResourceSelector::OnResourcesSelected().Connect(
        core::Weakly(this, [](CreateBlock& self) { self.UpdateButton(); }));
}

void CreateBlock::OnRemove() {
    // The signal is reached through a static call and does not belong to this block, so the
    // connection is ended explicitly.
    ResourceSelector::OnResourcesSelected().Disconnect(selectedToken_);
    Chain::OnRemove();
}

void CreateBlock::SourceChanged() {
    // A result of another rarity gives way to the source itself, which no run accepts.
    ItemResourse& source = sourceBlock_->CurrentResource();
    if (source.Rariry() != resultBlock_->CurrentResource().Rariry()) resultBlock_->SetResource(source);
    UpdateButton();
}

void CreateBlock::SetQuantity(int quantity) {
    quantity_ = quantity;
    sourceBlock_->SetQuantity(quantity);
    resultBlock_->SetQuantity(quantity);
    UpdateButton();
}

bool CreateBlock::CanStart() const { return Refusal() == nullptr; }

const char* CreateBlock::Refusal() const {
    const ItemResourse& source = sourceBlock_->CurrentResource();
    // Uranium is checked first and decides the message. With uranium as the source, a quantity of
    // 10 and 15 in stock, 20 are needed, so the answer is the uranium text although 15 would cover
    // the source share alone.
    if (uraniumCount_ < UraniumNeeded(source, uranium_.Get(), quantity_)) return "reactor.notEnoughUranium";
    if (source.Count() < quantity_) return "reactor.notEnoughSource";
    // The comparison is by address: SourceChanged may have put the source itself into the result
    // block, and that stands for no result chosen yet.
    if (&source == &resultBlock_->CurrentResource()) return "reactor.chooseResult";
    return nullptr;
}

void CreateBlock::UpdateButton() {
    const char* refusal = Refusal();
    startButton_->SetActive(refusal == nullptr, false);
    // The line is also told whether the tab has appeared, since updates arrive while it is hidden
    // too.
    refusal_->Say(refusal, appeared_);
}

void CreateBlock::CreateAction() {
    if (!CanStart()) return;
    startButton_->SetActive(false, true);
    const int q = quantity_;
    // Handles and quantity are copied before the run starts, so choosing another resource or
    // quantity meanwhile does not alter what this run spends and yields.
    core::Ref<ItemResourse> source(&sourceBlock_->CurrentResource());
    core::Ref<ItemResourse> result(&resultBlock_->CurrentResource());
    core::Ref<ItemResourse> uranium = uranium_;
    core::Ref<ReactorTouchCover> cover = ReactorTouchCover::Open();
    // Runs once, even after the tab is gone: the counts move and the cover leaves.
    auto completion = [q, source, result, uranium, cover, weak = core::Weak<CreateBlock>(this)] {
        // The counts are checked again because they may have changed since the start. With uranium
        // as the source, q = 10 and 20 in stock, the result gains 10, the source share leaves 10,
        // and the energy share brings the same stack to 0.
        if (source->Count() >= q && uranium->Count() >= UraniumNeeded(*source, uranium.Get(), q)) {
            result->AddCount(q, kSpendText);
            source->ReduceCount(q, kSpendText);
            uranium->ReduceCount(q, kEnergyText);
            if (Progress::Game::HasState()) Progress::Game::State().MarkAsDirty();
        } else {
            core::Log::Warning("A reactor run no longer covered by its counts changed nothing");
        }
        // Closed on both paths, so a run that changed nothing does not leave the screen covered.
        cover->Close();
        if (CreateBlock* self = weak.Get(); self && !self->IsRemoved()) self->UpdateButton();
    };
    // Without a definition there is nothing to wait for, and the exchange happens immediately.
    if (ReactorDefinition* definition = definition_.Get())
        definition->StartCreate(completion);
    else
        completion();
}

void CreateBlock::Appear() {
    // Set before UpdateButton, which passes the flag on to the refusal line.
    appeared_ = true;
    startButton_->Appear();
    sourceBlock_->Show();
    resultBlock_->Show();
    UpdateButton();
}

void CreateBlock::Desappear() {
    appeared_ = false;
    startButton_->Desappear();
    sourceBlock_->Hide();
    resultBlock_->Hide();
    // Clears the refusal text; the next Appear works it out again through UpdateButton.
    refusal_->Say(nullptr, false);
}

} // namespace Tarvok::Emvironments::Base
