#pragma once
// The ring that fills while the player holds an interaction with an object of the
// battle: red when it starts, yellow at half, green when full.
#include "ui/drawables/Arc.h"

namespace engine {
class SceneObject;
}

namespace Tarvok::Emvironments::Battle {

class InterractableProgress : public Nimbra::UI::Chain<InterractableProgress, Nimbra::UI::Arc> {
public:
    static constexpr float kFullCircle = 6.2831f;

    explicit InterractableProgress(engine::SceneObject& target);
    void SetProgress(float progress);
    void Update(float deltaSeconds) override;
    Nimbra::UI::Arc& progressArc() const { return *_progressArc; }

protected:
    void SetUp() override;

private:
    core::Weak<engine::SceneObject> _targetTransform;
    core::Ref<Nimbra::UI::Arc> _progressArc;
};

} // namespace Tarvok::Emvironments::Battle
