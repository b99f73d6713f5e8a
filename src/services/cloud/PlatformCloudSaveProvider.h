#pragma once
// The cloud copy of the progress: one slot of the saved-games service, written (never
// read back) one request at a time. A request keeps itself alive until its last
// answer, so its callbacks run even after the provider forgot it.
#include "services/cloud/CloudSaveTypes.h"
#include "services/cloud/ISaveGamesClient.h"

#include <memory>

namespace Nimbra::CloudSave {

// The version found in the slot, as the conflict resolver sees it.
struct PlatformConflictMetadata : ISaveConflictVersion {
    explicit PlatformConflictMetadata(SlotMetadata metadata)
        : Metadata(std::move(metadata)) {}
    // Whole seconds; the fraction is dropped.
    int32_t IngameTime() const override { return static_cast<int32_t>(Metadata.totalPlayedSeconds); }
    std::string Description() const override { return Metadata.description; }
    SlotMetadata Metadata;
};

// What every request to the service shares: its client, its manager, and how a
// failed answer ends it.
class PlatformSaveRequest : public ICloudSaveWriteRequest {
public:
    bool IsComplited() const override { return complited_; }
    ISaveGamesClient& Client() const { return *client_; }
    ICloudSaveRequestManager& Manager() const { return manager_; }

protected:
    PlatformSaveRequest(core::Ref<ISaveGamesClient> client, ICloudSaveRequestManager& manager)
        : client_(std::move(client))
        , manager_(manager) {}
    // A service status: time-out, sign-in or any other failure.
    void HandleError(int status);
    // Completes the request and hands the reason to the error callback.
    void HandleError(CloudStorageFailureReason reason);

    core::Ref<ISaveGamesClient> client_;
    ICloudSaveRequestManager& manager_;
    std::function<void(CloudStorageFailureReason)> _onError;
    bool complited_ = false;
};

class PlatformSaver : public PlatformSaveRequest {
public:
    PlatformSaver(SaveRequestParams saveParams, core::Ref<ISaveGamesClient> client,
                  ICloudSaveRequestManager& manager);

    void Execute(std::function<void()> onSuccess,
                 std::function<void(CloudStorageFailureReason)> onError) override;

private:
    void SlotOpenProcess(int status, const SlotMetadata& metadata);
    void SlotOpened(const SlotMetadata& metadata);
    void SlotWriteProcess(int status, const SlotMetadata& metadata);
    void SlotWritten();
    void WriteResultOpened(const SlotMetadata& metadata);
    void Success();
    void CheckConflicts(const SlotMetadata& metadata);
    void ConflictResolved(SaveConflictSelectedSource source);
    void Rewrite(const SlotMetadata& metadata);
    void Open(ConflictPolicy policy, std::function<void(PlatformSaver&, const SlotMetadata&)> next);

    SaveRequestParams _saveParams;
    std::function<void()> _onSuccess;
    std::unique_ptr<SaveMetadata> _currentMetedata;
};

class PlatformCloudSaveProvider : public ICloudSaveProvider, public ICloudSaveRequestManager {
public:
    PlatformCloudSaveProvider(core::Ref<ISaveGamesClient> client,
                              std::unique_ptr<ICloudSaveConflictResolver> resolver);

    bool IsReadyToSave() const override { return _client->IsSignedIn(); }
    core::Ref<ICloudSaveWriteRequest> CreateWriteRequest(SaveRequestParams saveParams) override;
    void CloseRequest(const ICloudSaveRequest* request) override;
    ICloudSaveConflictResolver& ConflictResolver() override { return *resolver_; }
    // No request runs: none was made or the last one has completed.
    bool IsRequestAllowed() const { return CheckExistedRequest(); }

private:
    bool CheckExistedRequest() const { return !_activeRequest || _activeRequest->IsComplited(); }

    core::Ref<ISaveGamesClient> _client;
    std::unique_ptr<ICloudSaveConflictResolver> resolver_;
    core::Ref<PlatformSaver> _activeRequest;
};

} // namespace Nimbra::CloudSave
