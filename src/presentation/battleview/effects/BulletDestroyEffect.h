/*
 * Holds the settings for an object spawned when a shot ends, and announces its prefab through the
 * pool interface so that instances can be requested beforehand.
 */
#pragma once
// On a shot model: spawns a pooled object where the shot disappears.
#include "core/Math.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

namespace Tarvok::Battle::FrontEnd {

class BulletDestroyEffect : public engine::ComponentOf<BulletDestroyEffect>, public IRequareCashedPrefab {
public:
    static constexpr int kPoolCount = 10;

    void ObjectDestroyed();
    // Pairs the prefab with kPoolCount in a single request; the request is returned even when no
    // prefab is set.
    std::vector<CachRequest> Prefabs() const override { return {{_spawnPrefab, kPoolCount}}; }

    core::Ref<engine::Template> _spawnPrefab;
    core::Vec3 _offset{0.0f};
    bool _sincronizeRotation = true;
    // Each string must match the key used in the content for that member.
    static constexpr auto kFields =
        core::Fields(core::Field("_spawnPrefab", &BulletDestroyEffect::_spawnPrefab),
                     core::Field("_offset", &BulletDestroyEffect::_offset),
                     core::Field("_sincronizeRotation", &BulletDestroyEffect::_sincronizeRotation));
};

} // namespace Tarvok::Battle::FrontEnd
