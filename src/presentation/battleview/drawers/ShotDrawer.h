#pragma once
// Base of the components that draw the shots of the emitter beside them together: the
// shot visuals hand over each shot of that emitter as it is fired and again when it
// goes, and the drawer keeps them in firing order, each linked weakly to the one
// fired before it.
#include "core/Ref.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"
#include "presentation/battleview/shots/IShotDrawer.h"
#include "presentation/battleview/shots/ShotView.h"

#include <deque>

namespace Tarvok::Battle::FrontEnd {

class ShotDrawer : public FrontOnlyComponent, public IShotDrawer {
public:
    void AddShot(ShotView& shot) override;
    void RemoveShot(ShotView& shot) override;

    ShotEmitterView* Emitter() const { return _emitter.Get(); }
    void SetEmitter(ShotEmitterView* emitter) { _emitter = emitter; }
    ShotView* LastShot() const { return _lastShot.Get(); }
    size_t QueuedShots() const { return _shotQueue.size(); }

protected:
    ShotDrawer() = default;
    ShotDrawer(const ShotDrawer& other)
        : FrontOnlyComponent(other) {}

    void StartAction() override;
    void DisableAction() override;

    std::deque<core::Weak<ShotView>> _shotQueue;
    core::Weak<ShotView> _lastShot;

private:
    void Unregister();

    core::Weak<ShotEmitterView> _emitter;
    bool _registered = false;
};

} // namespace Tarvok::Battle::FrontEnd
