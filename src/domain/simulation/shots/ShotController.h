/*
 * Splits firing into a trigger and a volley. Valley is the trigger, reached from the weapon
 * interface or from the component's action, and Shot is the volley that walks the emitters. The
 * interval controller adds a timer to this, started with the start delay and run down by Update.
 */
#pragma once
// Fire controllers decide when the emitters of their entity fire: at an interval,
// all at once or one after the other. The player's weapon drives them through the
// weapon-controller interface.
#include "domain/simulation/entities/BackComponent.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class ShotEmitter;

class IWeaponController {
public:
    virtual ~IWeaponController() = default;
    virtual void SetDamage(int32_t damage) = 0;
    virtual void Valley() = 0;
};

enum class VolleyType : int32_t { SameTime = 0, InTurn = 1 };

class ShotController : public BackComponent, public IWeaponController {
public:
    explicit ShotController(const Json& root);

    void AddEmitter(ShotEmitter* emitter);
    void SetDamage(int32_t damage) override;
    void Valley() override { Shot(); }
    void Shot();
    virtual float ActionInterval() const { return _startDelay; }
    virtual float ActionTimer() const { return 0.0f; }
    // Pure virtual, so the base class cannot be created on its own; a concrete controller has to
    // decide what its interval is.
    virtual void SetActionInterval(float value) = 0;
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

protected:
    void CustomLinkProcess(const Json& root) override;
    void ActionImplementation() override { Valley(); }

    float _startDelay = 0.0f;
    int32_t _volleyType = 0;
    // Plain pointers that the controller does not delete; entries may be null.
    std::vector<ShotEmitter*> _emitters;
    // Counts turns without wrapping; Shot reduces it modulo the list size.
    int32_t emitterIndex = 0;
};

class IntervalShotController : public ShotController {
public:
    TARVOK_COMPONENT_TYPE(ShotController_Interval)
    explicit IntervalShotController(const Json& root);
    const char* ClassName() const override { return "IntervalShotController"; }

    void Update() override;
    void Valley() override;
    float ActionInterval() const override { return _interval; }
    float ActionTimer() const override { return shotDelay; }
    void SetActionInterval(float value) override { _interval = value; }
    // The interval as loaded from JSON, which SetActionInterval leaves untouched.
    float BaseInterval() const { return _baseInterval; }

protected:
    void CustomStartAction() override { shotDelay = _startDelay; }

    // Must stay declared before _baseInterval, whose initializer copies it. A value of -1 or less
    // stops the timer.
    float _interval = 0.0f;
    float _baseInterval = 0.0f;
    float shotDelay = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
