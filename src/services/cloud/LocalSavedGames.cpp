/*
 * Plays the part of a saved-games service with plain files: an account flag, and for each slot a
 * data file plus a ".meta.json" with play time and description. Open and Commit do their file work
 * during the call and queue just the answer on BeforeUpdate, whereas Authenticate queues the
 * sign-in itself. Both slot calls need a signed-in account and otherwise answer kStatusAuthFailed.
 */
#include "services/cloud/LocalSavedGames.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "framework/FApplication.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "services/advertisement/JSONConfigProvider.h"

#include <fstream>

namespace Nimbra::CloudSave {

namespace {

constexpr const char* kAccountFile = "account.json";

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Slot names come from the game, but a name must never leave the folder.
bool SafeName(const std::string& slot) {
    // Refuses "", "..", "a/b" and "a\b", for example; both separators are tested whatever the
    // platform.
    return !slot.empty() && slot.find('/') == std::string::npos && slot.find('\\') == std::string::npos &&
           slot != "." && slot != "..";
}

} // namespace

LocalSavedGames::LocalSavedGames(std::filesystem::path folder, std::string deviceName)
    : folder_(std::move(folder))
    , deviceName_(std::move(deviceName)) {
    // On a first run there is no account file, so the default 0 leaves the player signed out.
    const core::Json account = DataProcess::Json::Parse(ReadAll(folder_ / kAccountFile));
    signedIn_ = DataProcess::DictionaryExtension::GetInt(account, "signedIn", 0) == 1;
}

bool LocalSavedGames::SignIn() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // The flag in memory changes only after the file is written, so a failure keeps the old state.
    // An error from creating the folder is not checked, because this write then fails too.
    if (!Advertisement::WriteFileAtomically(folder_ / kAccountFile, "{\"signedIn\":1}")) return false;
    signedIn_ = true;
    return true;
}

void LocalSavedGames::Authenticate(SignInAnswer answer) {
    FApplication::BeforeUpdate().Add(core::Weakly(this,
                                                  [answer = std::move(answer)](LocalSavedGames& self) {
                                                      const bool ok = self.SignIn();
                                                      // The device "Desktop" gets the id "local.Desktop";
                                                      // a failed sign-in gives an empty id.
                                                      answer(ok, ok ? "local." + self.deviceName_
                                                                    : std::string());
                                                  }),
                                     "LocalSavedGames.Authenticate");
}

void LocalSavedGames::SignOut() {
    signedIn_ = false;
    std::error_code ec;
    std::filesystem::remove(folder_ / kAccountFile, ec);
}

SlotMetadata LocalSavedGames::ReadMetadata(const std::string& slot) const {
    SlotMetadata metadata;
    metadata.name = slot;
    const core::Json meta = DataProcess::Json::Parse(ReadAll(folder_ / (slot + ".meta.json")));
    // A slot that was never written reads as 0 seconds with no description, so opening a new slot
    // still succeeds.
    metadata.totalPlayedSeconds = DataProcess::DictionaryExtension::GetInt64(meta, "played", 0);
    metadata.description = DataProcess::DictionaryExtension::GetString(meta, "description");
    return metadata;
}

std::vector<uint8_t> LocalSavedGames::ReadSlot(const std::string& slot) const {
    const std::string bytes = ReadAll(folder_ / slot);
    return {bytes.begin(), bytes.end()};
}

void LocalSavedGames::Open(const std::string& slot, DataSource, ConflictPolicy, Answer answer) {
    // Signed out gives -3; signed in with the name "../x" gives 0, which callers treat as a
    // general failure. The source and policy are ignored, since a slot has a single stored
    // version.
    const int status = !signedIn_ ? kStatusAuthFailed : SafeName(slot) ? kStatusSuccess : 0;
    // Files are read only for an accepted name. The metadata is taken now, so a Commit made before
    // the answer arrives does not show in it.
    const SlotMetadata metadata = status == kStatusSuccess ? ReadMetadata(slot) : SlotMetadata{slot, 0, {}};
    FApplication::BeforeUpdate().Add(
        [answer = std::move(answer), status, metadata] { answer(status, metadata); }, "LocalSavedGames.Open");
}

void LocalSavedGames::Commit(const SlotMetadata& opened, const MetadataUpdate& update,
                             std::vector<uint8_t> data, Answer answer) {
    int status = kStatusAuthFailed;
    SlotMetadata written{opened.name, static_cast<double>(update.playedSeconds), update.description};
    if (signedIn_) {
        // Stays a failure until both files are written.
        status = 0;
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        core::Json meta = core::Json::NewObject();
        meta.Set("played", update.playedSeconds);
        meta.Set("description", update.description);
        const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
        // The data goes first and && stops at the first failure, so new metadata is never stored
        // for data that was not written.
        if (SafeName(opened.name) && Advertisement::WriteFileAtomically(folder_ / opened.name, bytes) &&
            Advertisement::WriteFileAtomically(folder_ / (opened.name + ".meta.json"),
                                               DataProcess::Json::Encode(meta)))
            status = kStatusSuccess;
        else
            core::Log::Warning("Saved game {} cannot be written", opened.name);
    }
    FApplication::BeforeUpdate().Add(
        [answer = std::move(answer), status, written] { answer(status, written); }, "LocalSavedGames.Commit");
}

} // namespace Nimbra::CloudSave
