#pragma once
// The jet's look at each damage booster it picks up: the view counts the pickups and
// switches the listed guns to the bullet model, or the listed beam weapons to the rays,
// of the highest level reached so far.
#include "core/fields/Field.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/emitters/ShotEmitterView.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/pools/PoolInterfaces.h"
#include "presentation/battleview/rays/RayWeaponEmitterView.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

class BoosterEffectView : public ComponentView {
public:
    // The simulation sends it on every damage booster the jet picks up.
    static constexpr int kBoosterPickedEvent = Core::ComponentEvents::kBoosterPicked;
    // The booster kind these views follow: damage.
    static constexpr int kDamageBooster = 1;

    virtual int BindedBooster() const { return kDamageBooster; }
    virtual void AcceptEffect(int effectIndex) = 0;
    virtual void UpdateEffectIndex(int& effectIndex) const = 0;

    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    int Level() const { return _currentBoosterLevel; }

protected:
    BoosterEffectView() = default;
    BoosterEffectView(const BoosterEffectView& other)
        : ComponentView(other) {}

    // The position of the last entry whose level has been reached, in list order; 0 when none.
    template <class Entry>
    static void PickIndex(const std::vector<Entry>& levels, int reached, int& effectIndex) {
        effectIndex = 0;
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]._level <= reached) effectIndex = static_cast<int>(i);
    }

    int _currentBoosterLevel = 0;
};

struct BulletEffectLevel {
    int _level = 0;
    core::Ref<engine::Template> _bulletPrefab;

    static constexpr auto kFields =
        core::Fields(core::Field("_level", &BulletEffectLevel::_level),
                     core::Field("_bulletPrefab", &BulletEffectLevel::_bulletPrefab));

    int Level() const { return _level; }
    const core::Ref<engine::Template>& BulletPrefab() const { return _bulletPrefab; }
};

class BoosterEffect_ChangeBullet : public ViewOf<BoosterEffect_ChangeBullet, BoosterEffectView>,
                                   public IRequareCashedPrefab {
public:
    static constexpr int kComponentType = 705;

    std::vector<BulletEffectLevel> _effectLevels;
    std::vector<core::Weak<ShotEmitterView>> _bulletsEmitters;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_effectLevels", &BoosterEffect_ChangeBullet::_effectLevels),
        core::Field("_bulletsEmitters", &BoosterEffect_ChangeBullet::_bulletsEmitters));

    void AcceptEffect(int effectIndex) override;
    void UpdateEffectIndex(int& effectIndex) const override {
        PickIndex(_effectLevels, _currentBoosterLevel, effectIndex);
    }
    std::vector<CachRequest> Prefabs() const override;
};

class BoosterEffect_ChangeRay : public ViewOf<BoosterEffect_ChangeRay, BoosterEffectView>,
                                public IRequareCashedPrefab {
public:
    static constexpr int kComponentType = 705;

    std::vector<RayEffectLevel> _effectLevels;
    std::vector<core::Weak<RayWeaponEmitterView>> _rayEmitters;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_effectLevels", &BoosterEffect_ChangeRay::_effectLevels),
        core::Field("_rayEmitters", &BoosterEffect_ChangeRay::_rayEmitters));

    void AcceptEffect(int effectIndex) override;
    void UpdateEffectIndex(int& effectIndex) const override {
        PickIndex(_effectLevels, _currentBoosterLevel, effectIndex);
    }
    std::vector<CachRequest> Prefabs() const override;
};

} // namespace Tarvok::Battle::FrontEnd
