/*
 * Holds the life of a tutorial: showing steps, stepping back when a target is lost, and completing
 * or being disposed of. ShowDialog records the current and previous steps, TargetLost uses them to
 * go back, and ClearHighlighter forgets both. The completed flag guards Complite, TargetLost and
 * Dispose, so ending the script early or twice does not repeat the clean-up.
 */
#include "presentation/home/tutorials/scripts/TutorialScript.h"

#include "core/Deferred.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/statistic/MetricsController.h"
#include "presentation/home/tutorials/highlight/TutorialDialog.h"

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;

TutorialScript::TutorialScript(TutorialManager& tutorialManager, std::string id)
    : manager_(tutorialManager)
    , Id_(std::move(id)) {}

TutorialScript::~TutorialScript() = default;

void TutorialScript::SetHighlighter(core::Ref<ElementHighliter> hint) {
    // Setting the same hint again must not remove it from the screen, hence the comparison.
    if (hint_ && hint_ != hint) hint_->Remove();
    hint_ = std::move(hint);
}

void TutorialScript::ClearHighlighter() {
    if (hint_) hint_->Remove();
    hint_.Reset();
    current_ = {};
    previous_ = {};
}

void TutorialScript::ShowDialog(UI::Element& target, const std::string& messageID, float dialogPosition) {
    // Showing the same target again keeps the earlier step: after A, B and B again, the previous
    // step is still A, not B.
    if (current_.target.Get() != &target) previous_ = current_;
    current_ = {core::Weak<UI::Element>(&target), messageID, dialogPosition};
    core::Ref<TutorialDialog> dialog = UI::New<TutorialDialog>(&target, messageID, dialogPosition);
    dialog->SetOverlayType(HighlighterOverlay::visible);
    dialog->OnTargetLost.Connect(core::Weakly(this, [](TutorialScript& self) { self.TargetLost(); }), this);
    SetHighlighter(dialog);
}

void TutorialScript::TargetLost() {
    if (hint_) hint_->Remove();
    hint_.Reset();
    // Copied to a local because ShowDialog takes the message by reference and overwrites both
    // members. With these cleared first, only one step back is possible: after A then B, losing B
    // shows A, and losing A then shows nothing.
    Step back = previous_;
    current_ = {};
    previous_ = {};
    if (complited_) return;
    if (UI::Element* target = back.target.Get(); target && !target->IsRemoved())
        ShowDialog(*target, back.messageID, back.position);
}

void TutorialScript::Complite() {
    if (complited_) return;
    // Set before anything else, so that a call to Complite from the steps below returns at once.
    complited_ = true;
    ClearHighlighter();
    UnbindEvents();
    Progress::GameProgress* state = GameState();
    if (state) state->MarkAsDirty();
    std::vector<Nimbra::Statistic::CustomEventParam> params;
    if (state) params = state->CommonEventParams();
    params.emplace_back("script", Id_);
    Nimbra::Statistic::MetricsController::LogCustomEvent(kCompletedEvent, std::move(params));
    ReleaseUsings();
    CompliteAction();
}

void TutorialScript::ReleaseUsings() {
    // Moved out first: a release may reach back into this script.
    std::vector<std::function<void()>> usings = std::move(_usings);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    _usings.clear();
    for (auto& release : usings)
        release();
}

void TutorialScript::Dispose() {
    // A completed script has already unbound its events and released its bindings in Complite.
    if (!complited_) {
        UnbindEvents();
        ReleaseUsings();
    }
    if (hint_) hint_->Remove();
    hint_.Reset();
}

} // namespace Tarvok::GUI::Tutorial
