#pragma once
// The clouds the battle opens through: once the level starts running, each layer
// flies off along its own velocity, and after a second and a half the clouds are gone.
#include "presentation/battleview/map/LevelmapObject.h"

#include "core/Math.h"
#include "domain/simulation/core/LevelState.h"
#include "framework/observables/ObservableValueChanged.h"

#include <vector>

namespace engine {
class Material;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// Scrolls a cloud layer's texture.
class StartCloudTextureAnimator : public engine::ComponentOf<StartCloudTextureAnimator> {
public:
    float _scrollingSpeed = 0.0f;

    StartCloudTextureAnimator() = default;
    StartCloudTextureAnimator(const StartCloudTextureAnimator& other)
        : ComponentOf(other)
        , _scrollingSpeed(other._scrollingSpeed) {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Material* _material = nullptr;
    float _offset = 0.0f;
};

struct LayerData {
    core::Weak<StartCloudTextureAnimator> _layer;
    core::Vec3 _moveOutVelocity{0.0f};

    StartCloudTextureAnimator* Layer() const { return _layer.Get(); }
    const core::Vec3& MoveoutVelocity() const { return _moveOutVelocity; }
};

class StartClouds : public engine::ComponentOf<StartClouds, LevelmapObject> {
public:
    static constexpr float kFlightSeconds = 1.5f;

    std::vector<LayerData> _layersData;

    StartClouds() = default;
    StartClouds(const StartClouds& other)
        : ComponentOf(other)
        , _layersData(other._layersData) {}

    void LevelStarted(LevelFrontEnd& levelFront) override;
    bool Started() const { return _started; }

protected:
    void UpdateAction() override;
    void OnDestroy() override { Unbind(); }

private:
    void LevesStateChanged(Nimbra::Common::ObservableValueChanged<Core::LevelState>& e);
    void Unbind();

    bool _started = false;
    bool _bound = false;
    float _time = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
