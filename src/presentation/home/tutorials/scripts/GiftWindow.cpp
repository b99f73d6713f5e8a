/*
 * Keeps a single file-wide weak reference to the open gift window, which Open consults before
 * making another. The window's callback empties that reference and then reports to the caller, so
 * the reference covers the time from opening to the end of the grant.
 */
#include "presentation/home/tutorials/scripts/GiftWindow.h"

#include "core/Statics.h"
#include "domain/progress/economy/Reward.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/windows/rewards/EventRewardWindow.h"

namespace Tarvok::GUI::Tutorial {

namespace {

// The window stays alive until its grant has run, even after it left the screen.
core::Weak<Components::EventRewardWindow> s_open;
const core::ResetHook kReset([] { s_open.Reset(); });

} // namespace

bool GiftWindow::IsOpen() { return s_open.Get() != nullptr; }

Components::EventRewardWindow* GiftWindow::Current() { return s_open.Get(); }

core::Ref<Components::EventRewardWindow> GiftWindow::Open(std::vector<core::Ref<Progress::Reward>> rewards,
                                                          const std::string& messageKey,
                                                          std::function<void()> onTaken) {
    // The refusal comes before anything is built; the caller sees an empty reference and its
    // onTaken is never run.
    if (IsOpen()) return {};
    auto window = Nimbra::UI::New<Components::EventRewardWindow>(
        std::move(rewards), Nimbra::Common::Localization::GetString(messageKey),
        [onTaken = std::move(onTaken)] {
            // Cleared before onTaken runs, so a gift opened from within that callback is not
            // refused because of this one.
            s_open.Reset();
            // An empty function is accepted; the window then just closes its turn.
            if (onTaken) onTaken();
        });
    window->AppendToRoot();
    s_open = window;
    return window;
}

} // namespace Tarvok::GUI::Tutorial
