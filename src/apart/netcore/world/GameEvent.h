#pragma once
// The server's game events and their 9-byte records, the transport modes, and the
// client's message types.
#include <array>
#include <cstdint>

namespace Tarvok::Core::Battle {

enum class EGameMode { esm_Single = 0, esm_Local = 1, esm_Remote = 2 };

enum class EGameEventType : uint8_t {
    eget_none = 0,
    eget_playerDead = 1,
    eget_makeEnemyShot = 2,
    eget_createEnemy = 3,
    eget_killEnemy = 4,
    eget_killShot = 5,
    eget_objectHitted = 6,
    eget_playerContacted = 7,
    eget_createPlayer = 8,
    eget_makePlayerShot = 9,
    eget_triggerHit = 10,
    eget_removeObject = 11,
};
constexpr int kEventTypeCount = 12;
const char* EventTypeName(EGameEventType type);

enum class EClientMessageType : uint8_t {
    ecmt_none = 0,
    ecmt_playerConnect = 1,
    ecmt_playerInput = 2,
    ecmt_playerDisconnect = 3
};

class GameEvent {
public:
    static constexpr int kRecordSize = 9;

    std::array<uint8_t, kRecordSize> GetEventAsBuffer() const;
    void SetEventFromBuffer(const uint8_t* buffer);

    // Only the low 16 bits travel.
    int32_t EventID = 0;
    EGameEventType EventType = EGameEventType::eget_none;
    uint16_t ObjectID = 0;
    uint16_t CreationTime = 0;
    uint16_t CreateID = 0;
};

// A record kept for its layout; client messages use their own.
class PlayerEvent {
public:
    static constexpr int kRecordSize = 15;
    std::array<uint8_t, kRecordSize> GetEventAsBuffer() const;

    int32_t EventID = 0;
    uint16_t PlayerID = 0;
    float PlayerInputX = 0, PlayerInputY = 0;
    uint8_t ShootBoosters = 0;
    uint16_t LastServedEventID = 0;
};

} // namespace Tarvok::Core::Battle
