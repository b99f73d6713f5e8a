#pragma once
// Datagrams to and from the game server: an 11-byte header (sender id, check value,
// type) and little-endian fields. The check is keyed with a code both ends share,
// so a datagram from a peer that lacks the code is told apart.
#include <array>
#include <cstdint>
#include <span>

namespace Nimbra::Net::Sockets {

namespace SystemDatagrammTypes {
constexpr uint8_t iPong = 1;
constexpr uint8_t oServerPing = 1;
// Numbers below this are the system's.
constexpr uint8_t reserverCount = 10;
} // namespace SystemDatagrammTypes

constexpr int kDatagramHeader = 11;

// The check over every byte but offsets 8 and 9.
uint16_t DatagramCheck(std::span<const uint8_t> datagram, uint32_t secretCode);
// At least a header long, with the right check.
bool DatagramValid(std::span<const uint8_t> datagram, uint32_t secretCode);

class DatagrammBuilder {
public:
    static constexpr int kSize = 512;

    explicit DatagrammBuilder(int slot)
        : slot(slot) {}

    void Reset() { pointer = kDatagramHeader; }
    DatagrammBuilder& SetType(uint8_t type);
    DatagrammBuilder& WriteByte(uint8_t v) { return Put(v, 1); }
    DatagrammBuilder& WriteSByte(int8_t v) { return Put(static_cast<uint8_t>(v), 1); }
    DatagrammBuilder& WriteShort(int16_t v) { return Put(static_cast<uint16_t>(v), 2); }
    DatagrammBuilder& WriteInt32(int32_t v) { return Put(static_cast<uint32_t>(v), 4); }
    DatagrammBuilder& WriteUInt64(uint64_t v) { return Put(v, 8); }
    // Stamps the sender and the check; the datagram is the first GetLength() bytes.
    const std::array<uint8_t, kSize>& GetDatargamm(uint64_t driverId, uint32_t secretCode);
    int GetLength() const { return pointer; }
    void Send(bool) {}

    bool used = false;
    const int slot;

private:
    // Throws std::out_of_range past the end.
    DatagrammBuilder& Put(uint64_t value, int bytes);

    std::array<uint8_t, kSize> data{};
    int pointer = 0;
};

// Reads fields of a received datagram; a read past its length throws std::out_of_range.
class InDatagram {
public:
    explicit InDatagram(std::span<const uint8_t> received);

    void Seak(int offset) { readPointer = offset; }
    void SeakRelstive(int offset) { readPointer += offset; }
    uint8_t ReadByte() { return static_cast<uint8_t>(Get(1)); }
    int16_t ReadShort() { return static_cast<int16_t>(Get(2)); }
    uint16_t ReadUShort() { return static_cast<uint16_t>(Get(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(Get(4)); }
    float ReadFloat();
    bool processed() const { return processed_; }
    void processed(bool value) { processed_ = processed_ || value; }

    const int length;
    const uint8_t type;

private:
    uint64_t Get(int bytes);

    std::span<const uint8_t> data;
    int readPointer = kDatagramHeader;
    bool processed_ = false;
};

} // namespace Nimbra::Net::Sockets
