#pragma once
// The shot controllers: bullets fly along their heading, guided shots also keep a
// target, explosions stay where they are until their lifetime ends.
#include "apart/netcore/world/ShotObject.h"

namespace Tarvok::Core::Battle {

class IServerShots {
public:
    virtual ~IServerShots() = default;
    virtual void DeactivateShot(SimpleShotObject& shot) = 0;
    virtual std::shared_ptr<ABaseGameObject> FindTargetFor(ABaseGameObject& point, uint8_t category) = 0;
    virtual void ReportMoved(ABaseGameObject& shot) = 0;
};

class IBaseShotController {
public:
    virtual ~IBaseShotController() = default;
    virtual void UpdateShot(SimpleShotObject& shot, float dt) = 0;
    void ShotManager(IServerShots* manager) { shotManager = manager; }

protected:
    IServerShots* shotManager = nullptr;
};

class BulletShotController : public IBaseShotController {
public:
    void UpdateShot(SimpleShotObject& shot, float dt) override;
};

class GuidedShotController : public IBaseShotController {
public:
    void UpdateShot(SimpleShotObject& shot, float dt) override;
};

class ExplosionShotController : public IBaseShotController {
public:
    void UpdateShot(SimpleShotObject& shot, float dt) override;
};

} // namespace Tarvok::Core::Battle
