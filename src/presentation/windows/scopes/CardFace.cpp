/*
 * Maps a rarity to a name and to a card's look. One switch picks both a material slot and a
 * fallback colour, and the renderer takes the colour only where the slot is empty.
 */
#include "presentation/windows/scopes/CardFace.h"

#include "engine/scene/rendering/Renderer.h"

namespace Tarvok::GUI::Scopes {

namespace {

// The rarity backs of the interface, so a card face matches its slot.
constexpr core::Vec4 kCommon{0.133f, 0.251f, 0.353f, 1.0f};
constexpr core::Vec4 kRare{0.859f, 0.090f, 0.204f, 1.0f};
constexpr core::Vec4 kElite{0.749f, 0.067f, 0.608f, 1.0f};
constexpr const char* kColorProperty = "_Color";

} // namespace

// Any other value falls out of the switch and is written as its number, so a rarity cast from 7
// gives "7".
std::string RarityName(Progress::ItemRarity rarity) {
    switch (rarity) {
    case Progress::ItemRarity::Common:
        return "Common";
    case Progress::ItemRarity::Rare:
        return "Rare";
    case Progress::ItemRarity::Elite:
        return "Elite";
    }
    return std::to_string(static_cast<int>(rarity));
}

bool ApplyCardFace(engine::Renderer* face, const CardFaceMaterials& materials, Progress::ItemRarity rarity) {
    const core::Ref<engine::Material>* material = nullptr;
    core::Vec4 tint;
    switch (rarity) {
    case Progress::ItemRarity::Common:
        material = &materials.common;
        tint = kCommon;
        break;
    case Progress::ItemRarity::Rare:
        material = &materials.rare;
        tint = kRare;
        break;
    case Progress::ItemRarity::Elite:
        material = &materials.epic;
        tint = kElite;
        break;
    default:
        return false;
    }
    // The rarity is judged first, so a missing renderer still counts as success and false only
    // means an unsupported rarity.
    if (!face) return true;
    if (*material) {
        face->SetSharedMaterial(*material);
    } else if (engine::Material* own = face->OwnMaterial()) {
        // The tint goes to the renderer's own material, not through SetSharedMaterial.
        own->SetColor(kColorProperty, tint);
    }
    return true;
}

} // namespace Tarvok::GUI::Scopes
