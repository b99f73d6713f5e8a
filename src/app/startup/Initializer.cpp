/*
 * Reports finished start-up steps to the environment that owns them, either at once or through the
 * queue that runs before an update. A NextFrameInitializer also waits in that queue for a new
 * frame before it does its work.
 */
#include "app/startup/Initializer.h"

#include "app/startup/StartupEnvironment.h"
#include "core/Deferred.h"
#include "framework/FApplication.h"

namespace app {

// The owner's check runs inside this call, before Complite returns to the step.
void SyncIniter::Complite() {
    if (StartupEnvironment* owner = Owner.Get()) owner->CheckNextInitializer();
}

void AsyncIniter::Complite() {
    Nimbra::FApplication::BeforeUpdate().Add(
        [owner = Owner] {
            // The handle is captured by value, so the queued call does not touch the step, and it
            // does nothing if the owner is gone.
            if (StartupEnvironment* env = owner.Get()) env->CheckNextInitializer();
        },
        "AsyncIniter.CheckNextInitializer");
}

void NextFrameInitializer::Start() {
    startedFrame_ = Frame();
    Queue();
}

void NextFrameInitializer::Queue() {
    // Until the frame count moves on the routine puts itself back, for the next run of
    // the queue; the start frame is presented meanwhile.
    Nimbra::FApplication::BeforeUpdate().Add(core::Keep(this,
                                                        [](NextFrameInitializer& self) {
                                                            StartupEnvironment* owner = self.Owner.Get();
                                                            if (!owner) return;
                                                            // Started in frame 7, it requeues while the count is
                                                            // 7 and goes on at 8. Without a frameCount_ it does
                                                            // not wait.
                                                            if (self.frameCount_ &&
                                                                self.Frame() == self.startedFrame_)
                                                                return self.Queue();
                                                            try {
                                                                self.procedure_(*owner);
                                                            } catch (const std::exception& e) {
                                                                // A failed step is reported instead of completed, so
                                                                // it does not ask for the next one.
                                                                owner->StepFailed(self, e);
                                                                return;
                                                            }
                                                            self.Complite();
                                                        }),
                                             name_);
}

} // namespace app
