/*
 * Joins a drawable row with tap handling: the box is the element, the IInteractable for its own
 * taps and the owner of the controller component. The controller, mark, strip and label exist only
 * after SetUp, so the accessors that dereference them are valid only from then on. The checked
 * state is changed through SetChecked alone, which keeps the mark's picture in step.
 */
#pragma once
// A tappable mark with a text strip beside it: the task rows of the pause window
// and the mission window. A tap toggles it only while it is active.
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <string>
#include <vector>

namespace Nimbra::UI {
class StretchHorizontal;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::GUI::Helpers {

class CheckBox : public Nimbra::UI::Chain<CheckBox, Nimbra::UI::Rect>, public Components::IInteractable {
public:
    static constexpr float kPressedOpacity = 0.7f;

    // The flag is only stored here, because the controller it applies to does not exist until
    // SetUp.
    explicit CheckBox(bool active)
        : active_(active) {}
    ~CheckBox() override;

    bool isChecked() const { return _isChecked; }
    // Goes through SetChecked, so the sprite follows the value.
    void isChecked(bool value) { SetChecked(value); }
    CheckBox& SetChecked(bool value);
    CheckBox& SetIcon(const Nimbra::UI::AtlasSprite& sprite);
    CheckBox& SetText(const std::string& localString);
    CheckBox& SetFormatedText(const std::string& localString, std::vector<Nimbra::UI::LabelArg> obj);
    CheckBox& SetText(const std::string& localString, const std::string& layout,
                      const Nimbra::UI::AtlasSprite& iconSprite, Nimbra::UI::Unit verticalOffset,
                      Nimbra::UI::Unit horizontalOffset);

    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }
    Components::TapController& tapController() const { return *tapController_; }
    IconedLabel& label() const { return *label_; }

protected:
    void SetUp() override;

private:
    bool active_;
    // Points to the component added in SetUp; null before that, and not deleted by this class.
    Components::TapController* tapController_ = nullptr;
    bool _isChecked = false;
    core::Ref<IconedLabel> label_;
    core::Ref<Nimbra::UI::TexturedRect> mark_;
    core::Ref<Nimbra::UI::StretchHorizontal> labelBack_;
    // Empty until SetIcon is first called.
    core::Ref<Nimbra::UI::TexturedRect> icon_;
};

} // namespace Tarvok::GUI::Helpers
