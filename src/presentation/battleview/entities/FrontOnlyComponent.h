#pragma once
// The base of scene components that live only in the view, with no simulation twin.
// Its start action runs on its first start and again on every re-enable after a
// disable, so a paused component picks up cleanly when the pause ends.
#include "engine/scene/Component.h"
#include "presentation/battleview/pause/IPausable.h"

namespace Tarvok::Battle::FrontEnd {

class FrontOnlyComponent : public engine::Component, public IPausable {
public:
    void PauseResumeAction(bool pause) override { SetEnabled(!pause); }
    bool Activated() const { return _activated; }

protected:
    FrontOnlyComponent() = default;
    FrontOnlyComponent(const FrontOnlyComponent& other)
        : engine::Component(other) {}

    virtual void StartAction() {}
    virtual void DisableAction() {}
    virtual void UpdateAction() {}

    void Start() override { RunStart(); }
    void OnEnable() override {
        if (HasStarted()) RunStart();
    }
    void OnDisable() override {
        DisableAction();
        _activated = false;
    }
    void Update() override { UpdateAction(); }

private:
    void RunStart() {
        if (_activated) return;
        StartAction();
        _activated = true;
    }

    bool _activated = false;
};

} // namespace Tarvok::Battle::FrontEnd
