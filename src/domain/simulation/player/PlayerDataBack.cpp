/*
 * Builds the player's plane entity, hangs the entities of fitted items under it and gathers the
 * perks. The constructor creates everything first and then walks the entity tree to hand out the
 * plane pointer. Equipment can be swapped during the battle by deactivating the current set and
 * adding new items. A missing required plane component ends construction with a LoadError.
 */
#include "domain/simulation/player/PlayerDataBack.h"

#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/connection/PlayerSocket.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/damage/DestroyableAllied.h"
#include "domain/simulation/perks/Perk.h"
#include "domain/simulation/player/PlaneAffectedComponent.h"
#include "domain/simulation/player/PlayerPlane.h"
#include "domain/simulation/player/Player_Interractor.h"

namespace Tarvok::Battle::BackEnd {

namespace {
constexpr const char* kMainWeaponPrefix = "player.wpn.main.";
constexpr const char* kSecondWeaponPrefix = "player.wpn.second.";
constexpr int32_t kEquipmentHitPoints = 1000000;
} // namespace

EquipmentData::EquipmentData(PlayerPlane& plane, EntityBack& planeEntity, Model::EquipmentConfig config)
    : Config(std::move(config)) {
    Json list = Config.Perks.IsObject() ? Config.Perks.Get("list") : Json();
    for (size_t i = 0; i < list.Size(); ++i)
        Perks.push_back(Perk::Create(list.At(i)));
    // This pass runs before Config is read for the entity, so what a perk changes there still
    // counts for the id and the component settings.
    for (auto& perk : Perks)
        if (auto* hook = dynamic_cast<IEquipmentPerk*>(perk.get())) hook->ProcessConfig(Config);
    // An id this short means no entity: the perks are kept, BackEntity stays null and Equipment
    // stays empty.
    if (Config.EntityID.size() < 2) return;
    BackEntity = EntityBack::Create(*planeEntity.BackLevel, Config.EntityID);
    BackEntity->EntityType = ShotType::AlliedShot;
    // The item is linked twice, as a child object for its placement and as a child entity, which
    // is the link Prepair follows.
    planeEntity.RootObject()->AddChild(BackEntity->RootObject());
    planeEntity.AddChild(BackEntity);
    // An id with neither prefix stays at offset 0.
    float z = 0.0f;
    if (Config.EntityID.starts_with(kMainWeaponPrefix)) z = plane.MainWeaponZOffset();
    if (Config.EntityID.starts_with(kSecondWeaponPrefix)) z = plane.SecWeaponZOffset();
    BackEntity->RootObject()->SetLocalPosition(core::Vec3(0.0f, 0.0f, z));
    BackEntity->Activate();
    Equipment = BackEntity->GetComponents<PlayerEquipment>();
    for (PlayerEquipment* e : Equipment)
        e->Configure(Config.Config);
    if (auto* allied = BackEntity->GetComponent<DestroyableAllied>()) allied->SetMaxHP(kEquipmentHitPoints);
    // The second perk pass comes after Configure, so perks work on components that have already
    // received their settings.
    for (auto& perk : Perks)
        if (auto* hook = dynamic_cast<IEquipmentPerk*>(perk.get()))
            for (PlayerEquipment* e : Equipment)
                hook->ProcessComponent(*e);
}

EquipmentData::~EquipmentData() = default;

PlayerDataBack::PlayerDataBack(LevelBackend& level, const Core::PlayerDefinition_New& definition,
                               PlayerSocket& socket)
    : Socket(&socket)
    , Level(&level) {
    for (const Json& data : definition.BoostersData)
        _perks.push_back(Perk::Create(data));
    CreatePlayerEntities(definition);
    // Runs after the equipment exists, since it reaches only components already in the tree.
    Prepair(*PlaneEntity);
}

void PlayerDataBack::CreatePlayerEntities(const Core::PlayerDefinition_New& definition) {
    PlayerSocket& socket = *Socket;
    const std::string& id = definition.PlaneData.EntityID;
    PlaneEntity = EntityBack::Create(*Level, id);
    PlaneEntity->EntityType = ShotType::AlliedShot;
    PlayerDest = PlaneEntity->GetComponent<DestroyablePlayerPlane>();
    if (!PlayerDest)
        throw Core::LoadError("Plane '" + id + "' have not important component DestroyablePlayerPlane");
    Interractor = PlaneEntity->GetComponent<Player_Interractor>();
    if (!Interractor)
        throw Core::LoadError("Plane '" + id + "' have not important component Player_Interractor");
    PlaneComponent = PlaneEntity->GetComponent<PlayerPlane>();
    if (!PlaneComponent) throw Core::LoadError("Plane '" + id + "' have not important component PlayerPlane");
    // SetCharacteristics replaces the plane's multiplier objects, so it comes before any equipment
    // is built that could bind to them.
    PlaneComponent->SetCharacteristics(definition.PlaneData.Characteristics);
    PlaneComponent->BindControll(&socket.Controll);
    PlaneComponent->BindDestroyable(PlayerDest);
    PlayerDest->SetMaxHP(definition.hitPoints);
    for (const auto& config : definition.EquipmentConfigs) {
        _equipments.push_back(std::make_unique<EquipmentData>(*PlaneComponent, *PlaneEntity, config));
    }
}

PlayerDataBack::~PlayerDataBack() = default;

void PlayerDataBack::Prepair(EntityBack& entity) {
    for (PlaneAffectedComponent* c : entity.GetComponents<PlaneAffectedComponent>())
        c->SetPlane(PlaneComponent);
    for (const auto& child : entity.Children())
        Prepair(*child);
}

void PlayerDataBack::Update() {
    if (PlaneEntity) PlaneEntity->Update();
}

// The pointers do not own the perks, and those from equipment can dangle once the equipment is
// cleared. Equipment perks come first, then the player's own.
std::vector<Perk*> PlayerDataBack::Perks() const {
    std::vector<Perk*> perks;
    for (const auto& e : _equipments)
        for (const auto& p : e->Perks)
            perks.push_back(p.get());
    for (const auto& p : _perks)
        perks.push_back(p.get());
    return perks;
}

// Components are deactivated before their entity, and clearing the list then drops this player's
// hold on the entities and their perks.
void PlayerDataBack::DeactivateCurrentEquipmentInProgress() {
    for (const auto& e : _equipments) {
        for (PlayerEquipment* c : e->Equipment)
            c->Deactivate();
        if (e->BackEntity) e->BackEntity->Deactivate();
    }
    _equipments.clear();
}

void PlayerDataBack::AddEquipmentInProgress(const Model::EquipmentConfig& config) {
    auto data = std::make_unique<EquipmentData>(*PlaneComponent, *PlaneEntity, config);
    // Prepair ran only at construction, so a later item gets its plane here, and its entity is
    // given to the level explicitly.
    for (PlayerEquipment* c : data->Equipment)
        c->SetPlane(PlaneComponent);
    if (data->BackEntity) Level->AddEntity(data->BackEntity);
    _equipments.push_back(std::move(data));
}

} // namespace Tarvok::Battle::BackEnd
