/*
 * Defines what passes between the game's progress and a cloud save. A provider turns
 * SaveRequestParams into a write request, whose Execute answers through callbacks with success or
 * a CloudStorageFailureReason. If the cloud holds a different version, the request asks its
 * manager for a resolver and hands it both versions as ISaveConflictVersion. The resolver's answer
 * decides whether this device's data is written again.
 */
#pragma once
// The records and interfaces through which the progress copies itself to the cloud.
#include "core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Nimbra::CloudSave {

enum class CloudLoadType { Silent = 0, Forced = 1 };
enum class CloudStorageFailureReason {
    NetworkFailed = 0,
    Failed = 1,
    NeedAuthorization = 2,
    SystemBuisy = 3
};
enum class SaveConflictSelectedSource { Mine = 0, Theirs = 1 };

struct SaveRequestParams {
    // The buffer is taken by value and moved into place, so a caller that moves its data in pays
    // for no copy.
    SaveRequestParams(std::vector<uint8_t> gameData, std::string slotName, int32_t inGameTime,
                      CloudLoadType loadType)
        : SlotName(std::move(slotName))
        , LoadType(loadType)
        , InGameTime(inGameTime)
        , GameData(std::move(gameData)) {}
    std::string SlotName;
    CloudLoadType LoadType;
    int32_t InGameTime;
    std::vector<uint8_t> GameData;
};

class ISaveConflictVersion {
public:
    virtual ~ISaveConflictVersion() = default;
    virtual int32_t IngameTime() const = 0;
    virtual std::string Description() const = 0;
};

// The version this device writes.
struct SaveMetadata : ISaveConflictVersion {
    SaveMetadata(int32_t time, std::string description, std::vector<uint8_t> data)
        : time_(time)
        , description_(std::move(description))
        , Data(std::move(data)) {}
    int32_t IngameTime() const override { return time_; }
    std::string Description() const override { return description_; }
    int32_t time_;
    std::string description_;
    // Kept with the metadata so that the same bytes can be written again when a conflict goes to
    // Mine.
    std::vector<uint8_t> Data;
};

class ICloudSaveConflictResolver {
public:
    virtual ~ICloudSaveConflictResolver() = default;
    // PlatformSaver passes a local object as theirs, so a resolver that answers later must first
    // copy what it needs from it.
    virtual void BeginResolve(const ISaveConflictVersion& mine, const ISaveConflictVersion& theirs,
                              std::function<void(SaveConflictSelectedSource)> onComplited) = 0;
};

// Keeps whichever version holds more play time; a tie keeps theirs.
class AutoConflictResolver : public ICloudSaveConflictResolver {
public:
    void BeginResolve(const ISaveConflictVersion& mine, const ISaveConflictVersion& theirs,
                      std::function<void(SaveConflictSelectedSource)> onComplited) override {
        // Answers before returning. With 120 against 120 the result is Theirs; mine needs at least
        // 121 to win.
        onComplited(theirs.IngameTime() >= mine.IngameTime() ? SaveConflictSelectedSource::Theirs
                                                             : SaveConflictSelectedSource::Mine);
    }
};

class ICloudSaveRequest : public core::Object {
public:
    virtual bool IsComplited() const = 0;
};

class ICloudSaveWriteRequest : public ICloudSaveRequest {
public:
    // The callbacks may run long after Execute returns, so whatever they capture has to live until
    // then.
    virtual void Execute(std::function<void()> onSuccess,
                         std::function<void(CloudStorageFailureReason)> onError) = 0;
};

// The owner of the requests: frees its slot for the next one and resolves conflicts.
class ICloudSaveRequestManager {
public:
    virtual ~ICloudSaveRequestManager() = default;
    // The pointer serves to identify the request: closing one that is no longer active must leave
    // the active one alone.
    virtual void CloseRequest(const ICloudSaveRequest* request) = 0;
    virtual ICloudSaveConflictResolver& ConflictResolver() = 0;
};

class ICloudSaveProvider {
public:
    virtual ~ICloudSaveProvider() = default;
    virtual bool IsReadyToSave() const = 0;
    // Null while another request still runs.
    virtual core::Ref<ICloudSaveWriteRequest> CreateWriteRequest(SaveRequestParams saveParams) = 0;
};

} // namespace Nimbra::CloudSave
