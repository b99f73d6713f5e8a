#pragma once
// What the battle's views ask of the screens above them: health bars over craft, the
// interaction ring, the warning band, the advert pause, progress events and reward
// icons. The battle environment implements it; the default does nothing, so the
// views also run in tests and tools with no screens at all.
#include "core/Math.h"
#include "core/Ref.h"

#include <functional>
#include <string_view>

namespace engine {
class SceneObject;
}
namespace Tarvok::Model {
class EntityDestroyed;
class EntityInterracted;
class Reward;
} // namespace Tarvok::Model

namespace Tarvok::Battle::FrontEnd {

// A bar or ring the screens show over an object of the scene.
class IHudMarker : public core::Object {
public:
    // Health or progress in 0..1.
    virtual void SetValue(float fraction) = 0;
    virtual void Close() = 0;
};

enum class HealthBarKind { CompactEnemy, FullEnemyLeft, FullEnemyRight, FullEnemyBottom, FullPlayer };

// The rewards a pickup can show: their icons come from the progress.
enum class RewardPickupKind { None, Resources, Crate };

class IBattleViewHost {
public:
    virtual ~IBattleViewHost() = default;
    virtual core::Ref<IHudMarker> CreateBar(HealthBarKind kind, engine::SceneObject& target) {
        (void)kind;
        (void)target;
        return nullptr;
    }
    virtual core::Ref<IHudMarker> CreateRing(engine::SceneObject& target) {
        (void)target;
        return nullptr;
    }
    virtual void ShowWarning(std::string_view textKey) { (void)textKey; }
    virtual void SuppressAdverts() {}
    // The progress events of the entities; each keeps its own type, since the
    // progress's handlers are registered by event type.
    virtual void RaiseEvent(Model::EntityDestroyed& event) { (void)event; }
    virtual void RaiseEvent(Model::EntityInterracted& event) { (void)event; }
    virtual RewardPickupKind ClassifyReward(const Model::Reward& reward) {
        (void)reward;
        return RewardPickupKind::None;
    }
    // Shows the reward's icon on the "icon" object once it is loaded (and shows the
    // object then, when reveal is set); the returned function releases the binding
    // (it may be empty).
    virtual std::function<void()> BindRewardIcon(Model::Reward& reward, engine::SceneObject& icon,
                                                 bool reveal) {
        (void)reward;
        (void)icon;
        (void)reveal;
        return {};
    }
};

} // namespace Tarvok::Battle::FrontEnd
