#pragma once
// The visible twin of a simulation gun: when the shot visuals report a new shot of
// this emitter, it kicks the barrel back, places the muzzle flash at the barrel and
// plays the shot sound. Emitter kinds differ only in where their barrels sit.
#include "core/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/emitters/RetallEffect.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <cstdint>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class ShotEmitterView : public ComponentView, public IRequareCashedPrefab {
public:
    static constexpr int kMuzzlePoolCount = 4;
    static constexpr int kModelPoolCount = 10;

    void Shot(uint8_t emitterBarrel, const core::Vec2& direction);
    virtual core::Vec3 GetBarrelPosition(uint8_t emitterBarrel) const {
        (void)emitterBarrel;
        return _offset;
    }
    std::vector<CachRequest> Prefabs() const override;

    const core::Ref<engine::Template>& ShotModel() const { return _shotModel; }
    void ChangeBulletPrefab(core::Ref<engine::Template> model) { _shotModel = std::move(model); }
    const core::Vec3& Offset() const { return _offset; }
    const core::Ref<engine::Template>& ShotFiringEffect() const { return _shotFiringEffect; }

    core::Vec3 _offset{0.0f};
    core::Ref<engine::Template> _shotFiringEffect;
    core::Ref<engine::Template> _shotModel;
    core::Ref<engine::AudioClip> _shotSound;
    float _valume = 1.0f;
    std::vector<core::Weak<RetallEffect>> _retallEffect;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_offset", &ShotEmitterView::_offset),
                     core::Field("_shotFiringEffect", &ShotEmitterView::_shotFiringEffect),
                     core::Field("_shotModel", &ShotEmitterView::_shotModel),
                     core::Field("_shotSound", &ShotEmitterView::_shotSound),
                     core::Field("_valume", &ShotEmitterView::_valume),
                     core::Field("_retallEffect", &ShotEmitterView::_retallEffect));

protected:
    ShotEmitterView() = default;
    ShotEmitterView(const ShotEmitterView&) = default;
};

} // namespace Tarvok::Battle::FrontEnd
