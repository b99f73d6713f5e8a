#pragma once
// Base of the reactions a level designer hangs on an entity's part and the
// simulation triggers: each plain event of the part's effect component plays the
// reaction; the concrete views decide what playing and stopping mean.
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/pause/IPausable.h"

namespace Tarvok::Battle::FrontEnd {

class ServerControlledEffect : public ComponentView, public IPausable {
public:
    // Behaviour_Effect; the concrete views share it.
    static constexpr int kComponentType = 302;

    void SimpleAction() override {
        ComponentView::SimpleAction();
        PlayEffect();
    }
    void PauseResumeAction(bool pause) override { (void)pause; }
    virtual void PlayEffect() = 0;
    virtual void StopEffect() = 0;
    virtual void StartEffect() {}

protected:
    ServerControlledEffect() = default;
    ServerControlledEffect(const ServerControlledEffect& other)
        : ComponentView(other) {}
};

} // namespace Tarvok::Battle::FrontEnd
