/*
 * Gets the advert configuration from a packaged resource, a cache file or a server, and answers
 * each request with a version number, where 0 stands for nothing to apply. All three sources pass
 * their text through TryParseConfig, which checks it and keeps the parsed document. The resource
 * answers before its call returns, while file reads and downloads run in the background. A newer
 * remote document is also written to the cache file.
 */
#include "services/advertisement/JSONConfigProvider.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "framework/statistic/MetricsController.h"
#include "services/advertisement/LocaleZoneProvider.h"
#include "services/remote/HttpGet.h"
#include "services/remote/MainThread.h"

#include <fstream>
#include <sstream>

namespace Nimbra::Advertisement {

using Statistic::MetricsController;

namespace {

// Why a parsed object cannot be applied, or empty when it can.
std::string ShapeFault(const core::Json& document, const IZoneProvider* zone) {
    const core::Json tiers = document.Get("tiers");
    if (!tiers.IsArray() || tiers.Empty()) return "no \"tiers\"";
    // Without a zone provider the active tier cannot be picked, so only the presence of tiers is
    // checked.
    if (!zone) return {};
    // Only the tier chosen for this player is checked; a malformed tier elsewhere in the list does
    // not reject the document.
    const core::Json tier = zone->GetActiveZone(document);
    if (!tier.IsObject()) return "the active tier is not an object";
    if (!tier.Get("inter").IsArray()) return "the active tier has no \"inter\" array";
    if (!tier.Get("reward").IsArray()) return "the active tier has no \"reward\" array";
    if (!tier.Get("defaultInter").IsObject()) return "the active tier has no \"defaultInter\" object";
    return {};
}

// Separates a file that is absent from one that exists but could not be read.
struct FileRead {
    bool exists = false;
    bool ok = false;
    std::string text;
};

// Works on its argument alone, so it can run off the main thread without touching a provider.
FileRead ReadFile(const std::filesystem::path& path) {
    FileRead read;
    std::error_code ec;
    // The error_code overload reports a failed lookup as "not there" instead of throwing.
    if (!std::filesystem::exists(path, ec)) return read;
    read.exists = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return read;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file still counts as read; its empty text is turned down later by the parser step.
    read.ok = !in.bad();
    read.text = std::move(text).str();
    return read;
}

} // namespace

bool JSONConfigProvider::TryParseConfig(std::string_view text, int& version, const char* errorMessage) {
    // Set first because some callers ignore the result and pass the version on, so a failure has
    // to read as 0.
    version = 0;
    std::string error;
    core::Json parsed = DataProcess::Json::Parse(text, &error);
    if (parsed.IsObject()) {
        // Replaces whatever the parser left in error, so for an object the shape check alone
        // decides.
        error = ShapeFault(parsed, zone_);
    } else if (error.empty()) {
        // Reached when the parser gave no message yet the result is not an object, for example a
        // bare array.
        error = text.empty() ? "empty text" : "not a JSON object";
    }
    if (!error.empty()) {
        MetricsController::LogError("sdk", "Invalid configuration file\n" + error, "");
        if (errorMessage) MetricsController::LogError("sdk", errorMessage, "");
        return false;
    }
    // Stored only after the checks pass, so a rejected text leaves the earlier document in place.
    _parsedConfig = std::move(parsed);
    // A document without "version" parses successfully but reads as 0, which the manager does not
    // apply.
    version = DataProcess::DictionaryExtension::GetInt(_parsedConfig, "version", 0);
    return true;
}

void ResourcesJSONProvider::GetVersionAsync(int, VersionCallback done) {
    auto asset = Common::Utillities::LoadResource<engine::TextAsset>(_path);
    if (!asset) {
        MetricsController::LogError("sdk", "Ads config resource is missed", "");
        done(0);
        return;
    }
    int version = 0;
    // The result can be ignored: on failure version is 0, which is the answer for "nothing here".
    TryParseConfig(asset->Text(), version, "Ads config resource is invalid");
    done(version);
}

CashedJSONProvider::CashedJSONProvider(const std::string& fileName)
    : _cashedPath(Common::PersistentData::Folder() / fileName) {}

void CashedJSONProvider::GetVersionAsync(int, VersionCallback done) {
    std::error_code ec;
    // A missing cache is normal on a first run, so it is answered at once and without a warning.
    if (!std::filesystem::exists(_cashedPath, ec)) {
        done(0);
        return;
    }
    Remote::RunInBackground<FileRead>(
        [path = _cashedPath] { return ReadFile(path); },
        core::Weakly(this,
                     [done = std::move(done)](CashedJSONProvider& self, FileRead read) {
                         int version = 0;
                         if (!read.ok)
                             core::Log::Warning("Ads cache {} cannot be read", self._cashedPath.string());
                         else
                             self.TryParseConfig(read.text, version, "Ads cashed resource is invalid");
                         done(version);
                     }),
        "CashedJSONProvider.Read");
}

RemotedJSONProvider::RemotedJSONProvider(std::string url, const std::string& cacheFileName)
    : _cashedPath(Common::PersistentData::Folder() / cacheFileName)
    , _url(std::move(url)) {}

void RemotedJSONProvider::GetVersionAsync(int minVersion, VersionCallback done) {
    // An empty address means no server is set; answering 0 lets the chain of sources finish.
    if (_url.empty()) {
        done(0);
        return;
    }
    Remote::AwaitInBackground<Remote::HttpResult>(
        [url = _url](std::function<void(Remote::HttpResult)> put) {
            Remote::StartHttpGet(url, {}, std::move(put));
        },
        core::Weakly(
            this,
            [minVersion, done = std::move(done)](RemotedJSONProvider& self, Remote::HttpResult answer) {
                if (!answer.answered) {
                    core::Log::Warning("Ads remote config {}: {}", self._url, answer.error);
                    done(0);
                    return;
                }
                if (answer.status != 200) {
                    done(0);
                    return;
                }
                int version = 0;
                // Parsing comes first because it fills in version. With minVersion 5, a body of
                // version 5 answers 0 and leaves the cache file alone, while version 6 goes on.
                if (!self.TryParseConfig(answer.body, version, "Ads remote config is invalid") ||
                    version <= minVersion) {
                    done(0);
                    return;
                }
                // Only a checked and newer text reaches the cache. A failed write costs no more
                // than a warning, and the document still applies in this run.
                if (!WriteFileAtomically(self._cashedPath, answer.body))
                    core::Log::Warning("Ads cache {} cannot be written", self._cashedPath.string());
                done(version);
            }),
        "RemotedJSONProvider.Get");
}

// Writes a neighbouring ".tmp" file and then renames it over the target, so a reader finds the old
// text or the new one but not half of either. The shared folder keeps the rename within one file
// system.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, as Windows can refuse to rename a
        // file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered text out now, so a full disk shows in the stream state tested next and
        // not unseen in the destructor.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    // The target keeps its old content when the rename fails, and only the temporary file is
    // cleared away.
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace Nimbra::Advertisement
