/*
 * Packs numbers byte by byte with shifts, so the layout does not depend on the host's byte order
 * or on alignment. Nothing checks a length: the caller must have 2, 3 or 4 bytes at the pointer.
 */
#pragma once
// Little-endian fields of the core's packets; floats travel as IEEE 754 single precision.
#include <cstdint>
#include <cstring>

namespace Tarvok::Core::Battle::Bytes {

inline void PutU16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}
inline uint16_t GetU16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }
inline void PutU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t GetU32(const uint8_t* at) {
    // Widened before the shift: a top byte of 0x80 or more, moved up 24 bits, does not fit a
    // signed int.
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}
inline void PutF32(uint8_t* at, float v) {
    uint32_t bits;
    // Copies the bit pattern; reading through a cast pointer would break the aliasing rules.
    std::memcpy(&bits, &v, 4);
    PutU32(at, bits);
}
inline float GetF32(const uint8_t* at) {
    const uint32_t bits = GetU32(at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}
// 24-bit two's complement.
inline void PutI24(uint8_t* at, int32_t v) {
    // Keeps the low 24 bits, so only -8388608 to 8388607 survive a round trip.
    const uint32_t bits = static_cast<uint32_t>(v);
    at[0] = static_cast<uint8_t>(bits);
    at[1] = static_cast<uint8_t>(bits >> 8);
    at[2] = static_cast<uint8_t>(bits >> 16);
}
inline int32_t GetI24(const uint8_t* at) {
    int32_t v = at[0] | (at[1] << 8) | (at[2] << 16);
    // Extends the sign from bit 23: bytes FF FF FF read as 16777215, minus 16777216 gives -1.
    return (v & 0x800000) ? v - 0x1000000 : v;
}

// Whether a 16-bit serial number comes after another, across the wrap at 65535.
inline bool SerialAfter(uint16_t a, uint16_t b) {
    // For 2 and 65535 the difference wraps to 3, so 2 comes after. Equal numbers give false.
    return static_cast<int16_t>(static_cast<uint16_t>(a - b)) > 0;
}

} // namespace Tarvok::Core::Battle::Bytes
