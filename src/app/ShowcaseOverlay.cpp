/*
 * Puts a title and a button on the given root and turns taps on the button into hold and release
 * calls. A tap reaches the shared state through a weak pointer; Toggle then flips the flag, swaps
 * the caption and tells the callback, in that order.
 */
#include "app/ShowcaseOverlay.h"

#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"
#include "ui/gui/GUI.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

namespace app {

namespace {

using namespace Nimbra::UI;
using namespace Nimbra::UI::literals;

// Pale gold for headings, over a soft navy outline so it reads on the haze.
const core::Vec4 kTitleColor{0.96f, 0.86f, 0.56f, 1.0f};
const core::Vec4 kOutline{0.04f, 0.07f, 0.16f, 0.9f};
constexpr float kButtonBorderTexels = 36.0f;
constexpr const char* kHoldKey = "showcase.hold";
constexpr const char* kFlyKey = "showcase.fly";

} // namespace

ShowcaseOverlay::ShowcaseOverlay(Rect& root, std::function<void(bool held)> onHold)
    : state_(std::make_shared<State>()) {
    state_->onHold = std::move(onHold);
    New<Label>(Font::Get("RobotoBold"), 150_pt, TextAlign::center)
        ->SetText("TARVOK")
        .SetColorFilling(kTitleColor, FontColorFilling::solid)
        .SDF_Effect_Stroke(kOutline, 0.25f, 0.05f)
        .SetName(kTitleName)
        .Size(100_pc, 200_pt)
        .Top(140_pt)
        .IgnoreEvents(true)
        .AppendTo(root);

    Atlas& buttons = Atlas::LockTemporary("ui/atlas/buttons/", "buttons");
    button_ = New<Panel>(60_pt)
                  ->SetSprite(buttons["button_blue"], kButtonBorderTexels)
                  .SetName(kButtonName)
                  .Size(560_pt, 180_pt)
                  .Center(0_pt)
                  .Bottom(220_pt)
                  .OnTap([weak = std::weak_ptr<State>(state_)] {
                      // The lock keeps the state alive until Toggle returns, even if the callback
                      // destroys the overlay. A strong capture would instead keep the callback
                      // alive for as long as the button's handler.
                      if (auto state = weak.lock()) Toggle(*state);
                  })
                  .AppendTo(root)
                  .Ref();
    state_->caption = New<Label>(Font::Get("RobotoBold"), 80_pt, TextAlign::center, TextVAlign::middle)
                          ->SetTextByID(kHoldKey)
                          .SetColorFilling({1.0f, 1.0f, 1.0f, 1.0f}, FontColorFilling::solid)
                          .SDF_Effect_DropShadow({0.0f, 0.0f, 0.0f, 0.6f}, 0.1f, 0.1f, {0.0f, 4.0f})
                          .Size(100_pc, 100_pc)
                          .IgnoreEvents(true)
                          .AppendTo(*button_)
                          .Ref();
}

// state_ is destroyed after this body, and from then on a late tap finds the weak pointer expired
// and does nothing.
ShowcaseOverlay::~ShowcaseOverlay() { GUI::Release(button_); }

Panel& ShowcaseOverlay::Button() const { return *button_; }

void ShowcaseOverlay::Toggle(State& state) {
    state.held = !state.held;
    // The caption names what the next tap will do, not the present state: the first tap sets held
    // to true, shows the kFlyKey text and passes true on.
    state.caption->SetTextByID(state.held ? kFlyKey : kHoldKey);
    if (state.onHold) state.onHold(state.held);
}

} // namespace app
