/*
 * Stands in for a real interstitial with a quad and a timer. StartAction covers the screen, and
 * the timer's action uncovers it and completes the advert. The quad is optional: with no active
 * GUI the advert still completes after 3 s.
 */
#include "services/advertisement/MocedInterstatial.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "framework/common/Timer.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/gui/GUI.h"

namespace Nimbra::Advertisement {

MocedInterstatial::MocedInterstatial(RewardedVideoProvider& rewarded, IInterstatialConfigProvider& config)
    : InterstatialVideoProvider(rewarded, config) {}

MocedInterstatial::~MocedInterstatial() { HideQuad(); }

void MocedInterstatial::Prepare() {
    core::Log::Message("Interstatial prepire");
    SetReady(true);
}

UI::TexturedRect* MocedInterstatial::Quad() const {
    // The interface may remove the quad on its own, so a held Ref does not prove it is still on
    // screen.
    return quad_ && !quad_->IsRemoved() ? quad_.Get() : nullptr;
}

void MocedInterstatial::HideQuad() {
    if (quad_ && !quad_->IsRemoved()) quad_->Remove();
    quad_ = nullptr;
}

bool MocedInterstatial::StartAction(const std::string&) {
    core::Log::Message("Moced interstatial start");
    HideQuad();
    if (UI::GUI* gui = UI::GUI::Active(); gui && !gui->removed())
        quad_ = UI::New<UI::TexturedRect>()->Style(kQuadStyle).AppendTo(gui->RootNode()).Ref();
    // The battle's pop waits on this callback: keep the provider alive for it.
    Common::Timer::Create(kShowSeconds,
                          core::Keep(this,
                                     [](MocedInterstatial& self) {
                                         // Uncovers the game first, so whatever Complited sets off
                                         // no longer finds the quad in place.
                                         self.HideQuad();
                                         self.Complited();
                                     }),
                          kTimerName);
    return true;
}

} // namespace Nimbra::Advertisement
