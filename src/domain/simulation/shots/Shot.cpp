/*
 * Builds a shot from its bullet JSON and runs the part of its life that the kinds share. Create
 * picks the class, Init hands over the manager and spawn data, and Update then tests the bounds,
 * ages the shot and calls the kind's UpdatePosition. Init has to come before Update, because the
 * bounds test reads the level through Manager. Remove ends the flight and leaves kind-specific
 * work to RemoveAction.
 */
#include "domain/simulation/shots/Shot.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/shots/BackShotManager.h"
#include "domain/simulation/shots/ShotKinds.h"

#include <stdexcept>

namespace Tarvok::Battle::BackEnd {

std::string BulletControllerTypeName(BulletControllerType type) {
    static const char* names[] = {"Linear", "Homing",  "Wobbling", "Attracted", "Linked",     "Laser",
                                  "Dron",   "Curve1d", "Flame",    "Mirv",      "unsupported"};
    const int32_t v = static_cast<int32_t>(type);
    // Names start at enum value 1, hence the shift: 5 gives names[4], Linked, while 0 or 12 comes
    // back as plain digits.
    return v >= 1 && v <= 11 ? names[v - 1] : std::to_string(v);
}

Shot::Shot(BulletControllerType type, const core::Json& root)
    : ColliderType(static_cast<ShotColliderType>(Core::ReadInt(root, "cldr", 0)))
    , ColliderScale(Core::ReadFloat(root, "colScale", 0.0f))
    , StartSpeed(Core::ReadFloat(root, "spd", 0.0f))
    , _type(type) {}

core::Ref<Shot> Shot::Create(const core::Json& root) {
    const auto type = static_cast<BulletControllerType>(Core::ReadInt(root, "type", 0));
    switch (type) {
    case BulletControllerType::Linear:
        return core::Make<LinearShot>(root);
    case BulletControllerType::Linked:
        return core::Make<LinkedShot>(root);
    case BulletControllerType::Homing:
        return core::Make<HomingShot>(root);
    case BulletControllerType::Wobbling:
        return core::Make<WobblingShot>(root);
    case BulletControllerType::Attracted:
        return core::Make<AttractedShot>(root);
    case BulletControllerType::Laser:
        return core::Make<LaserShot>(root);
    case BulletControllerType::Dron:
        return core::Make<DroneShot>(root);
    case BulletControllerType::Curve1d:
        return core::Make<Curve1DShot>(root);
    case BulletControllerType::Flame:
        return core::Make<FlameShot>(root);
    case BulletControllerType::Mirv:
        return core::Make<MIRVHeadsShot>(root);
    default:
        throw std::runtime_error("Unknown bullet controller component " + BulletControllerTypeName(type));
    }
}

void Shot::Init(BackShotManager& manager, const ShotInitData& data) {
    Manager = &manager;
    SpawnData = data;
    PenetrationAbility = data.PenetrationAbility;
    Position = data.SpawnPosition;
    _direction = data.SpawnDirection;
}

void Shot::Update(int32_t steps) {
    // The test sees the position left by the previous update, so a shot that crosses an edge is
    // removed one update later.
    if (!CheckBounds()) {
        Remove(false);
        return;
    }
    LiveTimeSteps += steps;
    UpdatePosition(static_cast<float>(steps) * kStepSeconds);
}

bool Shot::CheckBounds() const {
    if (Position.x < -200.0f || Position.x > 200.0f) return false;
    const float m = _type == BulletControllerType::Linked ? 20.0f : 0.0f;
    const ActiveBounds bounds = Manager->BackLevel().ActivaBounds();
    // Past a y edge a shot is dropped only while it heads outward, so one spawned outside and
    // flying in survives. With max 50, a Linked shot climbing at y 60 stays, since its limit is
    // 70.
    if (Position.y > bounds.max + m && _direction.y > 0.0f) return false;
    if (Position.y < bounds.min - m && _direction.y < 0.0f) return false;
    return true;
}

void Shot::HitObject(int32_t objectHP) {
    // An ability of 10 against 4 HP leaves 6 and the shot flies on; 6 more bring it to 0 and
    // remove it as a hit.
    PenetrationAbility -= objectHP;
    if (PenetrationAbility <= 0) Remove(true);
}

void Shot::Remove(bool onHit) {
    Removed = true;
    Hitted = onHit;
    Manager->RemoveShot(*this);
    RemoveAction();
}

void LinearShot::UpdatePosition(float) {
    // Recomputed from the spawn point each time, so step errors do not add up and a position set
    // from outside lasts until the next update.
    Position = SpawnData.SpawnPosition +
               SpawnData.SpawnDirection * (LiveTime() * SpawnData.SpeedMultupler * StartSpeed);
}

void LinkedShot::UpdatePosition(float) {
    Position = SpawnData.SpawnPosition +
               SpawnData.SpawnDirection * (LiveTime() * SpawnData.SpeedMultupler * StartSpeed);
}

void LinkedShot::RemoveAction() {
    // Walk the chain back iteratively: a long chain would otherwise recurse per shot.
    Shot* prev = PrevShot.Get();
    while (prev && !prev->Removed) {
        prev->Removed = true;
        prev->Hitted = false;
        // Calls the manager directly instead of Remove, so the earlier shot's own RemoveAction
        // does not start a second walk.
        prev->Manager->RemoveShot(*prev);
        if (prev->Type() != BulletControllerType::Linked) break;
        prev = prev->PrevShot.Get();
    }
}

} // namespace Tarvok::Battle::BackEnd
