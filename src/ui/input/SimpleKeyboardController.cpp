/*
 * Polls the source on each updater tick, raises onInputChanged when the text differs and acts on a
 * status only when it changes. Done and cancelled both end in Remove, which stops the updater and
 * drops the subscribers.
 */
#include "ui/input/SimpleKeyboardController.h"

#include "core/Deferred.h"
#include "framework/IUpdatableObject.h"

namespace Nimbra::UI {

SimpleKeyboardController::SimpleKeyboardController(std::string defaultValue, Source source)
    : source_(std::move(source))
    , oldText_(std::move(defaultValue)) {}

SimpleKeyboardController::~SimpleKeyboardController() {
    if (updater) updater->Disable();
}

void SimpleKeyboardController::SetUp() {
    // No duration: it runs until the controller removes it.
    updater = core::Make<UpdatableObject>(
        core::Weakly(this, [](SimpleKeyboardController& self, float dT) { self.Update(dT); }), 0.0f);
    updater->Enable();
}

void SimpleKeyboardController::Update(float) {
    if (removed_ || !source_) return;
    const Reading r = source_();
    // The text is compared every frame: typing changes it without changing the status.
    if (r.text != oldText_) {
        oldText_ = r.text;
        onInputChanged.Raise(oldText_);
    }
    const int status = static_cast<int>(r.status);
    if (status == currentStatus_) return;
    currentStatus_ = status;
    if (r.status == KeyboardStatus::done) {
        // With new text and done in one reading, onInputChanged has already been raised; onEnter
        // follows, then onClosed from Remove.
        onEnter.Raise(r.text);
        Remove();
    } else if (r.status == KeyboardStatus::cancelled) {
        onCanceled.Raise();
        Remove();
    }
}

void SimpleKeyboardController::Remove() {
    if (removed_) return;
    // Set before onClosed is raised, so a handler that calls Remove again returns at once.
    removed_ = true;
    if (updater) updater->Disable();
    onClosed.Raise();
    onInputChanged.Clear();
    onEnter.Clear();
    onCanceled.Clear();
    onClosed.Clear();
}

} // namespace Nimbra::UI
