#pragma once
// The reactor's create mode: q of the source become q of a result of the same
// rarity, for q uranium. The start button is active only when the counts cover the
// run; the run plays the reactor's create animation under a touch cover and moves
// the counts when it ends. While the button cannot be pressed, a line under the
// counts says what is missing.
#include "core/Signal.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/home/storage/ReactorRefusalLine.h"
#include "presentation/home/storage/ReactorResultBlock.h"
#include "presentation/home/storage/ReactorSourceBlock.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Emvironments::Base {

class ReactorDefinition;

class CreateBlock : public Nimbra::UI::Chain<CreateBlock, Nimbra::UI::Rect> {
public:
    static constexpr const char* kSpendText = "reactor.conversion";
    static constexpr const char* kEnergyText = "reactor.energy.conversion";

    CreateBlock(int quantity, ReactorDefinition* definition);
    ~CreateBlock() override;

    void SetQuantity(int quantity);
    void CreateAction();
    void Appear();
    void Desappear();
    // Whether the counts cover a run of the current quantity.
    bool CanStart() const;
    // The text key of what keeps the run from starting, or none when it can start.
    const char* Refusal() const;

    ReactorSourceBlock& sourceBlock() const { return *sourceBlock_; }
    ReactorResultBlock& resultBlock() const { return *resultBlock_; }
    GUI::Components::LabelButton& startButton() const { return *startButton_; }
    Nimbra::UI::Label& refusalLabel() const { return refusal_->label(); }
    int quantity() const { return quantity_; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void UpdateButton();
    void SourceChanged();

    int quantity_;
    core::Weak<ReactorDefinition> definition_;
    core::Ref<ReactorSourceBlock> sourceBlock_;
    core::Ref<ReactorResultBlock> resultBlock_;
    core::Ref<GUI::Components::LabelButton> startButton_;
    core::Ref<ReactorRefusalLine> refusal_;
    bool appeared_ = false;
    core::Ref<Progress::ItemResourse> uranium_;
    int uraniumCount_ = 0;
    CountBinding uraniumBinding_;
    core::Token selectedToken_;
};

} // namespace Tarvok::Emvironments::Base
