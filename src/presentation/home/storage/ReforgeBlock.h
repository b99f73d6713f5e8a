#pragma once
// The reactor's reforge mode: a reactable resource (q of it for q uranium, q residue)
// or one unfitted equipment item (1 uranium, 3 residue) is broken down into the
// reforge residue. Every start asks for confirmation first, and the confirmed run
// checks the whole start rule again, the item's fitting included, before it starts.
#include "core/Signal.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/home/storage/ReactorRefusalLine.h"
#include "presentation/home/storage/ReforgeResultBlock.h"
#include "presentation/home/storage/ReforgeSourceBlock.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Emvironments::Base {

class ReactorDefinition;

class ReforgeBlock : public Nimbra::UI::Chain<ReforgeBlock, Nimbra::UI::Rect> {
public:
    static constexpr const char* kSpendText = "reactor.reforge";
    static constexpr const char* kEnergyText = "reactor.energy.reforge";
    static constexpr int kEquipmentResidue = 3;

    ReforgeBlock(int quantity, ReactorDefinition* definition);
    ~ReforgeBlock() override;

    void SetQuantity(int quantity);
    // Residue per unit of the source: 0 for none, 3 for equipment, 1 for a resource.
    static int GetJhimCount(const Progress::InventoryItem* item);
    void RequestConfirmation();
    void ReforgeAction();
    void Appear();
    void Desappear();
    // The start rule for the current source, quantity and uranium.
    bool CanStart() const;
    // The text key of what keeps the run from starting, or none when it can start.
    const char* Refusal() const;

    bool AvailableQuantity() const { return availableQuantity_; }
    core::Signal<bool> AvailableQuantityChanged;
    ReforgeSourceBlock& sourceBlock() const { return *sourceBlock_; }
    ReforgeResultBlock& resultBlock() const { return *resultBlock_; }
    GUI::Components::LabelButton& startButton() const { return *startButton_; }
    Nimbra::UI::Label& refusalLabel() const { return refusal_->label(); }
    int quantity() const { return quantity_; }

protected:
    void SetUp() override;

private:
    void SourceChanged();
    void UpdateButton();

    int quantity_;
    core::Weak<ReactorDefinition> definition_;
    bool availableQuantity_ = false;
    int residuePerUnit_ = 0;
    core::Ref<ReforgeSourceBlock> sourceBlock_;
    core::Ref<ReforgeResultBlock> resultBlock_;
    core::Ref<GUI::Components::LabelButton> startButton_;
    core::Ref<ReactorRefusalLine> refusal_;
    bool appeared_ = false;
    core::Ref<Progress::ItemResourse> uranium_;
    int uraniumCount_ = 0;
    CountBinding uraniumBinding_;
};

} // namespace Tarvok::Emvironments::Base
