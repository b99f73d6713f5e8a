#pragma once
// Objects driven by their height: the curve-scaled object grows and shrinks with
// its height and switches off where the curve falls to zero.
#include "core/Ref.h"
#include "core/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class _AxisYControlled : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void Cansel() = 0;
    virtual void CkeckLevel() = 0;

protected:
    _AxisYControlled() = default;
    _AxisYControlled(const _AxisYControlled& other)
        : engine::Component(other) {}

    void Start() override { Init(); }
    void Update() override { CkeckLevel(); }
};

class ScaleAndEnableByY : public engine::ComponentOf<ScaleAndEnableByY, _AxisYControlled> {
public:
    core::AnimationCurve _scaleCurve;
    core::Weak<engine::SceneObject> target;

    ScaleAndEnableByY() = default;
    ScaleAndEnableByY(const ScaleAndEnableByY& other)
        : ComponentOf(other)
        , _scaleCurve(other._scaleCurve)
        , target(other.target) {}

    void Init() override;
    void Cansel() override;
    void CkeckLevel() override;

private:
    bool _enabled = false;
    core::Weak<engine::SceneObject> _transform;
};

} // namespace Tarvok::Battle::FrontEnd
