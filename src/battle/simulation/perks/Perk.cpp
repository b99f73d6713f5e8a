/*
 * Reads the perk's ID from its map and reports it in a LoadError; a map without "perkID" gives
 * "UnknownPerk 0".
 */
#include "battle/simulation/perks/Perk.h"

#include "battle/simulation/core/JsonRead.h"
#include "battle/simulation/core/LoadError.h"

#include <string>

namespace Tarvok::Battle::BackEnd {

std::unique_ptr<Perk> Perk::Create(const core::Json& map) {
    const int32_t id = Core::ReadInt(map, "perkID", 0);
    throw Core::LoadError("UnknownPerk " + std::to_string(id));
}

} // namespace Tarvok::Battle::BackEnd
