#pragma once
// One currency counter of the top bar: a digit label that follows an observable
// count of the profile from the moment it is built. A kind names the count it shows
// and how the number reads, and may carry an add button.
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::Emvironments::Base {

class CounterBlock : public Nimbra::UI::Chain<CounterBlock, Nimbra::UI::Rect> {
public:
    static constexpr float kCountPoints = 49.0f;

    ~CounterBlock() override;

    Nimbra::UI::Label& CountLabel() const { return *countLabel_; }
    // The add button and its larger tap area; only kinds that made one have them.
    GUI::Components::SpriteButton& addButton() const { return *addButton_; }
    Nimbra::UI::Element& addButtonArea() const { return *addArea_; }

protected:
    CounterBlock(float centre, float labelCentre);
    void SetUp() override;
    void OnRemove() override;

    // The count shown, or none.
    virtual Nimbra::Common::IObservableValueProvider<int>* Data() const = 0;
    virtual std::string FormateValue(int value) const { return std::to_string(value); }
    void CountChanged(int value);
    // The add button in `buttonStyle`; its tap area lies on the GUI root in `areaStyle`,
    // larger than the button, and goes with the counter.
    void CreateAddButton(const GUI::Components::SpriteButtonStyle& style, const char* buttonStyle,
                         const char* areaStyle, std::function<void()> action);
    void BindData();
    void UnbindData();

private:
    void BaseInit();
    void CreateComponents();

    float centre_, labelCentre_;
    core::Ref<Nimbra::UI::Label> countLabel_;
    core::Ref<GUI::Components::SpriteButton> addButton_;
    core::Ref<Nimbra::UI::Rect> addArea_;
    Nimbra::Common::ObservableBinding<int> binding_;
};

} // namespace Tarvok::Emvironments::Base
