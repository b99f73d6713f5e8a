// The only source that sees libcrypto.
#include "apart/serverapi/Signature.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Nimbra::Network {

uint64_t KeyedMix(std::span<const uint8_t> key, std::span<const uint8_t> message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The data pointer of an empty span may be null, so HMAC is given a real address with length
    // zero.
    static const unsigned char kNoKey = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()),
              message.empty() ? &kNoKey : message.data(), message.size(), digest, &length) ||
        length < 8)
        throw std::runtime_error("keyed mix failed");
    uint64_t value = 0;
    // Starting from digest[7] leaves digest[0] as the lowest byte: 01 02 and six zeros give
    // 0x0201.
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | digest[i];
    return value;
}

// Views the characters as bytes without copying, so both overloads give the same value for the
// same content.
uint64_t KeyedMix(std::span<const uint8_t> key, std::string_view message) {
    return KeyedMix(
        key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(message.data()), message.size()));
}

} // namespace Nimbra::Network
