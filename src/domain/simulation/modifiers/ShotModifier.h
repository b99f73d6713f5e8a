#pragma once
// The base of the components that react to the hits of chosen emitters of their
// entity: they subscribe to the collision world's hit callbacks for each input emitter
// while active and make a follow-up from the hit. Hit triggers report what enters
// them with no shot, which only the modifiers that act on the target alone take.
#include "domain/simulation/entities/BackComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class Destroyable;
class Shot;
class ShotEmitter;

class ShotModifier : public BackComponent {
public:
    explicit ShotModifier(const Json& root);

    // The emitter of the owner entity with the part id at index of "in_puids".
    ShotEmitter* GetInputEmitter(int32_t index) const;
    const std::vector<int32_t>& InputEmitters() const { return _shotInputEmitters; }

protected:
    struct ShotParams {
        core::Vec2 Position{0.0f};
        core::Vec3 Direction{0.0f};
    };

    void CustomActivationActions() override;
    void CustomDeactivationActions() override;
    virtual ShotParams OtputShotParams(const Shot& shot) = 0;
    virtual void GenerateNewShot(Shot& shot, const ShotParams& params) = 0;
    virtual void OnHitHandler(Shot* shot, Destroyable& destr);
    // Fires the output emitter from the hit point; the offset stays until the next hit.
    void FireFrom(ShotEmitter* emitter, const ShotParams& params);

    int32_t _targetEntityID = 0;
    int32_t _targetEmitterPuid = -1;
    std::vector<int32_t> _shotInputEmitters;

private:
    std::vector<int64_t> _subscriptions;
};

} // namespace Tarvok::Battle::BackEnd
