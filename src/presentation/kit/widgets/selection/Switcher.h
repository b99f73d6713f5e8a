#pragma once
// A two-state toggle: a dot that slides from one end of its track to the other. A
// tap on the toggle switches after the tap delay; a tap on a bound side label
// switches at once. The state is an observable that only the switcher writes.
#include "framework/observables/ObservableValuePrivate.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace engine {
class AudioClip;
}
namespace Nimbra::UI {
class TexturedRect;
}
namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::GUI::Helpers {

enum class SwitcherState : int { Left = 0, Right = 1 };

class Switcher : public Nimbra::UI::Chain<Switcher, Nimbra::UI::Rect>, public Components::IInteractable {
public:
    static constexpr float kDotOffsetPoints = 56.0f;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr core::Vec4 kPressedTint{1.0f, 1.0f, 0.3f, 1.0f};

    explicit Switcher(SwitcherState currentState)
        : initial_(currentState) {}
    ~Switcher() override;

    Nimbra::Common::IObservableValueProvider<SwitcherState>& State() const { return *state_; }
    SwitcherState state() const { return state_->Get(); }
    void Switch();
    void Switch(SwitcherState newState);
    void BindLeftAdapter(Nimbra::UI::Element& element);
    void BindRightAdapter(Nimbra::UI::Element& element);
    void SetSounds(core::Ref<engine::AudioClip> clickSound, core::Ref<engine::AudioClip> switchSound);

    Components::TapController& tapController() const { return *tapController_; }
    Nimbra::UI::TexturedRect& dot() const { return *dot_; }

protected:
    void SetUp() override;
    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }

private:
    void Animate();

    SwitcherState initial_;
    Nimbra::Common::ObservableValuePrivate<SwitcherState>::Setter setState_;
    core::Ref<Nimbra::Common::ObservableValuePrivate<SwitcherState>> state_;
    core::Ref<Nimbra::UI::TexturedRect> dot_, back_;
    Components::TapController* tapController_ = nullptr;
    core::Weak<Nimbra::UI::Element> _leftAdapter, _rightAdapter;
    core::Ref<engine::AudioClip> _switchSound;
};

} // namespace Tarvok::GUI::Helpers
