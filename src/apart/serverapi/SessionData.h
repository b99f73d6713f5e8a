#pragma once
// The credentials of one server session: the user, the secret key, and the counters
// of requests and commands. Every request is signed with the user, its own id and the key.
#include <cstdint>
#include <string>
#include <vector>

namespace Nimbra::Network::ServerApi {

struct SessionData {
    uint64_t userID = 0;
    std::string secretKeyString;
    std::vector<uint8_t> secretKeyData;
    uint64_t requestID = 0;
    int32_t commandID = 0;

    static SessionData Make(uint64_t userID, std::string key, uint64_t requestID, int32_t commandID) {
        std::vector<uint8_t> bytes(key.begin(), key.end());
        return {userID, std::move(key), std::move(bytes), requestID, commandID};
    }

    // Below 2^63; 0 without a key.
    uint64_t GetSign() const;
    uint64_t GetUIDModificator() const;
    uint64_t GetRequestID() { return requestID++; }
    int32_t GetCommandID() { return commandID++; }
};

} // namespace Nimbra::Network::ServerApi
