#include "services/cloud/PlatformCloudSaveProvider.h"

#include "core/Deferred.h"
#include "core/Log.h"

namespace Nimbra::CloudSave {

PlatformCloudSaveProvider::PlatformCloudSaveProvider(core::Ref<ISaveGamesClient> client,
                                                     std::unique_ptr<ICloudSaveConflictResolver> resolver)
    : _client(std::move(client))
    , resolver_(std::move(resolver)) {}

core::Ref<ICloudSaveWriteRequest>
PlatformCloudSaveProvider::CreateWriteRequest(SaveRequestParams saveParams) {
    if (_activeRequest && !_activeRequest->IsComplited()) return nullptr;
    _activeRequest = core::Make<PlatformSaver>(std::move(saveParams), _client, *this);
    return _activeRequest;
}

void PlatformCloudSaveProvider::CloseRequest(const ICloudSaveWriteRequest* request) {
    if (_activeRequest.Get() == request) _activeRequest = nullptr;
}

PlatformSaver::PlatformSaver(SaveRequestParams saveParams, core::Ref<ISaveGamesClient> client,
                             PlatformCloudSaveProvider& manager)
    : _saveParams(std::move(saveParams))
    , client_(std::move(client))
    , manager_(manager) {}

void PlatformSaver::Open(ConflictPolicy policy,
                         std::function<void(PlatformSaver&, const SlotMetadata&)> next) {
    client_->Open(
        _saveParams.SlotName, DataSource::ReadNetworkOnly, policy,
        core::Keep(this, [next = std::move(next)](PlatformSaver& self, int status, const SlotMetadata& m) {
            if (status != kStatusSuccess)
                self.HandleError(status);
            else
                next(self, m);
        }));
}

void PlatformSaver::Execute(std::function<void()> onSuccess,
                            std::function<void(CloudStorageFailureReason)> onError) {
    if (complited_) return;
    _onSuccess = std::move(onSuccess);
    _onError = std::move(onError);
    Open(ConflictPolicy::LongestPlaytime,
         [](PlatformSaver& self, const SlotMetadata& m) { self.SlotOpened(m); });
}

void PlatformSaver::SlotOpened(const SlotMetadata& metadata) {
    const std::string description = client_->DeviceName() + ":" + std::to_string(_saveParams.InGameTime);
    _currentMetedata =
        std::make_unique<SaveMetadata>(_saveParams.InGameTime, description, _saveParams.GameData);
    client_->Commit(metadata, {_saveParams.InGameTime, description}, _saveParams.GameData,
                    core::Keep(this, [](PlatformSaver& self, int status, const SlotMetadata&) {
                        if (status != kStatusSuccess)
                            self.HandleError(status);
                        else
                            self.SlotWritten();
                    }));
}

void PlatformSaver::SlotWritten() {
    Open(ConflictPolicy::LongestPlaytime,
         [](PlatformSaver& self, const SlotMetadata& m) { self.WriteResultOpened(m); });
}

void PlatformSaver::WriteResultOpened(const SlotMetadata& metadata) {
    struct Complete {
        PlatformSaver& self;
        ~Complete() { self.complited_ = true; }
    };
    {
        Complete complete{*this};
        std::function<void()> success = std::move(_onSuccess);
        if (success) success();
    }
    if (static_cast<int32_t>(metadata.totalPlayedSeconds) <= _currentMetedata->IngameTime()) return;
    struct Theirs : ISaveConflictVersion {
        SlotMetadata m;
        int32_t IngameTime() const override { return static_cast<int32_t>(m.totalPlayedSeconds); }
        std::string Description() const override { return m.description; }
    } theirs;
    theirs.m = metadata;
    manager_.ConflictResolver().BeginResolve(
        *_currentMetedata, theirs,
        core::Keep(this, [](PlatformSaver& self, SaveConflictSelectedSource source) {
            self.ConflictResolved(source);
        }));
}

void PlatformSaver::ConflictResolved(SaveConflictSelectedSource source) {
    if (source == SaveConflictSelectedSource::Theirs) return;
    complited_ = false;
    Open(ConflictPolicy::LongestPlaytime,
         [](PlatformSaver& self, const SlotMetadata& m) { self.Rewrite(m); });
}

void PlatformSaver::Rewrite(const SlotMetadata& metadata) {
    client_->Commit(metadata, {_currentMetedata->IngameTime(), _currentMetedata->Description()},
                    _currentMetedata->Data,
                    core::Keep(this, [](PlatformSaver& self, int status, const SlotMetadata&) {
                        if (status != kStatusSuccess) {
                            self.HandleError(status);
                            return;
                        }
                        self.Open(ConflictPolicy::UseUnmerged,
                                  [](PlatformSaver& s, const SlotMetadata&) { s.complited_ = true; });
                    }));
}

void PlatformSaver::HandleError(int status) {
    const CloudStorageFailureReason reason =
        status == kStatusTimeout      ? CloudStorageFailureReason::NetworkFailed
        : status == kStatusAuthFailed ? CloudStorageFailureReason::NeedAuthorization
                                      : CloudStorageFailureReason::Failed;
    complited_ = true;
    std::function<void(CloudStorageFailureReason)> error = std::move(_onError);
    _onError = nullptr;
    if (error) error(reason);
}

} // namespace Nimbra::CloudSave
