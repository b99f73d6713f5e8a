/*
 * Builds battle perks from perk maps and holds their behaviour. Perk::Create reads "perkID", finds
 * the id in a table built on first use and calls the matching constructor, which reads the perk's
 * own keys. The perks then act through the equipment, player or level hooks, several of them by
 * leaving a handler on an event. Such a handler outlives the hook call, so it captures a copied
 * coefficient or a shared pointer to the perk, not a bare this. An id that has a name but no table
 * entry makes Create throw.
 */
#include "domain/simulation/perks/Perk.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/interact/Interractable.h"
#include "domain/simulation/pickups/BackPickupManager.h"
#include "domain/simulation/player/PlayerDataBack.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/player/Player_Interractor.h"

#include <stdexcept>
#include <unordered_map>

namespace Tarvok::Battle::BackEnd {

namespace {

class OverrideCurrentEmtity : public Perk, public IEquipmentPerk {
public:
    explicit OverrideCurrentEmtity(const core::Json& map)
        : Perk(PerkID::Equipment_ReplaceEntity)
        , _replaceTarget(Core::ReadString(map, "_replaceTo")) {}
    // Overwrites the id outright, so with two such perks on one equipment the one processed last
    // decides.
    void ProcessConfig(Model::EquipmentConfig& config) override { config.EntityID = _replaceTarget; }
    void ProcessComponent(PlayerEquipment&) override {}

private:
    std::string _replaceTarget;
};

// Implements none of the hook interfaces. The hit-point factor acts on the fitting through the
// HpMultipler asset, and the table entry lets a map with this id load instead of throwing.
class PerkBackLevel_HpMultypler : public Perk {
public:
    explicit PerkBackLevel_HpMultypler(const core::Json& map)
        : Perk(PerkID::Ship_HpMultipler)
        , _coeficient(Core::ReadFloat(map, "_coef", 0.0f)) {}

private:
    float _coeficient;
};

// "_coef" is the added fraction of every coin spawn: 0.3 adds 30 %.
class PerkBackLevelLootStars : public Perk, public IEquipmentPerk, public ILevelPerk {
public:
    explicit PerkBackLevelLootStars(const core::Json& map)
        : Perk(PerkID::Level_LootStarsBonus)
        , _coeficient(Core::ReadFloat(map, "_coef", 0.0f)) {}
    void ProcessConfig(Model::EquipmentConfig&) override {}
    void ProcessComponent(PlayerEquipment&) override {}
    void ProcessLevel(LevelBackend& level) override {
        const float k = _coeficient;
        // With a "_coef" of 0.3 and a Count of 10 the handler passes 3 to AddCoins. It holds its
        // own copy of the coefficient, so it does not depend on the perk staying alive.
        level.PickupsManager().OnSpawnCoin.Connect(
            [k](SpawnCoinsData& data) { data.AddCoins(k * data.Count); });
    }

private:
    float _coeficient;
};

// Turns one destroy request of the player's plane into a revival: the request is cancelled, then
// hit points and a spell of invulnerability are set. The single use belongs to the perk object,
// not to the subscription.
class PerkBackLevel_AutoRestore : public Perk, public IPlayerPerk {
public:
    static constexpr float kInvulnerableSeconds = 3.5f;
    explicit PerkBackLevel_AutoRestore(const core::Json&)
        : Perk(PerkID::Player_Autorestore) {}
    void ProcessPlayer(PlayerDataBack& player) override {
        // The plane must already exist when this hook runs, as the pointer is used without a
        // check.
        DestroyablePlayerPlane* plane = player.PlayerDest;
        // The handler keeps the perk: an equipment swap drops the equipment's perks,
        // but the plane keeps its subscription for the battle.
        auto self = std::static_pointer_cast<PerkBackLevel_AutoRestore>(shared_from_this());
        plane->OnDestroyRequest.push_back([self, plane](OnPlayerDestroyRequest& request) {
            // Once the perk is spent, later requests pass through this handler uncancelled.
            if (self->_isUsed) return;
            // Set before the plane is touched, so a destroy request raised from within the calls
            // below would find the perk already spent.
            self->_isUsed = true;
            request.Cancel();
            plane->SetHP(1.0f);
            plane->SetInvunarable(kInvulnerableSeconds);
        });
    }

private:
    // Shared by every handler that holds this perk through self; processing the same object for a
    // second plane would still give one revival in total.
    bool _isUsed = false;
};

class PerkBackLevel_SpeedBoost : public Perk, public IPlayerPerk {
public:
    explicit PerkBackLevel_SpeedBoost(const core::Json& map)
        : Perk(PerkID::Player_Speed)
        , _coeficient(Core::ReadFloat(map, "_coef", 0.0f)) {}
    void ProcessPlayer(PlayerDataBack& player) override {
        // The coefficient is passed on as it stands. PerkShipSpeed shows the same number as a
        // whole factor, 1.25 as a gain of 25, unlike the star perks, whose number is an added
        // fraction.
        player.PlaneComponent->AddSpeedModificator("perkBoost", _coeficient);
    }

private:
    float _coeficient;
};

class PerkBackLevel_InterractAgentSpeed : public Perk, public IPlayerPerk {
public:
    explicit PerkBackLevel_InterractAgentSpeed(const core::Json& map)
        : Perk(PerkID::Player_InterractAgentSpeed)
        , _coeficient(Core::ReadFloat(map, "_coef", 0.0f)) {}
    void ProcessPlayer(PlayerDataBack& player) override {
        const float k = _coeficient;
        // A whole factor: 1.25 multiplies the request by 1.25, and 1 changes nothing. The read
        // falls back to 0, so the map has to carry "_coef".
        player.Interractor->OnSpeedRequest.push_back([k](InterractRequest& request) { request.Multiply(k); });
    }

private:
    float _coeficient;
};

// "_factor" is the added fraction of the credited stars: 0.3 adds 30 %.
class PerkBackLevel_StarMultiplier : public Perk, public ILevelPerk, public Core::IStarsModificator {
public:
    explicit PerkBackLevel_StarMultiplier(const core::Json& map)
        : Perk(PerkID::Level_StarMultiplier)
        , _factor(Core::ReadFloat(map, "_factor", 0.0f)) {}
    void ProcessLevel(LevelBackend& level) override {
        // The aliasing constructor gives a pointer to the IStarsModificator base that shares
        // ownership of the whole perk, so the perk lives as long as the progress keeps the
        // modifier. shared_from_this needs the perk to be held by a shared_ptr already, which Make
        // sees to.
        level.PlayerProgress->RegisterStarsModificator(
            std::shared_ptr<const Core::IStarsModificator>(shared_from_this(), this));
    }
    void OnStarsAccrual(Core::StarsAccrualData& data) const override { data.AddModificatorFactor(_factor); }
    // The listed modification is fixed; the stars gained follow "_factor".
    Core::StarAccrualModification AccrualModification() const override { return Core::StarBooster30(); }

private:
    float _factor;
};

// Gives each perk constructor the same function signature, so that the table can hold plain
// function pointers.
template <class T>
std::shared_ptr<Perk> Make(const core::Json& map) {
    return std::make_shared<T>(map);
}

} // namespace

std::string PerkIDName(PerkID id) {
    switch (id) {
    case PerkID::Weapon_MashineGun_DoubleShot:
        return "Weapon_MashineGun_DoubleShot";
    case PerkID::Weapon_RicochetProperty:
        return "Weapon_RicochetProperty";
    case PerkID::Weapon_PulseLaserWave:
        return "Weapon_PulseLaserWave";
    case PerkID::Weapon_PulseLaserContinues:
        return "Weapon_PulseLaserContinues";
    case PerkID::Weapon_FlexLaserWave:
        return "Weapon_FlexLaserWave";
    case PerkID::Weapon_HomingMissileMIRV:
        return "Weapon_HomingMissileMIRV";
    case PerkID::Weapon_HomingMissileVolume:
        return "Weapon_HomingMissileVolume";
    case PerkID::Equipment_ReplaceEntity:
        return "Equipment_ReplaceEntity";
    case PerkID::Fitting:
        return "Fitting";
    case PerkID::Ship_HpMultipler:
        return "Ship_HpMultipler";
    case PerkID::Level_LootStarsBonus:
        return "Level_LootStarsBonus";
    case PerkID::Player_Autorestore:
        return "Player_Autorestore";
    case PerkID::Player_Speed:
        return "Player_Speed";
    case PerkID::Player_InterractAgentSpeed:
        return "Player_InterractAgentSpeed";
    case PerkID::Level_StarMultiplier:
        return "Level_StarMultiplier";
    }
    // Reached for values outside the enumeration, since Create casts whatever integer the map
    // holds: 999 becomes "999" in the error text.
    return std::to_string(static_cast<int32_t>(id));
}

namespace {
using PerkFactory = std::shared_ptr<Perk> (*)(const core::Json&);

template <class T>
void Register(std::unordered_map<PerkID, PerkFactory>& table, PerkID id) {
    // emplace leaves an existing entry alone and reports it, so registering an id twice throws
    // instead of silently replacing the first perk.
    if (!table.emplace(id, &Make<T>).second)
        throw std::logic_error("Perk " + PerkIDName(id) + " already added ");
}

const std::unordered_map<PerkID, PerkFactory>& s_factories() {
    // Initialised once, on the first call, even with concurrent callers. If a registration throws,
    // the table stays uninitialised and the next call tries again.
    static const auto table = [] {
        std::unordered_map<PerkID, PerkFactory> t;
        // The id given here is not compared with the one the perk's constructor hands to Perk, so
        // the two must be kept in step by hand.
        Register<OverrideCurrentEmtity>(t, PerkID::Equipment_ReplaceEntity);
        Register<PerkBackLevel_HpMultypler>(t, PerkID::Ship_HpMultipler);
        Register<PerkBackLevelLootStars>(t, PerkID::Level_LootStarsBonus);
        Register<PerkBackLevel_AutoRestore>(t, PerkID::Player_Autorestore);
        Register<PerkBackLevel_SpeedBoost>(t, PerkID::Player_Speed);
        Register<PerkBackLevel_InterractAgentSpeed>(t, PerkID::Player_InterractAgentSpeed);
        Register<PerkBackLevel_StarMultiplier>(t, PerkID::Level_StarMultiplier);
        return t;
    }();
    return table;
}
} // namespace

std::shared_ptr<Perk> Perk::Create(const core::Json& map) {
    // A map without "perkID" reads as 0, which no perk uses, so it ends in "UnknownPerk 0" below.
    const auto id = static_cast<PerkID>(Core::ReadInt(map, "perkID", 0));
    const auto& factories = s_factories();
    auto found = factories.find(id);
    if (found == factories.end()) throw Core::LoadError("UnknownPerk " + PerkIDName(id));
    return found->second(map);
}

} // namespace Tarvok::Battle::BackEnd
