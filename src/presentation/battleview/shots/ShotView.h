#pragma once
// One shot as the player sees it: a pooled instance of its emitter's shot model that
// follows the simulation's positions, turns along its motion, and plays its release
// when the simulation deletes the shot. Drawers link shots into chains through
// PrevShot, held weakly since a chain reaches back into shots long gone.
#include "core/Math.h"
#include "core/Ref.h"

#include <cstddef>
#include <cstdint>

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace Tarvok::Battle::Core {
struct ShotUpdated;
}

namespace Tarvok::Battle::FrontEnd {

class InstanceManager;
class ShotDescripter;
class ShotEmitterView;

class ShotView : public core::Object {
public:
    // Below this squared length of the direction an update is not a move: the
    // direction is zero for a shot that stayed put and of unit length otherwise.
    static constexpr float kStandingDirectionSquared = 0.01f;

    ShotView(uint16_t id, const core::Ref<engine::Template>& model, InstanceManager& pools);

    // Freed shot views are kept for the next ones: a battle makes and drops thousands
    // a second.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);

    void SetSpawnData(const core::Vec2& position, const core::Vec2& direction);
    void Synchronize(const Core::ShotUpdated& update);
    void Hit();

    uint16_t Id() const { return _id; }
    // Remove() acts once: it plays the release and frees the model.
    bool Removed() const { return IsRemoved(); }
    engine::SceneObject* ModelTransform() const;
    ShotEmitterView* Emitter() const;
    void SetEmitter(ShotEmitterView* emitter);
    ShotView* PrevShot() const { return _prevShot.Get(); }
    void SetPrevShot(ShotView* shot) { _prevShot = shot; }
    const core::Vec3& Position() const { return _position; }
    const core::Vec3& Direction() const { return _direction; }

protected:
    void OnRemove() override;

private:
    uint16_t _id;
    core::Weak<ShotView> _prevShot;
    core::Weak<ShotEmitterView> _emitter;
    core::Weak<engine::SceneObject> _modelGO;
    core::Weak<ShotDescripter> _descripter;
    core::Vec3 _position{0.0f};
    core::Vec3 _direction{0.0f};
};

} // namespace Tarvok::Battle::FrontEnd
