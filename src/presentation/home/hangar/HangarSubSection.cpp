/*
 * Gives a tab its padded container and queues its screen report on each show, to run after the
 * update. Removal makes the navigation forget the tab before the base class takes it down.
 */
#include "presentation/home/hangar/HangarSubSection.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

HangarSubSection::HangarSubSection() = default;
HangarSubSection::~HangarSubSection() = default;

void HangarSubSection::SetUp() {
    Rect::SetUp();
    Style("width:100%;height:100%;");
    container_ = UI::New<UI::Rect>()
                     ->Style("width:100%;height:100%;padding:500,0,0,0;")
                     .SetName("Container")
                     .AppendTo(*this)
                     .Ref();
}

void HangarSubSection::SendNavigationEvent() {
    // The tab may be removed while its report waits in the queue, yet still be held by someone, so
    // a live weak reference is not enough.
    if (IsRemoved()) return;
    Nimbra::Statistic::NavigationEvents::NavigatedToScreen(this);
}

void HangarSubSection::ShowAction() {
    Rect::ShowAction();
    if (SubsectionName().empty()) return;
    Nimbra::FApplication::AfterUpdate().Add(
        core::Weakly(this, [](HangarSubSection& self) { self.SendNavigationEvent(); }), kNavigationQueueName);
}

void HangarSubSection::OnRemove() {
    // The navigation keeps the current screen as a bare pointer.
    Nimbra::Statistic::NavigationEvents::Forget(this);
    Rect::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
