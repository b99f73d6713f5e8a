#pragma once
// The look of one kind of shot, on its template: it grows the shot in, shows the hit
// and release effects, and on release lets chosen parts linger one after another
// before the shot returns to its pool.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/effects/BulletDestroyEffect.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <deque>
#include <vector>

namespace engine {
class SceneObject;
class TrailRenderer;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// A part that stays visible for a while after its shot was released.
struct ResidualObjects {
    core::Weak<engine::SceneObject> _target;
    float _delay = 0.0f;
    static constexpr auto kFields = core::Fields(core::Field("_target", &ResidualObjects::_target),
                                                 core::Field("_delay", &ResidualObjects::_delay));
};

enum class ShotState { Idle = 0, Releasing = 1 };

class ShotDescripter : public engine::ComponentOf<ShotDescripter>,
                       public IInstanceInitializer,
                       public IRequareCashedPrefab {
public:
    static constexpr float kHiddenScale = 0.001f;
    static constexpr int kEffectPoolCount = 10;

    void FirstStart() override;
    void Restore() override;
    void OnActive() override;
    void OnHit();
    void Release();
    // The bullet destroy effect beside this descriptor, looked up once: a shot's
    // components never change, and thousands of shots end each second.
    BulletDestroyEffect* ShotDestroyEffect();
    std::vector<CachRequest> Prefabs() const override;
    ShotState State() const { return _currentState; }

    core::Ref<engine::Template> _hitEffect;
    core::Ref<engine::Template> _destroyEffect;
    core::Ref<engine::Template> _silentDestroyEffect;
    bool _destroyEffectOnHitOnly = true;
    float _startFadeTime = 0.1f;
    std::vector<ResidualObjects> _customReleaseQueue;

    static constexpr auto kFields =
        core::Fields(core::Field("_hitEffect", &ShotDescripter::_hitEffect),
                     core::Field("_destroyEffect", &ShotDescripter::_destroyEffect),
                     core::Field("_silentDestroyEffect", &ShotDescripter::_silentDestroyEffect),
                     core::Field("_destroyEffectOnHitOnly", &ShotDescripter::_destroyEffectOnHitOnly),
                     core::Field("_startFadeTime", &ShotDescripter::_startFadeTime),
                     core::Field("_customReleaseQueue", &ShotDescripter::_customReleaseQueue));

protected:
    void Start() override;
    void Update() override;

private:
    // A copy (an instance of the template) looks its own effect up again.
    struct EffectLookup {
        core::Weak<BulletDestroyEffect> effect;
        bool found = false;
        EffectLookup() = default;
        EffectLookup(const EffectLookup&) {}
        EffectLookup& operator=(const EffectLookup&) {
            effect = nullptr;
            found = false;
            return *this;
        }
    };
    EffectLookup _shotDestroyEffect;

    void GrowIn();
    void ReleaseStep(float deltaSeconds);
    void SpawnEffect(const core::Ref<engine::Template>& prefab) const;
    void StopTrails();

    float _startFadeTimeInv = 10.0f;
    bool _placed = false;
    std::deque<ResidualObjects> _disablingQueue;
    ShotState _currentState = ShotState::Idle;
    float _stateTime = 0.0f;
    bool _faded = false;
    std::vector<core::Weak<engine::TrailRenderer>> trail;
};

} // namespace Tarvok::Battle::FrontEnd
