/*
 * Draws the failure screen as one dark full-size panel with three centred texts as its children: a
 * title, the reason passed in and a closing notice. It only draws; the caller,
 * StartupEnvironment::Abandon, runs the timer that closes the game and catches what is thrown
 * here.
 */
#include "app/startup/StartupFailure.h"

#include "ui/drawables/TexturedRect.h"
#include "ui/gui/GUI.h"
#include "ui/style/PanelColors.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

namespace app {

namespace {

using namespace Nimbra::UI;
using namespace Nimbra::UI::literals;

using namespace Nimbra::UI::PanelColors;
// Above the loading picture.
constexpr int kZIndex = 800;

core::Ref<Label> Text(const char* font, Unit size, std::string text, const core::Vec4& color) {
    auto label = New<Label>(Font::Get(font), size, TextAlign::center, TextVAlign::top);
    label->SetText(std::move(text)).SetColorFilling(color, FontColorFilling::solid).SetMultyline(true);
    label->IgnoreEvents(true);
    return label;
}

} // namespace

void ShowStartupFailure(GUI& gui, const std::string& reason) {
    // Font::Get falls back to the default font, and throws when there is none.
    Font::Get();
    // Its z-index of 800 beats the loading picture's 700. The font check above comes first, so a
    // missing font throws before a bare panel is added.
    auto& backdrop = New<TexturedRect>()
                         ->SetColor(kDim)
                         .Size(100_pc, 100_pc)
                         .ZIndex(kZIndex)
                         .SetName(kStartupFailureName)
                         .AppendTo(gui.RootNode());
    Text("JuraBold", 90_pt, "Tarvok cannot start", kGold)
        ->Size(1000_pt, 140_pt)
        .Center(0_pt)
        .Top(820_pt)
        .AppendTo(backdrop);
    // The title ends at 820 + 140 = 960, and this block spans 1000 to 1700, clear of the notice at
    // 1760.
    Text("Roboto", 52_pt, reason, kPale)->Size(980_pt, 700_pt).Center(0_pt).Top(1000_pt).AppendTo(backdrop);
    Text("Roboto", 44_pt, "The game closes in a few seconds.", kPale)
        ->Size(1000_pt, 80_pt)
        .Center(0_pt)
        .Top(1760_pt)
        .AppendTo(backdrop);
}

} // namespace app
