#pragma once
// The base of the player's perks, built from their perk maps by "perkID". A level perk
// acts once on the level, a player perk once on its player.
#include "core/json/Json.h"

#include <memory>

namespace Tarvok::Battle::BackEnd {

class LevelBackend;
class PlayerDataBack;

class Perk {
public:
    virtual ~Perk() = default;
    virtual bool IsLevelPerk() const { return false; }
    virtual bool IsPlayerPerk() const { return false; }
    virtual void ProcessLevel(LevelBackend&) {}
    virtual void ProcessPlayer(PlayerDataBack&) {}

    // Throws "UnknownPerk " + the id for an id that no perk carries.
    static std::unique_ptr<Perk> Create(const core::Json& map);
};

} // namespace Tarvok::Battle::BackEnd
