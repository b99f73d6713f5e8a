#pragma once
// Effects that spawn a pooled object: one random template at the effect's offset on
// each hit or on destruction, lit like the entity that spawned it, optionally kept
// under the effect's parent and turned like the effect. The bullet destroy effect
// does the same on a shot model when its shot disappears.
#include "core/fields/Field.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/effects/Effect.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

class EntityView;

#define TARVOK_SPAWN_FIELDS(Class)                                                                           \
    core::Field("_spawnPrefab", &Class::_spawnPrefab), core::Field("_offset", &Class::_offset),              \
        core::Field("_sincronizeRotation", &Class::_sincronizeRotation),                                     \
        core::Field("_isParented", &Class::_isParented)

// What the two spawn effects share.
class SpawnObjectSettings {
public:
    std::vector<core::Ref<engine::Template>> _spawnPrefab;
    core::Vec3 _offset{0.0f};
    bool _sincronizeRotation = true;
    bool _isParented = false;

protected:
    // The spawned object, or null without templates or pools.
    engine::SceneObject* SpawnAt(engine::SceneObject& effect, EntityView* lightingOwner) const;
    std::vector<CachRequest> Requests() const;
};

class HitEffect_SpawnObject : public engine::ComponentOf<HitEffect_SpawnObject, HitEffect>,
                              public SpawnObjectSettings,
                              public IRequareCashedPrefab {
public:
    void ObjectHitted(DestroyableView& view, const core::Vec3& hitPoint) override;
    std::vector<CachRequest> Prefabs() const override { return Requests(); }
    static constexpr auto kFields = core::Fields(TARVOK_SPAWN_FIELDS(HitEffect_SpawnObject));
};

class DestroyEffect_SpawnObject : public engine::ComponentOf<DestroyEffect_SpawnObject, DestroyEffect>,
                                  public SpawnObjectSettings,
                                  public IRequareCashedPrefab {
public:
    void ObjectDestroyed(DestroyableView& view) override;
    std::vector<CachRequest> Prefabs() const override { return Requests(); }
    static constexpr auto kFields = core::Fields(TARVOK_SPAWN_FIELDS(DestroyEffect_SpawnObject));
};

#undef TARVOK_SPAWN_FIELDS

} // namespace Tarvok::Battle::FrontEnd
