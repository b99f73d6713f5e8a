/*
 * Packs and unpacks datagrams laid out as sender id at offsets 0 to 7, check at 8 and 9, type at
 * 10 and fields from 11 on. A builder needs Reset before its first field, since its position
 * starts at 0, inside the header. The type and fields come next and GetDatargamm last, because the
 * check covers all of them.
 */
#include "apart/serverapi/Datagramm.h"

#include "apart/serverapi/Signature.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nimbra::Net::Sockets {

// Leaves out the two bytes that hold the result, so sender and receiver compute over the same
// input. The key takes the code low byte first (0x11223344 gives 44 33 22 11), and the low 16 bits
// of the mix are kept.
uint16_t DatagramCheck(std::span<const uint8_t> datagram, uint32_t secretCode) {
    std::array<uint8_t, 4> key{};
    for (int i = 0; i < 4; ++i)
        key[static_cast<size_t>(i)] = static_cast<uint8_t>(secretCode >> (8 * i));
    std::vector<uint8_t> message;
    message.reserve(datagram.size());
    for (size_t i = 0; i < datagram.size(); ++i)
        if (i != 8 && i != 9) message.push_back(datagram[i]);
    return static_cast<uint16_t>(Network::KeyedMix(key, message));
}

bool DatagramValid(std::span<const uint8_t> datagram, uint32_t secretCode) {
    if (datagram.size() < static_cast<size_t>(kDatagramHeader)) return false;
    const uint16_t stored = static_cast<uint16_t>(datagram[8] | (datagram[9] << 8));
    return stored == DatagramCheck(datagram, secretCode);
}

DatagrammBuilder& DatagrammBuilder::SetType(uint8_t type) {
    data[10] = type;
    return *this;
}

// Writes the low byte first: 0x1234 as two bytes at 11 becomes 34 12 and moves the position to 13.
// Four bytes at 508 just fit; at 509 it throws before writing anything.
DatagrammBuilder& DatagrammBuilder::Put(uint64_t value, int bytes) {
    if (pointer < 0 || pointer + bytes > kSize)
        throw std::out_of_range("datagram full at " + std::to_string(pointer));
    for (int i = 0; i < bytes; ++i)
        data[static_cast<size_t>(pointer + i)] = static_cast<uint8_t>(value >> (8 * i));
    pointer += bytes;
    return *this;
}

// Returns the builder's own array, so later writes change what the caller sees.
const std::array<uint8_t, DatagrammBuilder::kSize>& DatagrammBuilder::GetDatargamm(uint64_t driverId,
                                                                                   uint32_t secretCode) {
    for (int i = 0; i < 8; ++i)
        data[static_cast<size_t>(i)] = static_cast<uint8_t>(driverId >> (8 * i));
    const uint16_t check =
        DatagramCheck(std::span<const uint8_t>(data.data(), static_cast<size_t>(pointer)), secretCode);
    data[8] = static_cast<uint8_t>(check);
    data[9] = static_cast<uint8_t>(check >> 8);
    return data;
}

// Keeps a view, not a copy, so the received buffer must outlive this object. The type is 0 when
// the datagram is too short to hold one.
InDatagram::InDatagram(std::span<const uint8_t> received)
    : length(static_cast<int>(received.size()))
    , type(received.size() > 10 ? received[10] : 0)
    , data(received) {}

uint64_t InDatagram::Get(int bytes) {
    if (readPointer < 0 || readPointer + bytes > length)
        throw std::out_of_range("datagram read past its " + std::to_string(length) + " bytes");
    uint64_t value = 0;
    // Runs from the last byte down, so 34 12 builds 0x12 and then 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | data[static_cast<size_t>(readPointer + i)];
    readPointer += bytes;
    return value;
}

float InDatagram::ReadFloat() {
    const uint32_t bits = static_cast<uint32_t>(Get(4));
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace Nimbra::Net::Sockets
