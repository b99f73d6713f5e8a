/*
 * Lays out a storage tab's area and title line, and drives the title through entrance, exit and
 * sliding. SetUp has to run first, because the methods that move or show the title dereference the
 * line it creates. On showing, the tab queues its navigation event for after the update, and on
 * removal it is forgotten by the navigation statistics.
 */
#include "presentation/home/storage/StorageSubsection.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "framework/common/RoutineQueuePrivate.h"
#include "framework/common/Timer.h"
#include "presentation/home/storage/StorageSection.h"
#include "presentation/kit/labels/TitleLine.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Helpers::TitleLine;
using GUI::Helpers::TitleLineStyle;

StorageSubsection::StorageSubsection(StorageSection& storageSection)
    : section_(&storageSection) {}

StorageSubsection::~StorageSubsection() = default;

void StorageSubsection::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:2069;top:463;z-index:10;").SetName("StorageSection");
    titleLine_ =
        UI::New<TitleLine>(TitleLineStyle::LargeGradient, std::string(), true)->AppendTo(*this).Ref();
}

// Null once the section is gone, since the tab holds it weakly and does not keep its owner alive.
StorageSection* StorageSubsection::Section() const { return section_.Get(); }

void StorageSubsection::Appear() { titleLine_->ShowAnimation(); }

void StorageSubsection::Desappear(std::function<void()> endAction) {
    titleLine_->Hide();
    // The timer captures just the callback and not the tab, so the callback does not depend on the
    // tab surviving the wait.
    Nimbra::Common::Timer::Create(
        kDesappearSeconds,
        [endAction = std::move(endAction)] {
            // Calling an empty std::function throws, so this check lets a caller pass none.
            if (endAction) endAction();
        },
        kDesappearTimerName);
}

void StorageSubsection::SlideTitle(float progress) {
    // Progress 0.5 gives a top of -62 and -0.3 gives 0. There is no upper clamp, so 1.5 gives
    // -186.
    titleLine_->Top(-kTitleSlidePoints * std::max(progress, 0.0f));
}

void StorageSubsection::SendNavigationEvent() {
    Nimbra::Statistic::NavigationEvents::NavigatedToScreen(this);
}

void StorageSubsection::ShowAction() {
    Chain::ShowAction();
    if (SubsectionName().empty()) return;
    Nimbra::FApplication::AfterUpdate().Add(core::Weakly(this,
                                                         [](StorageSubsection& self) {
                                                             // The weak guard covers a destroyed tab; this check
                                                             // covers one that was removed but is still
                                                             // referenced.
                                                             if (!self.IsRemoved())
                                                                 self.SendNavigationEvent();
                                                         }),
                                            kNavigationActionName);
}

void StorageSubsection::OnRemove() {
    Nimbra::Statistic::NavigationEvents::Forget(this);
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
