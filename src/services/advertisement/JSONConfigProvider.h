#pragma once
// One source of the advert configuration. A source reads its document, possibly on a
// worker, and completes on the main thread with the document's version, or 0 when it
// has nothing to apply. A failing source completes with 0 so the next one is read.
#include "core/Ref.h"
#include "core/json/Json.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Nimbra::Advertisement {

class IZoneProvider;

class JSONConfigProvider : public core::Object {
public:
    using VersionCallback = std::function<void(int version)>;

    // minVersion is the highest version applied so far.
    virtual void GetVersionAsync(int minVersion, VersionCallback done) = 0;
    virtual const char* KindName() const = 0;
    // Reports errorMessage as well when it is given.
    // True with the document's version when the text is a JSON object that the zone
    // provider can apply (a tier with "inter", "reward" and "defaultInter").
    bool TryParseConfig(std::string_view text, int& version, const char* errorMessage);
    const core::Json& GetConfig() const { return _parsedConfig; }

    // The configuration manager hands its tier picker over so documents are checked whole.
    void SetZoneProvider(const IZoneProvider* zone) { zone_ = zone; }

protected:
    core::Json _parsedConfig;
    const IZoneProvider* zone_ = nullptr;
};

// The packaged text resource; completes at once.
class ResourcesJSONProvider : public JSONConfigProvider {
public:
    explicit ResourcesJSONProvider(std::string path)
        : _path(std::move(path)) {}
    void GetVersionAsync(int minVersion, VersionCallback done) override;
    const char* KindName() const override { return "ResourcesJSONProvider"; }

private:
    std::string _path;
};

// The copy of the last newer remote document, in the data folder; read on a worker.
class CashedJSONProvider : public JSONConfigProvider {
public:
    explicit CashedJSONProvider(const std::string& fileName);
    void GetVersionAsync(int minVersion, VersionCallback done) override;
    const char* KindName() const override { return "CashedJSONProvider"; }

private:
    std::filesystem::path _cashedPath;
};

// The document on the configuration server, fetched by one GET on a worker; a newer
// valid document replaces the cache file atomically. An empty address skips it.
class RemotedJSONProvider : public JSONConfigProvider {
public:
    RemotedJSONProvider(std::string url, const std::string& cacheFileName);
    void GetVersionAsync(int minVersion, VersionCallback done) override;
    const char* KindName() const override { return "RemotedJSONProvider"; }

private:
    std::filesystem::path _cashedPath;
    std::string _url;
};

// Writes the text beside the path, then renames it over the path, so that a stop at
// any point leaves the old or the new file. False when the disk refuses.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

} // namespace Nimbra::Advertisement
