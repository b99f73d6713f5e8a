#pragma once
// One player of the battle: turns the player definition into the plane entity with
// its equipment entities and perks, and keeps the socket whose input the plane reads.
#include "core/Ref.h"
#include "domain/model/EquipmentConfig.h"
#include "domain/simulation/core/PlayerDefinition.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class DestroyablePlayerPlane;
class EntityBack;
class LevelBackend;
class Perk;
class PlayerEquipment;
class PlayerPlane;
class PlayerSocket;
class Player_Interractor;

// One fitted item: its entity under the plane, its components and its perks.
class EquipmentData {
public:
    EquipmentData(PlayerPlane& plane, EntityBack& planeEntity, Model::EquipmentConfig config);
    ~EquipmentData();

    core::Ref<EntityBack> BackEntity;
    std::vector<PlayerEquipment*> Equipment;
    std::vector<std::shared_ptr<Perk>> Perks;
    Model::EquipmentConfig Config;
};

class PlayerDataBack {
public:
    PlayerDataBack(LevelBackend& level, const Core::PlayerDefinition_New& definition, PlayerSocket& socket);
    ~PlayerDataBack();

    void Update();
    std::vector<Perk*> Perks() const;
    void DeactivateCurrentEquipmentInProgress();
    void AddEquipmentInProgress(const Model::EquipmentConfig& config);
    const std::vector<std::unique_ptr<EquipmentData>>& Equipments() const { return _equipments; }

    PlayerSocket* Socket;
    LevelBackend* Level;
    core::Ref<EntityBack> PlaneEntity;
    PlayerPlane* PlaneComponent = nullptr;
    Player_Interractor* Interractor = nullptr;
    DestroyablePlayerPlane* PlayerDest = nullptr;

private:
    // Construction steps: the plane with its required components, then the equipment;
    // and handing the plane to every plane-affected component of the entity tree.
    void CreatePlayerEntities(const Core::PlayerDefinition_New& definition);
    void Prepair(EntityBack& entity);

    std::vector<std::shared_ptr<Perk>> _perks;
    std::vector<std::unique_ptr<EquipmentData>> _equipments;
};

} // namespace Tarvok::Battle::BackEnd
