/*
 * Declares emitters that differ in how one Shot call becomes projectiles or a timed trigger.
 * MultyBarrelShotEmitter holds the barrel list and the choice of volley, and its two derived
 * classes only decide how the barrels are laid out. The list has to be filled before Shot can fire
 * anything. The other emitters keep no barrels and do all their work in their own Shot.
 */
#pragma once
// The emitter patterns beyond a single muzzle: a Gatling spread, a shotgun volley,
// fans and grids of barrels, and a hit trigger switched on in place of shots.
#include "domain/simulation/core/FastRandom.h"
#include "domain/simulation/shots/ShotEmitter.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class HitTrigger;

class PlayerGathlingShotEmitter : public SingleDirectionShotEmitter {
public:
    static constexpr ComponentType kType = ComponentType::ShotEmitter_Gathling;
    ComponentType GetComponentType() const override { return kType; }
    explicit PlayerGathlingShotEmitter(const Json& root);
    const char* ClassName() const override { return "PlayerGathlingShotEmitter"; }
    // Overriding one Shot hides the base class's other overloads of that name, so the using line
    // makes them callable again; the emitters below do the same.
    void Shot() override;
    using SingleDirectionShotEmitter::Shot;

private:
    float _distortion = 0.0f;
    float _rateBoost = 0.0f;
};

class ShotgunShotEmitter : public ShotEmitter {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_Shotgun)
    explicit ShotgunShotEmitter(const Json& root);
    const char* ClassName() const override { return "ShotgunShotEmitter"; }
    void Shot() override;
    using ShotEmitter::Shot;

private:
    float _shotDispersionAngle = 0.0f;
    // Largest share of the speed a pellet can lose: 0.3 takes off up to 30 percent.
    float _shotDispersionSpeed = 0.0f;
    int32_t _shotCount = 0;
};

// One firing point. Position and Direction are in the owner's local space; FireBarrel converts
// them at each shot, so the barrels follow the owner.
struct Barrel {
    uint8_t Id = 0;
    core::Vec3 Position{0.0f};
    core::Vec3 Direction{0.0f, 0.0f, 1.0f};
};

// The numbers are the values read from the "volley" field, so changing them would change the
// meaning of existing data.
enum class ShotEmitVolley : int32_t { AllInTime = 1, Random = 2, PingPong = 3, Sequental = 4 };

class MultyBarrelShotEmitter : public ShotEmitter {
public:
    explicit MultyBarrelShotEmitter(const Json& root);
    void Shot() override;
    using ShotEmitter::Shot;
    const std::vector<Barrel>& Barrels() const { return _emitPoints; }

protected:
    void FireBarrel(const Barrel& barrel);

    // Half-width of the random sideways offset in FireBarrel. It stays 0, meaning no offset,
    // unless a derived class loads it as LinearArrayShotEmitter does.
    float _distortion = 0.0f;
    int32_t _shotVolleyType = 1;
    // Picks the barrel for a random volley; the sideways offset uses the level's generator
    // instead.
    Core::FastRandom _randomizer;
    std::vector<Barrel> _emitPoints;
    // Grows with each sequential shot and is reduced by the barrel count only when used.
    int32_t valleyIndex = 0;
};

class LinearArrayShotEmitter : public MultyBarrelShotEmitter {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_LinearArray)
    explicit LinearArrayShotEmitter(const Json& root);
    const char* ClassName() const override { return "LinearArrayShotEmitter"; }
};

class SprayShotEmitter : public MultyBarrelShotEmitter {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_Spray)
    explicit SprayShotEmitter(const Json& root);
    const char* ClassName() const override { return "SprayShotEmitter"; }
    void Shot(core::Vec3 dir) override;
    using MultyBarrelShotEmitter::Shot;
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

protected:
    // Builds the fan here and not in the constructor, since it asks the owner for its up axis.
    void CustomStartAction() override;

private:
    float _ark = 0.0f;
    uint32_t _shotsNumber = 0;
    float _radius = 0.0f;
    core::Vec3 _startVector{0.0f, 0.0f, 1.0f};
};

class TriggerShotEmitter : public ShotEmitter {
public:
    TARVOK_COMPONENT_TYPE(ShotEmitter_Trigger)
    explicit TriggerShotEmitter(const Json& root);
    const char* ClassName() const override { return "TriggerShotEmitter"; }
    void Shot() override;
    using ShotEmitter::Shot;
    void Update() override;

private:
    // Not owned: found by id on the owner entity at the first shot and then kept.
    HitTrigger* _shotTrigger = nullptr;
    float _shotDuration = 0.0f;
    // Time since the last Shot, counted only while _isShotActive is true.
    float _shotLife = 0.0f;
    bool _isShotActive = false;
    int32_t objId = 0;
};

} // namespace Tarvok::Battle::BackEnd
