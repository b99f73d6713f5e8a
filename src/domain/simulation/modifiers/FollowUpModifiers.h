#pragma once
// Modifiers whose follow-up is a new shot from the hit point: a ricochet in a random
// direction within a half turn of forward, and a spray of warheads along the hit
// shot's course. The explosive modifier keeps its keys but has no effect in play.
#include "domain/simulation/core/Spline.h"
#include "domain/simulation/modifiers/ShotModifier.h"

namespace Tarvok::Battle::BackEnd {

class SprayShotEmitter;

class RicochetShotModifier : public ShotModifier {
public:
    TARVOK_COMPONENT_TYPE(Modifier_RicochetShot)
    using ShotModifier::ShotModifier;
    const char* ClassName() const override { return "RicochetShotModifier"; }

protected:
    void CustomActivationActions() override;
    ShotParams OtputShotParams(const Shot& shot) override;
    void GenerateNewShot(Shot& shot, const ShotParams& params) override;

private:
    ShotEmitter* _emitter = nullptr;
};

class MIRVShotModifier : public ShotModifier {
public:
    TARVOK_COMPONENT_TYPE(Modifier_MIRVShot)
    using ShotModifier::ShotModifier;
    const char* ClassName() const override { return "MIRVShotModifier"; }

protected:
    void CustomActivationActions() override;
    ShotParams OtputShotParams(const Shot& shot) override;
    void GenerateNewShot(Shot& shot, const ShotParams& params) override;

private:
    SprayShotEmitter* _emitter = nullptr;
};

class ExplosiveShotModifier : public ShotModifier {
public:
    TARVOK_COMPONENT_TYPE(Modifier_ExplosiveShot)
    explicit ExplosiveShotModifier(const Json& root);
    const char* ClassName() const override { return "ExplosiveShotModifier"; }

protected:
    void CustomActivationActions() override;
    ShotParams OtputShotParams(const Shot&) override { return {}; }
    void GenerateNewShot(Shot&, const ShotParams&) override {}
    void OnHitHandler(Shot*, Destroyable&) override {}

private:
    ShotEmitter* _emitter = nullptr;
    Core::Spline _explChance;
    float _maxDistance = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
