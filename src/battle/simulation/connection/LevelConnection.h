#pragma once
// The view's side of a player socket: it sends the player's input, hands each new
// bundle to the view and marks the snapshot's frame as applied. The in-process form
// answers every getter with the latest bundle.
#include "battle/simulation/connection/PlayerSocket.h"
#include "core/Signal.h"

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
    virtual Core::StateSnapshot GetStateSnapshot(int32_t frame) const = 0;
    virtual const Core::UpdateData* GetData(int32_t frame) const = 0;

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
    const Core::UpdateData* GetData(int32_t) const override { return _socket->Data; }

private:
    DirectPlayerSocket* _socket;
};

// The view's level frame and time, kept in step with the snapshot.
class DirectTime {
public:
    void SyncronizeTime(const Core::StateSnapshot& snapshot) {
        CurrentFrame = snapshot.Frame;
        CurrentTime = snapshot.Time;
    }
    int32_t CurrentFrame = 0;
    float CurrentTime = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
