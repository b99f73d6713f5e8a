/*
 * Packs events into fixed byte records and reads them back. Fields are placed one by one at set
 * offsets, so struct padding never reaches the record, and the reader must use the same offsets as
 * the writer.
 */
#include "apart/netcore/world/GameEvent.h"

#include "apart/netcore/world/Bytes.h"

namespace Tarvok::Core::Battle {

const char* EventTypeName(EGameEventType type) {
    // Indexed by the enum's value, so the order must follow EGameEventType; values past the table
    // yield "?".
    static constexpr const char* kNames[kEventTypeCount] = {
        "eget_none",         "eget_playerDead",     "eget_makeEnemyShot", "eget_createEnemy",
        "eget_killEnemy",    "eget_killShot",       "eget_objectHitted",  "eget_playerContacted",
        "eget_createPlayer", "eget_makePlayerShot", "eget_triggerHit",    "eget_removeObject"};
    const auto index = static_cast<size_t>(type);
    return index < kEventTypeCount ? kNames[index] : "?";
}

std::array<uint8_t, GameEvent::kRecordSize> GameEvent::GetEventAsBuffer() const {
    std::array<uint8_t, kRecordSize> out{};
    // An EventID of 65537 is written as 1.
    Bytes::PutU16(&out[0], static_cast<uint16_t>(EventID));
    out[2] = static_cast<uint8_t>(EventType);
    Bytes::PutU16(&out[3], ObjectID);
    Bytes::PutU16(&out[5], CreationTime);
    Bytes::PutU16(&out[7], CreateID);
    return out;
}

// The buffer must hold at least kRecordSize bytes; no length is checked. An unknown type byte is
// kept as it is.
void GameEvent::SetEventFromBuffer(const uint8_t* buffer) {
    EventID = Bytes::GetU16(&buffer[0]);
    EventType = static_cast<EGameEventType>(buffer[2]);
    ObjectID = Bytes::GetU16(&buffer[3]);
    CreationTime = Bytes::GetU16(&buffer[5]);
    CreateID = Bytes::GetU16(&buffer[7]);
}

std::array<uint8_t, PlayerEvent::kRecordSize> PlayerEvent::GetEventAsBuffer() const {
    std::array<uint8_t, kRecordSize> out{};
    Bytes::PutU16(&out[0], static_cast<uint16_t>(EventID));
    Bytes::PutU16(&out[2], PlayerID);
    Bytes::PutF32(&out[4], PlayerInputX);
    Bytes::PutF32(&out[8], PlayerInputY);
    out[12] = ShootBoosters;
    Bytes::PutU16(&out[13], LastServedEventID);
    return out;
}

} // namespace Tarvok::Core::Battle
