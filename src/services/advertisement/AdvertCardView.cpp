/*
 * Builds the advert card as a tree under the GUI root and keeps references to the parts that
 * change later. Show creates the tree and then calls SetRemaining for the first reading. After
 * that the owner has to feed SetRemaining with the time left, as nothing here runs a clock. Hide
 * drops the tree, and both Show and the destructor call it, so at most one card is held.
 */
#include "services/advertisement/AdvertCardView.h"

#include "ui/drawables/Arc.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/gui/GUI.h"
#include "ui/style/PanelColors.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

#include <cmath>
#include <numbers>

namespace Nimbra::Advertisement {

namespace {

using namespace Nimbra::UI;
using namespace Nimbra::UI::literals;

using namespace Nimbra::UI::PanelColors;
const core::Vec4 kRingColor{0.44f, 0.82f, 0.56f, 1.0f};
const core::Vec4 kRingBack{1.0f, 1.0f, 1.0f, 0.12f};
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kPanelBorderTexels = 40.0f;
constexpr float kButtonBorderTexels = 36.0f;
// A ring is drawn around its own position, so its top is the number's centre.
constexpr Unit kRingCentreTop{700.0f, UnitType::points};

core::Ref<Label> Text(const char* font, Unit size, const std::string& key, const core::Vec4& color) {
    auto label = New<Label>(Font::Get(font), size, TextAlign::center, TextVAlign::middle);
    label->SetTextByID(key).SetColorFilling(color, FontColorFilling::solid);
    // The skip caption covers its whole button, so a label that took events would keep taps from
    // reaching the button.
    label->IgnoreEvents(true);
    return label;
}

} // namespace

AdvertCardView::AdvertCardView() = default;
AdvertCardView::~AdvertCardView() { Hide(); }

// The second test covers a backdrop taken out of the GUI by something other than Hide.
bool AdvertCardView::Shown() const { return backdrop_ && !backdrop_->IsRemoved(); }

void AdvertCardView::Show(const AdvertCard& card, std::function<void()> onSkip) {
    Hide();
    GUI* gui = GUI::Active();
    // With no usable GUI the card stays closed and onSkip is dropped without being called.
    if (!gui || gui->removed()) return;
    totalSeconds_ = card.seconds;
    // Readings start at 0, so -1 matches none of them and the first number is written even when it
    // is 0.
    shownSeconds_ = -1;
    const bool rewarded = card.kind == AdvertKind::Rewarded;

    // The backdrop swallows every touch, so nothing behind the card can be tapped.
    backdrop_ = New<TexturedRect>()
                    ->SetColor(kDim)
                    .Size(100_pc, 100_pc)
                    .ZIndex(kZIndex)
                    .SetName(kCardName)
                    .AppendTo(gui->RootNode())
                    .Ref();
    const bool atlas = Atlas::ContainsAtlas("main");
    auto panel = New<Panel>(50_pt);
    if (atlas) panel->SetSprite(Atlas::Sprite("main", "panel"), kPanelBorderTexels);
    panel->Size(940_pt, 1240_pt).Center(0_pt).Middle(0_pt).AppendTo(*backdrop_);

    Text("JuraBold", 86_pt, rewarded ? "advert.rewarded.title" : "advert.break.title", kGold)
        ->Size(100_pc, 140_pt)
        .Top(70_pt)
        .AppendTo(*panel);
    Text("Roboto", 52_pt, rewarded ? "advert.rewarded.body" : "advert.break.body", kPale)
        ->SetMultyline(true)
        .Size(780_pt, 220_pt)
        .Center(0_pt)
        .Top(220_pt)
        .AppendTo(*panel);

    if (atlas) {
        New<Arc>(220_pt, 34_pt, 0.0f, kFullTurn)
            ->SetSprite(Atlas::Sprite("main", "bar"))
            .SetColor(kRingBack)
            .Center(0_pt)
            .Top(kRingCentreTop)
            .AppendTo(*panel);
        // The sweep starts a quarter turn back from angle zero, and SetRemaining shortens it.
        // Without the "main" atlas there is no ring and only the number counts down.
        ring_ = New<Arc>(220_pt, 34_pt, -std::numbers::pi_v<float> / 2.0f, kFullTurn)
                    ->SetSprite(Atlas::Sprite("main", "bar"))
                    .SetColor(kRingColor)
                    .Center(0_pt)
                    .Top(kRingCentreTop)
                    .AppendTo(*panel)
                    .Ref();
    }
    count_ = New<Label>(Font::Get("BNMachine"), 150_pt, TextAlign::center, TextVAlign::middle);
    // Top 480 plus half the height of 440 gives 700, the value of kRingCentreTop, so the number
    // sits in the middle of the ring.
    count_->SetColorFilling(kGold, FontColorFilling::solid)
        .IgnoreEvents(true)
        .Size(440_pt, 440_pt)
        .Center(0_pt)
        .Top(480_pt)
        .AppendTo(*panel);

    auto skip = New<Panel>(60_pt);
    if (Atlas::ContainsAtlas("buttons"))
        skip->SetSprite(Atlas::Sprite("buttons", "button_grey"), kButtonBorderTexels);
    skip->SetName(kSkipButtonName)
        .Size(640_pt, 160_pt)
        .Center(0_pt)
        .Bottom(80_pt)
        .OnTap([onSkip = std::move(onSkip)] {
            // A tap only reports the skip; the card stays up until Hide is called.
            if (onSkip) onSkip();
        })
        .AppendTo(*panel);
    Text("RobotoBold", 60_pt, rewarded ? "advert.skip.rewarded" : "advert.skip", {1, 1, 1, 1})
        ->Size(100_pc, 100_pc)
        .AppendTo(*skip);
    // Runs last because it writes to count_ without a null check and resizes ring_.
    SetRemaining(card.seconds);
}

void AdvertCardView::SetRemaining(float seconds) {
    if (!Shown()) return;
    // Rounding up makes 4.2 seconds read 5, so 0 shows only once the time has run out. Negative
    // input also reads 0.
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    if (whole != shownSeconds_) {
        shownSeconds_ = whole;
        count_->SetText(std::to_string(whole));
    }
    // With 15 seconds in total and 6 left, the ring covers 0.4 of a turn. A total of 0 cannot be
    // divided by, so the ring then keeps the sweep it was built with.
    if (ring_ && totalSeconds_ > 0)
        ring_->SetAngularSize(kFullTurn * std::clamp(seconds / totalSeconds_, 0.0f, 1.0f));
}

void AdvertCardView::Hide() {
    GUI::Release(backdrop_);
    // A ring kept here would still be found by SetRemaining on a later card built without the
    // atlas.
    ring_.Reset();
    count_.Reset();
}

} // namespace Nimbra::Advertisement
