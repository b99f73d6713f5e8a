/*
 * Gives enemy parts their score, progress counts and rewards on top of the shared hit handling. A
 * part counts as spawned at its start, then as destroyed or skipped, and is known to the collision
 * manager while active. The subclasses set their hit points at the start and pay rewards after the
 * base destruction has run, with a wreck also paying coins while it is being hit.
 */
#include "domain/simulation/damage/DestroyableEnemy.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/collision/CollisionManager.h"
#include "domain/simulation/damage/DestroyProcessor.h"
#include "domain/simulation/pickups/BackPickupManager.h"

#include <algorithm>
#include <charconv>

namespace Tarvok::Battle::BackEnd {

DestroyableEnemy::DestroyableEnemy(const Json& root)
    : Destroyable(root)
    , IsRamm(Core::ReadInt(root, "ramm", 0) > 0)
    , _scores(root.Get("scores"), 5.0f, 1.0f) {
    OnDestroyed.Connect([this] { Destroyed(); }, this);
}

void DestroyableEnemy::CustomStartAction() { BackLevel().PlayerProgress->EnemySpawned(); }

void DestroyableEnemy::CustomActivationActions() { BackLevel().Collision().RegisterEnemy(*this); }

void DestroyableEnemy::CustomDeactivationActions() {
    // Deactivation is also part of being destroyed, where the flag is already set; without this
    // check a kill would count as a skipped enemy too.
    if (!IsDestroyed) BackLevel().PlayerProgress->EnemySkiped();
    BackLevel().Collision().RemoveEnemy(*this);
}

void DestroyableEnemy::Destroyed() {
    LevelBackend& level = BackLevel();
    level.PlayerProgress->EnemyDestroyed();
    // Difficulty 1 and below use the base value, and each level above adds one scale: value 5 and
    // scale 1 at difficulty 3 give a score of 7.
    const float tiers = static_cast<float>(std::max(OwnerEntity().GetDifficulty() - 1, 0));
    const int32_t score = static_cast<int32_t>(_scores.Value() + _scores.Scale() * tiers + 0.5f);
    level.PlayerProgress->AddScore(score);
    level.RegisterComponentEvent(*this, Core::ComponentEvents::kEnemyDestroyed, score);
    // This part is already marked destroyed, so the loop looks for other live enemy parts; the
    // entity event goes out when none is left.
    for (DestroyableEnemy* enemy : OwnerEntity().GetComponents<DestroyableEnemy>())
        if (!enemy->IsDestroyed) return;
    level.RegisterComponentEvent(*this, Core::ComponentEvents::kEntityDestroyed);
}

DestroyableEnemySimple::DestroyableEnemySimple(const Json& root)
    : DestroyableEnemy(root)
    , _maxHP(root.Get("maxHP"), 0.0f, 0.0f)
    , _coinsExpected(Core::ReadFloat(root, "coinsReward", 0.0f)) {
    HeavyArmored = _maxHP.Scale() > 40.0f;
}

void DestroyableEnemySimple::CustomStartAction() {
    DestroyableEnemy::CustomStartAction();
    const float tiers = static_cast<float>(std::max(OwnerEntity().GetDifficulty() - 1, 0));
    // Computed at the start, so a modification of the value or scale counts if it is applied
    // before then.
    SetMaxHP(static_cast<int32_t>(_maxHP.Value() + _maxHP.Scale() * tiers + 0.5f));
}

void DestroyableEnemySimple::ActionImplementation() {
    // Read before the base call, which sets the flag. Without it a repeated call would pay the
    // coins again.
    const bool wasDestroyed = IsDestroyed;
    DestroyableEnemy::ActionImplementation();
    if (wasDestroyed) return;
    BackPickupManager& pickups = BackLevel().PickupsManager();
    SpawnCoinsData data(this, Owner()->WorldPosition(), pickups.CalculateCoinsCount(_coinsExpected));
    pickups.SpawnCoins(data);
}

// Hangs a booster drop on this enemy. The processor subscribes to OnDestroyed in its constructor,
// so the booster drops during the base destruction, ahead of the coins. It takes an id one above
// the entity's highest, so it clashes with no existing component.
void DestroyableEnemySimple::AddReward(IRewardGenerator& generator) {
    auto processor =
        core::Make<DestroyProcessor_SpawnBooster>(*this, OwnerEntity().MaxComponentPUID() + 1, generator);
    Owner()->AddComponent(processor);
    BackLevel().ComponentAdd(*processor);
}

bool DestroyableEnemySimple::ApplyModiffication(const std::string& path, const std::string& value,
                                                Core::Link link) {
    float v = 0.0f;
    // Throws before the field is assigned, so a value that is no number leaves the old one in
    // place.
    auto parse = [&] {
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        if (r.ec != std::errc()) throw Core::LoadError("'" + value + "' is not a number for " + path);
    };
    if (path == "_coinsExpected") {
        parse();
        _coinsExpected = v;
        return true;
    }
    if (path == "_maxHP._scale") {
        parse();
        _maxHP._scale = v;
        return true;
    }
    if (path == "_maxHP._value") {
        parse();
        _maxHP._value = v;
        return true;
    }
    return DestroyableEnemy::ApplyModiffication(path, value, link);
}

void DestroyableContainer::CustomStartAction() {
    DestroyableEnemy::CustomStartAction();
    SetMaxHP(50);
}

// A container pays through the random reward check, once, after the base destruction.
void DestroyableContainer::ActionImplementation() {
    const bool wasDestroyed = IsDestroyed;
    DestroyableEnemy::ActionImplementation();
    if (wasDestroyed) return;
    BackLevel().PickupsManager().CheckRandomRewardSpawn(this, Owner()->WorldPosition());
}

DestroyableBossWrack::DestroyableBossWrack(const Json& root)
    : DestroyableEnemy(root) {
    _randomizer.SetByTicks();
}

void DestroyableBossWrack::CustomStartAction() {
    DestroyableEnemy::CustomStartAction();
    SetMaxHP(999999);
}

// Pays coins at a random spot around the wreck, also for hits that did no damage, but not again
// until the cooldown has run out.
void DestroyableBossWrack::OnHited(int32_t) {
    if (_coolTimer > 0.0f) return;
    BackPickupManager& pickups = BackLevel().PickupsManager();
    // Whole offsets, the upper bounds excluded.
    const float x = static_cast<float>(_randomizer.Range(-20, 20));
    // Gives -3 to 2, as x gives -20 to 19.
    const float z = static_cast<float>(_randomizer.Range(-3, 3));
    SpawnCoinsData data(this, Owner()->WorldPosition() + core::Vec3(x, 0.0f, z),
                        pickups.CalculateCoinsCount(1.0f));
    pickups.SpawnCoins(data);
    // Added rather than assigned: the timer may have ended slightly below zero, and that overshoot
    // shortens the next wait, which keeps the average pace.
    _coolTimer += TICK_COOLDOWN;
}

void DestroyableBossWrack::Update() {
    DestroyableEnemy::Update();
    const float dt = BackLevel().CurrentInterval.DeltaTime;
    _lifeTime -= dt;
    if (_coolTimer > 0.0f) _coolTimer -= dt;
    // The wreck ends by time even with hit points left. The destroyed flag keeps a later call from
    // paying the boss reward again.
    if (_lifeTime <= 0.0f) Action();
}

void DestroyableBossWrack::ActionImplementation() {
    const bool wasDestroyed = IsDestroyed;
    DestroyableEnemy::ActionImplementation();
    if (wasDestroyed) return;
    BackLevel().PickupsManager().SpawnBossReward(Owner()->WorldPosition());
}

} // namespace Tarvok::Battle::BackEnd
