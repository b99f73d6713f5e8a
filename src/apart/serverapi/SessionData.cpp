/*
 * Derives the session's codes by laying its numbers out as fixed little-endian bytes, running them
 * through KeyedMix and clearing the top bit.
 */
#include "apart/serverapi/SessionData.h"

#include "apart/serverapi/Signature.h"

#include <array>

namespace Nimbra::Network::ServerApi {

namespace {
constexpr uint64_t kTopBitClear = 0x7FFF'FFFF'FFFF'FFFFull;

// Shifting gives the same bytes on any host: 0x0102 is stored as 02 01 and six zeros.
void PutLittleEndian(uint8_t* at, uint64_t value) {
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}
} // namespace

uint64_t SessionData::GetSign() const {
    if (secretKeyData.empty()) return 0;
    std::array<uint8_t, 16> message{};
    PutLittleEndian(message.data(), userID);
    PutLittleEndian(message.data() + 8, requestID);
    return KeyedMix(secretKeyData, message) & kTopBitClear;
}

uint64_t SessionData::GetUIDModificator() const {
    static constexpr uint8_t kKey[] = {'u', 'i', 'd'};
    std::array<uint8_t, 8> message{};
    PutLittleEndian(message.data(), requestID);
    return KeyedMix(kKey, message) & kTopBitClear;
}

} // namespace Nimbra::Network::ServerApi
