/*
 * Runs one cloud write at a time as a chain of service calls, each continued in the answer to the
 * one before. Execute opens the slot, commits the data and opens the slot again to see what the
 * service now holds. Success is reported at that point, and only then is a version with longer
 * play time treated as a conflict. If the resolver picks Mine, the kept copy is committed a second
 * time. A failed status at any step leads to HandleError, which ends the request.
 */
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
    if (!IsRequestAllowed()) return nullptr;
    _activeRequest = core::Make<PlatformSaver>(std::move(saveParams), _client, *this);
    return _activeRequest;
}

void PlatformCloudSaveProvider::CloseRequest(const ICloudSaveRequest* request) {
    // Compares identity, so a late close from an earlier request does not free the slot of the
    // current one.
    if (_activeRequest.Get() == request) _activeRequest = nullptr;
}

void PlatformSaveRequest::HandleError(int status) {
    // Timeout (-1) becomes NetworkFailed and -3 becomes NeedAuthorization; any other status, such
    // as 0, becomes Failed.
    HandleError(status == kStatusTimeout      ? CloudStorageFailureReason::NetworkFailed
                : status == kStatusAuthFailed ? CloudStorageFailureReason::NeedAuthorization
                                              : CloudStorageFailureReason::Failed);
}

void PlatformSaveRequest::HandleError(CloudStorageFailureReason reason) {
    // Marked complete before the callback runs, so the callback already sees a finished request.
    // Taking the callback out first keeps it from being called twice.
    complited_ = true;
    std::function<void(CloudStorageFailureReason)> error = std::move(_onError);
    _onError = nullptr;
    if (error) error(reason);
}

PlatformSaver::PlatformSaver(SaveRequestParams saveParams, core::Ref<ISaveGamesClient> client,
                             ICloudSaveRequestManager& manager)
    : PlatformSaveRequest(std::move(client), manager)
    , _saveParams(std::move(saveParams)) {}

// Shared by the steps after the first commit: next runs only on success, so each step handles just
// its own good case.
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
    client_->Open(_saveParams.SlotName, DataSource::ReadNetworkOnly, ConflictPolicy::LongestPlaytime,
                  core::Keep(this, [](PlatformSaver& self, int status, const SlotMetadata& m) {
                      self.SlotOpenProcess(status, m);
                  }));
}

void PlatformSaver::SlotOpenProcess(int status, const SlotMetadata& metadata) {
    if (status != kStatusSuccess)
        HandleError(status);
    else
        SlotOpened(metadata);
}

void PlatformSaver::SlotOpened(const SlotMetadata& metadata) {
    // A device named "Desktop" with 3600 of play time gives "Desktop:3600".
    const std::string description = client_->DeviceName() + ":" + std::to_string(_saveParams.InGameTime);
    // Must exist before Commit, because the answer leads to CheckConflicts and Rewrite, which read
    // it without a null check.
    _currentMetedata =
        std::make_unique<SaveMetadata>(_saveParams.InGameTime, description, _saveParams.GameData);
    client_->Commit(metadata, {_saveParams.InGameTime, description}, _saveParams.GameData,
                    core::Keep(this, [](PlatformSaver& self, int status, const SlotMetadata& m) {
                        self.SlotWriteProcess(status, m);
                    }));
}

void PlatformSaver::SlotWriteProcess(int status, const SlotMetadata&) {
    if (status != kStatusSuccess)
        HandleError(status);
    else
        SlotWritten();
}

void PlatformSaver::SlotWritten() {
    Open(ConflictPolicy::LongestPlaytime,
         [](PlatformSaver& self, const SlotMetadata& m) { self.WriteResultOpened(m); });
}

void PlatformSaver::WriteResultOpened(const SlotMetadata& metadata) {
    // The player's save is confirmed before any conflict is settled, so a slow resolver cannot
    // hold it back. If the success callback throws, the conflict check is not reached.
    Success();
    CheckConflicts(metadata);
}

void PlatformSaver::Success() {
    // Completed even when the callback throws; the exception goes on to the caller.
    struct Complete {
        PlatformSaver& self;
        ~Complete() { self.complited_ = true; }
    } complete{*this};
    std::function<void()> success = std::move(_onSuccess);
    if (success) success();
}

void PlatformSaver::CheckConflicts(const SlotMetadata& metadata) {
    const PlatformConflictMetadata theirs(metadata);
    // With 300 played here, a cloud version of 300 ends the request quietly, while 301 goes to the
    // resolver.
    if (theirs.IngameTime() <= _currentMetedata->IngameTime()) return;
    manager_.ConflictResolver().BeginResolve(
        *_currentMetedata, theirs,
        core::Keep(this, [](PlatformSaver& self, SaveConflictSelectedSource source) {
            self.ConflictResolved(source);
        }));
}

void PlatformSaver::ConflictResolved(SaveConflictSelectedSource source) {
    // Keeping theirs needs no further write, so the request simply stays complete.
    if (source == SaveConflictSelectedSource::Theirs) return;
    // The request is running again; the last Open of the rewrite or HandleError marks it complete
    // once more.
    complited_ = false;
    Open(ConflictPolicy::LongestPlaytime,
         [](PlatformSaver& self, const SlotMetadata& m) { self.Rewrite(m); });
}

void PlatformSaver::Rewrite(const SlotMetadata& metadata) {
    // Uses the metadata of the fresh Open but the time, description and data of the first commit.
    client_->Commit(metadata, {_currentMetedata->IngameTime(), _currentMetedata->Description()},
                    _currentMetedata->Data,
                    core::Keep(this, [](PlatformSaver& self, int status, const SlotMetadata&) {
                        if (status != kStatusSuccess) {
                            // Success does not clear _onError, so a failure here can still reach
                            // the caller after onSuccess has run.
                            self.HandleError(status);
                            return;
                        }
                        // The metadata of this last Open is not used; its arrival marks the end of
                        // the rewrite.
                        self.Open(ConflictPolicy::UseUnmerged,
                                  [](PlatformSaver& s, const SlotMetadata&) { s.complited_ = true; });
                    }));
}

} // namespace Nimbra::CloudSave
