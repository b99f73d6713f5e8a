/*
 * Loads assets by type and path and caches them. A synchronous load goes through the cache, the
 * loader table, the index and the file, and ends in Decode. An asynchronous one puts a Pending
 * entry in pending_, lets the reader fetch the file, and ends in the same Decode when
 * PumpCompletions runs. Callbacks therefore run only inside PumpCompletions, which must be called
 * regularly for them to arrive. Loads that fail give null and are not cached.
 */
#include "engine/assets/Resources.h"

#include "core/Log.h"
#include "engine/assets/Asset.h"
#include "engine/assets/FileRead.h"
#include "engine/assets/FileReader.h"
#include "engine/assets/TextAsset.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {
namespace {

// The demangler allocates its result with malloc, hence the free, which accepts null as well. When
// demangling fails, the raw name is used.
std::string Readable(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : mangled;
    std::free(name);
    return out;
}

} // namespace

Resources::Resources(std::filesystem::path contentRoot)
    : index_(std::move(contentRoot))
    , reader_(std::make_unique<FileReader>()) {
    RegisterLoader<TextAsset>({"txt", "json", "csv", "xml", "bytes"}, &TextAsset::FromFile);
}

Resources::~Resources() = default;

void Resources::AddLoader(std::type_index type, const char* typeName, std::vector<std::string> extensions,
                          ErasedLoader load, Prepare prepare) {
    // Registering a type again replaces its loader.
    loaders_.insert_or_assign(
        type, LoaderEntry{Readable(typeName), std::move(extensions), std::move(load), std::move(prepare)});
}

const Resources::LoaderEntry* Resources::FindLoader(std::type_index type) const {
    auto it = loaders_.find(type);
    if (it != loaders_.end()) return &it->second;
    core::Log::Error("resources: no loader is registered for type {}", Readable(type.name()));
    return nullptr;
}

std::optional<ContentEntry> Resources::Locate(const LoaderEntry& loader, std::string_view path) const {
    std::optional<ContentEntry> entry = index_.Find(path, loader.extensions);
    if (!entry) {
        if (std::optional<std::string> near = index_.NearMatch(path))
            core::Log::Warning("resources: '{}' not found; '{}' differs only in case", path, *near);
    }
    return entry;
}

// The cache goes by path, then by type, so one file can be held as several kinds of asset at once.
core::Ref<core::Object> Resources::Cached(std::type_index type, std::string_view path) const {
    auto byPath = cache_.find(path);
    if (byPath == cache_.end()) return nullptr;
    auto byType = byPath->second.find(type);
    return byType == byPath->second.end() ? nullptr : byType->second;
}

// The last step of both kinds of load. Errors are logged here and nothing is stored, so a later
// load tries again.
core::Ref<core::Object> Resources::Decode(std::type_index type, const LoaderEntry& loader, AssetFile& file) {
    core::Ref<core::Object> asset;
    try {
        // An asynchronous read has already run this step on the reader's side; a synchronous one
        // has not, so it runs now.
        if (loader.prepare && !file.prepared.has_value()) loader.prepare(file);
        asset = loader.load(file);
    } catch (const std::exception& e) {
        core::Log::Error("{}: {}", file.filePath, e.what());
        return nullptr;
    }
    if (!asset) {
        core::Log::Error("{}: could not be loaded as {}", file.filePath, loader.typeName);
        return nullptr;
    }
    // A path the loader has set itself is kept.
    if (auto* named = dynamic_cast<Asset*>(asset.Get()); named && named->Path().empty())
        named->SetPath(file.path);
    cache_[file.path].insert_or_assign(type, asset);
    return asset;
}

core::Ref<core::Object> Resources::LoadErased(std::type_index type, std::string_view path) {
    // Tested before the index, so a cached asset is still found after its file has gone.
    if (core::Ref<core::Object> hit = Cached(type, path)) return hit;
    const LoaderEntry* loader = FindLoader(type);
    if (!loader) return nullptr;
    std::optional<ContentEntry> entry = Locate(*loader, path);
    if (!entry) return nullptr;
    AssetFile file{entry->path, entry->extension, entry->filePath, {}};
    std::string error;
    if (!ReadWholeFile(file.filePath, file.bytes, error)) {
        core::Log::Error("{}: cannot be read: {}", file.filePath, error);
        return nullptr;
    }
    return Decode(type, *loader, file);
}

void Resources::LoadAsyncErased(std::type_index type, std::string_view path, ErasedCompletion done) {
    const uint64_t id = nextRequest_++;
    Pending& request =
        pending_.emplace(id, Pending{type, std::string(path), {}, std::move(done)}).first->second;
    // Cached or missing: nothing to read, so it completes on the next pump.
    if ((request.asset = Cached(type, path))) {
        request.ready = true;
        return;
    }
    const LoaderEntry* loader = FindLoader(type);
    std::optional<ContentEntry> entry = loader ? Locate(*loader, path) : std::nullopt;
    // entry stays empty in the request, which tells PumpCompletions that there is nothing to
    // decode and that the callback gets null.
    if (!entry) {
        request.ready = true;
        return;
    }
    request.entry = *entry;
    FileReadRequest read{id, {entry->path, entry->extension, entry->filePath, {}, {}}, loader->prepare};
    reader_->Request(std::move(read));
}

// Only attaches each result to its request; decoding waits for PumpCompletions, so that callbacks
// and cache changes happen there in order.
void Resources::CollectReads() {
    for (FileReadResult& read : reader_->TakeFinished()) {
        auto it = pending_.find(read.id);
        if (it == pending_.end()) continue; // forgotten by Clear
        Pending& request = it->second;
        request.ready = true;
        request.readError = std::move(read.readError);
        request.prepareError = std::move(read.prepareError);
        request.file = std::move(read.file);
    }
}

void Resources::PumpCompletions() {
    if (pending_.empty()) return;
    CollectReads();
    // Only the requests ready now: those made by a callback wait for the next pump.
    std::vector<uint64_t> ready;
    // Ids are gathered rather than iterators, since the callbacks below can add to pending_ or
    // clear it.
    for (auto& [id, request] : pending_)
        if (request.ready) ready.push_back(id);
    for (uint64_t id : ready) {
        auto it = pending_.find(id);
        // An earlier callback in this pass may have called Clear.
        if (it == pending_.end()) continue;
        // Moved out and erased before the callback runs, so the callback can change pending_
        // without touching the request in use.
        Pending request = std::move(it->second);
        pending_.erase(it);
        core::Ref<core::Object> asset = request.asset;
        if (!asset && !request.entry.filePath.empty()) {
            // A synchronous load may have cached it while the file was being read.
            asset = Cached(request.type, request.path);
            if (!asset && !request.readError.empty()) {
                core::Log::Error("{}: cannot be read: {}", request.entry.filePath, request.readError);
            } else if (!asset && !request.prepareError.empty()) {
                core::Log::Error("{}: {}", request.entry.filePath, request.prepareError);
            } else if (!asset) {
                if (const LoaderEntry* loader = FindLoader(request.type))
                    asset = Decode(request.type, *loader, request.file);
            }
        }
        try {
            // Called on failure as well, with null, so whoever asked always learns that the load
            // is over.
            if (request.done) request.done(std::move(asset));
        } catch (const std::exception& e) {
            // Logged here so that one throwing callback does not hold up the requests after it.
            core::Log::Exception(e);
        }
    }
}

// Waits for the files alone; PumpCompletions must still run before any callback is called.
void Resources::WaitForReads() { reader_->WaitIdle(); }

std::vector<core::Ref<core::Object>> Resources::LoadAllErased(std::type_index type, std::string_view folder) {
    std::vector<core::Ref<core::Object>> found;
    const LoaderEntry* loader = FindLoader(type);
    if (!loader) return found;
    std::vector<ContentEntry> entries = index_.Under(folder, loader->extensions);
    if (entries.empty()) {
        if (std::optional<std::string> near = index_.NearFolder(folder))
            core::Log::Warning("resources: folder '{}' is empty; '{}' differs only in case", folder, *near);
    }
    // Assets that fail to load are left out, so the result can be shorter than the list of files.
    // Those already cached are reused.
    for (const ContentEntry& entry : entries)
        if (core::Ref<core::Object> asset = LoadErased(type, entry.path)) found.push_back(std::move(asset));
    return found;
}

// Drops the path for every type. Assets still referenced elsewhere live on, but the next load
// reads the file again and makes a second object.
void Resources::Unload(std::string_view path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) cache_.erase(it);
}

int Resources::UnloadUnused() {
    int dropped = 0;
    // Dropping one asset can free those it held, so repeat until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto byPath = cache_.begin(); byPath != cache_.end();) {
            auto& byType = byPath->second;
            for (auto it = byType.begin(); it != byType.end();) {
                // A count of 1 means that the cache holds the last reference. Say A holds B and B
                // is visited first: B has count 2 and stays, A is dropped, the next pass finds B
                // at 1 and drops it, and a third pass changes nothing. The result is 2.
                if (it->second->RefCount() == 1) {
                    it = byType.erase(it);
                    ++dropped;
                    changed = true;
                } else {
                    ++it;
                }
            }
            // Removes a path once no type is left under it.
            byPath = byType.empty() ? cache_.erase(byPath) : std::next(byPath);
        }
    }
    return dropped;
}

int Resources::CachedCount() const {
    int count = 0;
    for (const auto& [path, byType] : cache_)
        count += static_cast<int>(byType.size());
    return count;
}

void Resources::Clear() {
    cache_.clear();
    // The callbacks of these requests are not called. Reads under way still finish, and
    // CollectReads throws them away because their ids are gone; nextRequest_ is not reset, so a
    // late result cannot match a newer request.
    pending_.clear();
}

// Refreshes the list of files only. Cached assets stay as they are, so a changed file is read
// again only after Unload, UnloadUnused or Clear has dropped its asset.
void Resources::Rescan() { index_.Rescan(); }

} // namespace engine
