#pragma once
// A small confirmation panel with a cancel button on the left and a confirm button
// on the right. It is no pop-up window: no backdrop, no back key, not modal; its
// creator styles it and appends it where the question belongs. Each button works
// once; whichever closes the panel raises closeAction first.
#include "core/Signal.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/drawables/Panel.h"

#include <functional>

namespace Tarvok::GUI::Components {
class SpriteButton;
}

namespace Tarvok::Emvironments::Base {

class BaseConfirmPopUp : public Nimbra::UI::Panel {
public:
    static constexpr float kBorderPoints = 40.0f;

    BaseConfirmPopUp(std::function<void()> confirmAction, int w, int h);
    ~BaseConfirmPopUp() override;

    // Raises closeAction, then removes the panel unless it is gone already.
    void Close();
    void SetConfirmAction(std::function<void()> action) { action_ = std::move(action); }

    core::Signal<> closeAction;
    GUI::Components::SpriteButton& cancelButton() const { return *cancelButton_; }
    GUI::Components::SpriteButton& confirmButton() const { return *confirmButton_; }
    Nimbra::UI::Element& cancelAdapter() const { return *cancelAdapter_; }
    Nimbra::UI::Element& confirmAdapter() const { return *confirmAdapter_; }

protected:
    void SetUp() override;
    // Builds the content and the two buttons; a kind calls it once its own fields are set.
    void CreateComponents();
    // Where a kind adds its content, below the buttons.
    virtual void AddComponents() {}

private:
    void BaseInit();
    void Confirm();

    std::function<void()> confirmAction_;
    std::function<void()> action_;
    int width_, height_;
    core::Ref<GUI::Components::SpriteButton> cancelButton_, confirmButton_;
    core::Ref<Nimbra::UI::Rect> cancelAdapter_, confirmAdapter_;
};

} // namespace Tarvok::Emvironments::Base
