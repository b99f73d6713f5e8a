#pragma once
// Turns a set of objects to the mean of their owner's recent forward directions,
// so parts such as banners and antennas lag behind a turn and swing back.
#include "core/Math.h"
#include "core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class InertialRatorion : public engine::ComponentOf<InertialRatorion> {
public:
    static constexpr int HYSTORY_LENGTH = 30;
    static constexpr float HYSTORY_INTERVAL = 0.2f;
    static constexpr float ACCUM_MULTYPLER = 1.0f / 30.0f;

    std::vector<core::Weak<engine::SceneObject>> _controlledTransform;

    InertialRatorion() = default;
    InertialRatorion(const InertialRatorion& other)
        : ComponentOf(other)
        , _controlledTransform(other._controlledTransform) {}

    // The mean direction the controlled objects look along.
    core::Vec3 MeanDirection() const;

protected:
    void Start() override;
    void Update() override;

private:
    std::array<core::Vec3, HYSTORY_LENGTH> _history{};
    engine::SceneObject* _transform = nullptr;
    // Time since the last sample; a sample is taken once it reaches the interval.
    float _delay = 0.0f;
    int _pointer = 0;
};

} // namespace Tarvok::Battle::FrontEnd
