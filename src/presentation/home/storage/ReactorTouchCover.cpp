/*
 * Puts a veil on the root element that stops taps and finger presses, then fades it out and
 * removes it once closed.
 */
#include "presentation/home/storage/ReactorTouchCover.h"

#include "core/Deferred.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

core::Ref<ReactorTouchCover> ReactorTouchCover::Open() { return UI::New<ReactorTouchCover>(); }

void ReactorTouchCover::SetUp() {
    QuadApi::SetUp();
    Style("width:100%;height:100%;color:#ffffff30;")
        .ZIndex(kDepth)
        .SetName("ReactorTouchCover")
        .AppendToRoot();
    // Every touch ends here.
    OnTap(Handler(&Element::BlockPropagation));
    OnFingerDown(Handler(&Element::BlockPropagation));
}

void ReactorTouchCover::Close() {
    // A second Close during the fade stops here, so the fade and the removal start once.
    if (closing_ || IsRemoved()) return;
    closing_ = true;
    IgnoreEvents(true);
    FadeOut(kFadeSeconds, core::Weakly(this, [](ReactorTouchCover& self) { self.Remove(); }));
}

} // namespace Tarvok::Emvironments::Base
