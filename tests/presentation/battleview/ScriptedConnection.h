/*
 * Feeds a front end from records that a test writes itself, with no simulation behind it. The
 * constructor links the member lists into data by pointer, once; after that a test pushes records
 * into the lists and Update passes data on through DataReady.
 */
#pragma once
// A connection whose bundle the test writes by hand, for record cases the real
// simulation reaches only slowly.
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/core/UpdateData.h"

namespace view_test {

using namespace Tarvok::Battle;

// The pointers in data, entities, shots and the other groups lead to members of this same object.
// An instance must therefore stay where it was built: a copy's data would still point into the
// first one.
class ScriptedConnection : public BackEnd::DirectLevelConnection {
public:
    ScriptedConnection()
        : DirectLevelConnection(socket) {
        socket.Data = &data;
        entities.Added = &added;
        entities.Activated = &activated;
        entities.Dectivated = &deactivated;
        components.Added = &componentsAdded;
        components.Removed = &componentsRemoved;
        events.Actions = &actions;
        data.EntitiesUpdate = &entities;
        data.ComponentsUpdateData = &components;
        data.EventsData = &events;
        data.TransformUpdates = &transforms;
        shots.AddedShots = &shotsAdded;
        shots.UpdatedShots = &shotsUpdated;
        shots.Hits = &hits;
        shots.DeletedShots = &shotsDeleted;
        pickups.AddedPickups = &pickupsAdded;
        pickups.UpdatedPickups = &pickupsUpdated;
        pickups.RemovedPickups = &pickupsRemoved;
        data.ShotsUpdate = &shots;
        data.PickupsUpdate = &pickups;
    }
    void Update() override {
        // Names LevelConnection on purpose of the lookup: this goes past whatever
        // DirectLevelConnection does in its own Update, as the bundle comes from data here.
        LevelConnection::Update();
        DataReady(data);
    }
    // Nothing at the other end takes control input, so there is nothing to send.
    void SendControll() override {}

    BackEnd::DirectPlayerSocket socket;
    Core::UpdateData data;
    Core::EntitiesUpdateData entities;
    Core::ComponentUpdateData components;
    Core::BackendEventsData events;
    Core::ListOfChangings<Core::EntityAdded> added;
    Core::ListOfChangings<Core::EntityActivateChanged> activated, deactivated;
    Core::ListOfChangings<Core::ComponentAdded> componentsAdded;
    Core::ListOfChangings<Core::ComponentRemoved> componentsRemoved;
    Core::ListOfChangings<Core::ComponentEvent> actions;
    std::vector<Core::TrandformUpdateData> transforms;
    Core::ShotsUpdateData shots;
    Core::PickupsUpdateData pickups;
    std::vector<Core::ShotAdded> shotsAdded;
    std::vector<Core::ShotUpdated> shotsUpdated;
    std::vector<Core::ShotHit> hits;
    std::vector<Core::ShotDeleted> shotsDeleted;
    std::vector<Core::PickupAdded> pickupsAdded;
    std::vector<Core::PickupUpdated> pickupsUpdated;
    std::vector<Core::PickupRemoved> pickupsRemoved;
};

} // namespace view_test
