/*
 * Declares commands that keep working state between calls. The position change stays subscribed to
 * level updates while it runs, so its timer, start position and subscription belong together and
 * are set up by Execute. Targets are raw pointers found at link time and not owned here.
 */
#pragma once
// Commands that move an object over time, stop the motion on an object and blow a
// volume explosion that hits every enemy inside it.
#include "core/Math.h"
#include "core/Signal.h"
#include "domain/simulation/commands/Command.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/core/Spline.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackendObject;
class DestroyableEnemy;
class LevelBackend;

// Moves one object from its position at execution to a set local position, with a curve shaping
// the progress.
class EffectChangeLocalPosition : public Command {
public:
    explicit EffectChangeLocalPosition(const core::Json& map);
    BehaviourID Id() const override { return BehaviourID::effect_changeLocalPosition; }
    void ProccessLinks(EntityBack& ownerEntity) override;
    void Execute(BackComponent& sender) override;

private:
    void Step();
    core::Vec3 _newPosition{0.0f};
    float _changeTime = 0.0f;
    Core::Spline _changeCurve;
    BackendObject* _targetObject = nullptr;
    int32_t targetPUID = 0;
    // True while Step is subscribed; it guards against a second subscription.
    bool _active = false;
    float _timer = 0.0f;
    core::Vec3 _startPos{0.0f};
    // Set by Execute before the first Step, which reads the frame time from it.
    LevelBackend* _level = nullptr;
    core::Token _subscription;
    // Passed along with the callback, which captures this command, so that the connection ends
    // when the command is destroyed.
    core::LifeAnchor anchor_;
};

class EffectStopMotion : public Command {
public:
    explicit EffectStopMotion(const core::Json& map);
    BehaviourID Id() const override { return BehaviourID::effect_stopMotion; }
    void ProccessLinks(EntityBack& ownerEntity) override;
    void Execute(BackComponent& sender) override;

private:
    int32_t targetPUID = 0;
    BackendObject* _targetObject = nullptr;
};

class EffectVolumeExplosion : public Command {
public:
    explicit EffectVolumeExplosion(const core::Json& map);
    BehaviourID Id() const override { return BehaviourID::effect_volumeExplosion; }
    void Execute(BackComponent& sender) override;

private:
    float _explRaidus = 0.0f;
    float _explDamage = 0.0f;
    Core::ShotPos _syncData;
    // A member so that its storage is reused from one explosion to the next.
    std::vector<DestroyableEnemy*> _affectedEnemies;
};

} // namespace Tarvok::Battle::BackEnd
