#pragma once
// The bundle the simulation refills after every update and hands to each player
// socket: a snapshot of the level and read-only views of the change lists it keeps.
// A consumer may read it until the next update and keeps nothing beyond it.
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/core/ListOfChangings.h"

#include <vector>

namespace Tarvok::Battle::Core {

class LevelProgress;

struct EntitiesUpdateData {
    const ListOfChangings<EntityActivateChanged>* Activated = nullptr;
    const ListOfChangings<EntityActivateChanged>* Dectivated = nullptr;
    const ListOfChangings<EntityAdded>* Added = nullptr;
};

struct ComponentUpdateData {
    const ListOfChangings<ComponentAdded>* Added = nullptr;
    const ListOfChangings<ComponentRemoved>* Removed = nullptr;
};

struct BackendEventsData {
    const ListOfChangings<ComponentEvent>* Actions = nullptr;
};

struct ShotsUpdateData {
    const std::vector<ShotAdded>* AddedShots = nullptr;
    const std::vector<ShotHit>* Hits = nullptr;
    const std::vector<ShotDeleted>* DeletedShots = nullptr;
    const std::vector<ShotUpdated>* UpdatedShots = nullptr;
};

struct PickupsUpdateData {
    const std::vector<PickupAdded>* AddedPickups = nullptr;
    const std::vector<PickupUpdated>* UpdatedPickups = nullptr;
    const std::vector<PickupRemoved>* RemovedPickups = nullptr;
};

struct UpdateData {
    StateSnapshot Snapshot;
    const std::vector<TrandformUpdateData>* TransformUpdates = nullptr;
    const ShotsUpdateData* ShotsUpdate = nullptr;
    const PickupsUpdateData* PickupsUpdate = nullptr;
    const EntitiesUpdateData* EntitiesUpdate = nullptr;
    const ComponentUpdateData* ComponentsUpdateData = nullptr;
    const BackendEventsData* EventsData = nullptr;
    LevelProgress* Progress = nullptr;
};

} // namespace Tarvok::Battle::Core
