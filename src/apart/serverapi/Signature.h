#pragma once
// The keyed mixing that the client and the game server share for request
// signatures and datagram checks: HMAC-SHA256 of the message under the key, its
// first eight bytes read little-endian. Callers cut the value to their width.
#include <cstdint>
#include <span>
#include <string_view>

namespace Nimbra::Network {

uint64_t KeyedMix(std::span<const uint8_t> key, std::span<const uint8_t> message);
uint64_t KeyedMix(std::span<const uint8_t> key, std::string_view message);

} // namespace Nimbra::Network
