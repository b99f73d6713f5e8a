#pragma once
// The view's side of a player socket: it sends the player's input, hands each new
// bundle to the view and marks the snapshot's frame as applied. The in-process form
// answers every getter with the latest bundle.
#include "core/Signal.h"
#include "domain/simulation/connection/PlayerSocket.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class LevelConnection {
public:
    virtual ~LevelConnection() = default;

    // Sends the input, then clears the choice so that it travels with one update.
    virtual void Update() {
        SendControll();
        Controll.PlayerChoice = 0;
    }
    virtual void SendControll() = 0;
    // The getters take the frame the view has reached, for transports that keep
    // several bundles; each answers none while there is no bundle.
    virtual Core::StateSnapshot GetStateSnapshot(int32_t frame) const = 0;
    virtual const std::vector<Core::TrandformUpdateData>* GetTransformUpdates(int32_t frame) const = 0;
    virtual const Core::ShotsUpdateData* GetShotsUpdates(int32_t frame) const = 0;
    virtual const Core::PickupsUpdateData* GetPickupsUpdates(int32_t frame) const = 0;
    virtual const Core::EntitiesUpdateData* GetEntitiesUpdates(int32_t frame) const = 0;
    virtual const Core::BackendEventsData* GetEventsData(int32_t frame) const = 0;
    virtual const Core::ComponentUpdateData* GetComponentsUpdates(int32_t frame) const = 0;
    virtual Core::LevelProgress* GetProgress() const = 0;

    Core::PlayerControll Controll;
    core::Signal<const Core::UpdateData&> OnDataReady;

protected:
    void DataReady(const Core::UpdateData& data) {
        if (!OnDataReady.Empty()) OnDataReady.Raise(data);
    }
};

class DirectLevelConnection : public LevelConnection {
public:
    explicit DirectLevelConnection(DirectPlayerSocket& socket)
        : _socket(&socket) {}

    void Update() override {
        LevelConnection::Update();
        if (!_socket->Data) return;
        DataReady(*_socket->Data);
        _socket->LastProcessedFrame = _socket->Data->Snapshot.Frame;
    }
    void SendControll() override { _socket->UpdateControll(Controll); }
    Core::StateSnapshot GetStateSnapshot(int32_t) const override {
        return _socket->Data ? _socket->Data->Snapshot : Core::StateSnapshot{};
    }
    // The in-process socket holds only the latest bundle, whatever frame is asked for.
    const std::vector<Core::TrandformUpdateData>* GetTransformUpdates(int32_t) const override {
        return _socket->Data ? _socket->Data->TransformUpdates : nullptr;
    }
    const Core::ShotsUpdateData* GetShotsUpdates(int32_t) const override {
        return _socket->Data ? _socket->Data->ShotsUpdate : nullptr;
    }
    const Core::PickupsUpdateData* GetPickupsUpdates(int32_t) const override {
        return _socket->Data ? _socket->Data->PickupsUpdate : nullptr;
    }
    const Core::EntitiesUpdateData* GetEntitiesUpdates(int32_t) const override {
        return _socket->Data ? _socket->Data->EntitiesUpdate : nullptr;
    }
    const Core::BackendEventsData* GetEventsData(int32_t) const override {
        return _socket->Data ? _socket->Data->EventsData : nullptr;
    }
    const Core::ComponentUpdateData* GetComponentsUpdates(int32_t) const override {
        return _socket->Data ? _socket->Data->ComponentsUpdateData : nullptr;
    }
    Core::LevelProgress* GetProgress() const override {
        return _socket->Data ? _socket->Data->Progress : nullptr;
    }

private:
    DirectPlayerSocket* _socket;
};

// The view's level frame and time, kept in step with the simulation's snapshot.
class LevelTime {
public:
    virtual ~LevelTime() = default;
    virtual void SyncronizeTime(const Core::StateSnapshot& snapshot) = 0;
    virtual void Update() = 0;

    int32_t CurrentFrame = 0;
    float CurrentTime = 0.0f;
};

// In process the snapshot is the time itself; nothing runs between bundles.
class DirectTime : public LevelTime {
public:
    void SyncronizeTime(const Core::StateSnapshot& snapshot) override {
        CurrentFrame = snapshot.Frame;
        CurrentTime = snapshot.Time;
    }
    void Update() override {}
};

} // namespace Tarvok::Battle::BackEnd
