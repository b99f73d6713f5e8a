#pragma once
// The saved-games service as the cloud copy sees it: sign-in, and slots opened and
// committed with answers that come later through callbacks.
#include "core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Nimbra::CloudSave {

// Answers of the service that the cloud copy tells apart; anything else is a failure.
enum SavedGameStatus : int { kStatusSuccess = 1, kStatusTimeout = -1, kStatusAuthFailed = -3 };

enum class DataSource { ReadNetworkOnly };
enum class ConflictPolicy { LongestPlaytime, UseUnmerged };

struct SlotMetadata {
    std::string name;
    double totalPlayedSeconds = 0;
    std::string description;
};

struct MetadataUpdate {
    int32_t playedSeconds = 0;
    std::string description;
};

class ISaveGamesClient : public core::Object {
public:
    using Answer = std::function<void(int status, const SlotMetadata& metadata)>;

    using SignInAnswer = std::function<void(bool ok, const std::string& userId)>;

    virtual bool IsSignedIn() const = 0;
    // The interactive sign-in; the answer comes later, with the account's user id.
    virtual void Authenticate(SignInAnswer answer) = 0;
    virtual std::string DeviceName() const = 0;
    virtual void Open(const std::string& slot, DataSource source, ConflictPolicy policy, Answer answer) = 0;
    virtual void Commit(const SlotMetadata& opened, const MetadataUpdate& update, std::vector<uint8_t> data,
                        Answer answer) = 0;
};

} // namespace Nimbra::CloudSave
