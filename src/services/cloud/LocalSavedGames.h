#pragma once
// The saved-games service of this build: an account flag and slots kept in a folder
// of the data folder ("cloud/"). Signed out until the player signs in. Answers come
// on the next frame, as a service's would.
#include "services/cloud/ISaveGamesClient.h"

#include <filesystem>

namespace Nimbra::CloudSave {

class LocalSavedGames : public ISaveGamesClient {
public:
    static constexpr const char* kFolderName = "cloud";

    // The sign-in state is read from the folder.
    explicit LocalSavedGames(std::filesystem::path folder, std::string deviceName = "Desktop");

    bool IsSignedIn() const override { return signedIn_; }
    // Signs in on the next frame as the local pilot of this device.
    void Authenticate(SignInAnswer answer) override;
    std::string DeviceName() const override { return deviceName_; }
    void Open(const std::string& slot, DataSource source, ConflictPolicy policy, Answer answer) override;
    void Commit(const SlotMetadata& opened, const MetadataUpdate& update, std::vector<uint8_t> data,
                Answer answer) override;

    // False when the folder cannot be written.
    bool SignIn();
    void SignOut();
    std::vector<uint8_t> ReadSlot(const std::string& slot) const;

private:
    SlotMetadata ReadMetadata(const std::string& slot) const;
    std::filesystem::path folder_;
    std::string deviceName_;
    bool signedIn_ = false;
};

} // namespace Nimbra::CloudSave
