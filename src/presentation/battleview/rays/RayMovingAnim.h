#pragma once
// Slides a ray's texture along the line at a random speed from a random start,
// so neighbouring rays do not shimmer in step.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class RayMovingAnim : public engine::ComponentOf<RayMovingAnim> {
public:
    float _minStart = 0.0f;
    float _maxStart = 1.0f;
    float _minSpeed = 0.5f;
    float _maxSpeed = 1.0f;

    static constexpr auto kFields = core::Fields(core::Field("_minStart", &RayMovingAnim::_minStart),
                                                 core::Field("_maxStart", &RayMovingAnim::_maxStart),
                                                 core::Field("_minSpeed", &RayMovingAnim::_minSpeed),
                                                 core::Field("_maxSpeed", &RayMovingAnim::_maxSpeed));

    RayMovingAnim() = default;
    RayMovingAnim(const RayMovingAnim& other)
        : ComponentOf(other)
        , _minStart(other._minStart)
        , _maxStart(other._maxStart)
        , _minSpeed(other._minSpeed)
        , _maxSpeed(other._maxSpeed) {}

    float Offset() const { return _xOffSet; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Material* _rayMaterial = nullptr;
    float _xOffSet = 0.0f;
    float _movingSpeed = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
