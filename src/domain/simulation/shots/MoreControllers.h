/*
 * Declares two ways of timing shots and a holder of mount positions that does no timing itself.
 * The two controllers share the ActionInterval, ActionTimer and SetActionInterval calls, through
 * which other code can read and change the main delay while they run. Their timers are set in
 * CustomStartAction, before the first Update counts them down.
 */
#pragma once
// Fire controllers beyond the plain interval: a continuous stream on top of the
// interval, bursts of volleys, and the data component holding the plane's weapon
// mount points.
#include "domain/simulation/shots/ShotController.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class ContinuesShotController : public IntervalShotController {
public:
    static constexpr ComponentType kType = ComponentType::ShotController_Continues;
    ComponentType GetComponentType() const override { return kType; }
    explicit ContinuesShotController(const Json& root);
    const char* ClassName() const override { return "ContinuesShotController"; }
    void Update() override;
    void Valley() override;
    float ActionInterval() const override { return _queueInterval; }
    float ActionTimer() const override { return queueDelay; }
    // Does not touch the delay already running. A value below -1 stops the stream at the next
    // Update.
    void SetActionInterval(float value) override { _queueInterval = value; }

protected:
    void CustomStartAction() override;

private:
    float _queueInterval = 0.0f;
    float _queueLength = 0.0f;
    // Time left before the stream fires; it goes on falling below zero while the stream is
    // running.
    float queueDelay = 0.0f;
    float currentQueueLength = 0.0f;
};

class BurstShotController : public ShotController {
public:
    TARVOK_COMPONENT_TYPE(ShotController_Burst)
    explicit BurstShotController(const Json& root);
    const char* ClassName() const override { return "BurstShotController"; }
    void Update() override;
    void Valley() override;
    float ActionInterval() const override { return _burstInterval; }
    // Stands still during a burst, because Update then counts shotDelay down instead.
    float ActionTimer() const override { return idleDelay; }
    // A new positive interval first counts when the current burst ends and the next pause is set;
    // zero or less halts the idle countdown at once.
    void SetActionInterval(float value) override { _burstInterval = value; }

protected:
    void CustomStartAction() override;

private:
    void StartBurst();
    float _burstInterval = 0.0f;
    int32_t _burstLength = 0;
    float _shotInterval = 0.0f;
    // Selects the timer that Update counts: shotDelay when true, idleDelay when false.
    bool _bursting = false;
    float idleDelay = 0.0f;
    // Shots fired in the current burst, including the one from StartBurst.
    int32_t _currentBurstLength = 0;
    float shotDelay = 0.0f;
};

class PlayerCustomWeaponController : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Custom_PlayerWeapon)
    explicit PlayerCustomWeaponController(const Json& root);
    const char* ClassName() const override { return "PlayerCustomWeaponController"; }
    core::Vec3 PrimaryWeaponSlot() const { return primaryWeaponSlot; }
    core::Vec3 GetSecondaryWeaponSlot(int32_t idx) const;
    // Cast to a signed count so that it compares correctly with a negative index in
    // GetSecondaryWeaponSlot.
    int32_t GetSecondarySlotsCount() const { return static_cast<int32_t>(secondaryWeaponSlots.size()); }
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;

private:
    std::vector<core::Vec3> secondaryWeaponSlots;
    core::Vec3 primaryWeaponSlot{0.0f};
};

} // namespace Tarvok::Battle::BackEnd
