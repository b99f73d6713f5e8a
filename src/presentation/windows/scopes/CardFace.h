#pragma once
// The face of a 3-D reward card by the reward's rarity, shared by the reward scene
// and the offer-card scene. A scene may name a material for each rarity; where it
// names none (materials are built in code in this game), the face renderer's own
// material takes the rarity's colour instead.
#include "core/Ref.h"
#include "domain/progress/items/ItemID.h"
#include "engine/render/Material.h"

#include <string>

namespace engine {
class Renderer;
}

namespace Tarvok::GUI::Scopes {

struct CardFaceMaterials {
    core::Ref<engine::Material> common, rare, epic;
};

// The rarity's name as the game writes it, or its number when it has none.
std::string RarityName(Progress::ItemRarity rarity);
// False, changing nothing, for a rarity other than the three.
bool ApplyCardFace(engine::Renderer* face, const CardFaceMaterials& materials, Progress::ItemRarity rarity);

} // namespace Tarvok::GUI::Scopes
