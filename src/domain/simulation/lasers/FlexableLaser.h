#pragma once
// A ribbon of up to twenty nodes laid at the muzzle one after another and carried
// ahead, so that it bends behind a plane that moves sideways; it stays on and each
// volley arms one hit on the first enemy along it, where the ribbon is cut. The two
// wave kinds wiggle the newest node, or burn a zig-zag beam for a limited time.
#include "domain/simulation/lasers/ZoneAffectedWeapon.h"

#include <array>

namespace Tarvok::Battle::BackEnd {

class FlexableLaser : public ZoneAffectedWeapon {
public:
    static constexpr int32_t SEGMENTS_COUNT = 20;
    static constexpr float SPAWN_DELAY = 0.06f;

    TARVOK_COMPONENT_TYPE(Equipment_TestLaser)
    explicit FlexableLaser(const Json& root);
    const char* ClassName() const override { return "FlexableLaser"; }

    void Update() override;
    void Valley() override;

    int32_t StartNodeIndex() const { return _startNodeIndex; }
    int32_t ActiveSegmentsCount() const { return _activeSegmentsCount; }
    float LastSegmentProgress() const { return _lastSegmentProgress; }
    // The node at position k from the newest.
    core::Vec2 Node(int32_t k) const { return _points[NodeIndex(k)]; }

protected:
    size_t NodeIndex(int32_t k) const {
        return static_cast<size_t>(((_startNodeIndex + k) % SEGMENTS_COUNT + SEGMENTS_COUNT) %
                                   SEGMENTS_COUNT);
    }
    void CheckSpawn(float dT);
    void UpdatePosition(float dT) override;
    void UpdateBounds(float dT, core::Vec2 ownerPos) override;
    void CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) override;
    Core::EventPayload SyncDataHandler() override;
    // The hit on the first enemy along the ribbon from ownerPos; true when one was met.
    bool CutAtFirstHit(core::Vec2 ownerPos, bool countHits);
    void FillPoints(core::Vec2 ownerPos, std::array<core::Vec2, 20>& points) const;
    // Damage of an armed hit; the wave adds its bonus for hits in a row.
    virtual int32_t HitDamage() const { return _damage; }
    virtual void AfterSegmentTest() {}
    virtual void AfterArmedHit() {}

    std::array<core::Vec2, 20> _points;
    int32_t _startNodeIndex = SEGMENTS_COUNT;
    Core::FlexLaserData _syncData;
    float _spawnDelay = 0.0f;
    int32_t _maxSegmentsCount = 0;
    int32_t _activeSegmentsCount = 0;
    float _pastZPosition = 0.0f;
    float _lastSegmentProgress = 0.0f;
};

class FlexibleLaserWave : public FlexableLaser {
public:
    static constexpr ComponentType kType = ComponentType::ShotEmitter_FlexibleLaserWave;
    ComponentType GetComponentType() const override { return kType; }
    explicit FlexibleLaserWave(const Json& root);
    const char* ClassName() const override { return "FlexibleLaserWave"; }
    void Update() override;

private:
    float _waveWidth = 0.0f;
    float _waveCount = 0.0f;
    float _pointsAngle = 0.0f;
    float _angleStep = 0.0f;
};

class PulseLaserWave : public FlexableLaser {
public:
    static constexpr float PULSE_SPEED = 5.0f;
    static constexpr ComponentType kType = ComponentType::ShotEmitter_PulseLaserWave;
    ComponentType GetComponentType() const override { return kType; }
    explicit PulseLaserWave(const Json& root);
    const char* ClassName() const override { return "PulseLaserWave"; }
    void Update() override;
    void Valley() override;
    uint8_t HitCounter() const { return _hitCounter; }

protected:
    void CheckHitHandler(core::Vec3 spoint, core::Vec2 ownerPos) override;
    Core::EventPayload SyncDataHandler() override;
    int32_t HitDamage() const override;
    void AfterSegmentTest() override;
    void AfterArmedHit() override;

private:
    float _waveWidth = 0.0f;
    int32_t _waveCount = 10;
    float _rayTTL = 0.0f;
    float _damMult = 0.0f;
    Core::PulseLaserWaveData _waveData;
    float _pulseAngle = 0.0f;
    core::Vec2 project{0.0f};
    float _ttl_timer = 0.0f;
    uint8_t _hitCounter = 0;
};

} // namespace Tarvok::Battle::BackEnd
