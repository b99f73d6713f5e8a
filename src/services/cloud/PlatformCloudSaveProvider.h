#pragma once
// The cloud copy of the progress: one slot of the saved-games service, written (never
// read back) one request at a time. A request keeps itself alive until its last
// answer, so its callbacks run even after the provider forgot it.
#include "services/cloud/CloudSaveTypes.h"
#include "services/cloud/ISaveGamesClient.h"

#include <memory>

namespace Nimbra::CloudSave {

class PlatformCloudSaveProvider;

class PlatformSaver : public ICloudSaveWriteRequest {
public:
    PlatformSaver(SaveRequestParams saveParams, core::Ref<ISaveGamesClient> client,
                  PlatformCloudSaveProvider& manager);

    void Execute(std::function<void()> onSuccess,
                 std::function<void(CloudStorageFailureReason)> onError) override;
    bool IsComplited() const override { return complited_; }

private:
    void SlotOpened(const SlotMetadata& metadata);
    void SlotWritten();
    void WriteResultOpened(const SlotMetadata& metadata);
    void ConflictResolved(SaveConflictSelectedSource source);
    void Rewrite(const SlotMetadata& metadata);
    void HandleError(int status);
    void Open(ConflictPolicy policy, std::function<void(PlatformSaver&, const SlotMetadata&)> next);

    SaveRequestParams _saveParams;
    core::Ref<ISaveGamesClient> client_;
    PlatformCloudSaveProvider& manager_;
    std::function<void()> _onSuccess;
    std::function<void(CloudStorageFailureReason)> _onError;
    std::unique_ptr<SaveMetadata> _currentMetedata;
    bool complited_ = false;
};

class PlatformCloudSaveProvider : public ICloudSaveProvider {
public:
    static constexpr const char* kSlotName = "progress00.sav";

    PlatformCloudSaveProvider(core::Ref<ISaveGamesClient> client,
                              std::unique_ptr<ICloudSaveConflictResolver> resolver);

    bool IsReadyToSave() const override { return _client->IsSignedIn(); }
    core::Ref<ICloudSaveWriteRequest> CreateWriteRequest(SaveRequestParams saveParams) override;
    void CloseRequest(const ICloudSaveWriteRequest* request);
    ICloudSaveConflictResolver& ConflictResolver() { return *resolver_; }

private:
    core::Ref<ISaveGamesClient> _client;
    std::unique_ptr<ICloudSaveConflictResolver> resolver_;
    core::Ref<PlatformSaver> _activeRequest;
};

} // namespace Nimbra::CloudSave
