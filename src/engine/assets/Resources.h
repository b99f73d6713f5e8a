#pragma once
// Loads baked content by extension-less path and type: Load<TextAsset>("data/levels/x").
// Each type has one loader, registered with the file extensions it reads; the first
// extension present for a path wins. Loaded assets are cached by path and type, so one
// path gives one shared instance until it is unloaded. A missing path gives null, and
// a path that differs from a file's only in case also warns, naming that file.
//
// LoadAsync reads the file on a worker thread and finishes on the main thread inside
// PumpCompletions, which the frame runner calls between frames: decoding and the
// callback never run on the worker, so assets and their counts stay single-threaded.
#include "core/List.h"
#include "core/Ref.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/ContentIndex.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class FileReader;

class Resources {
public:
    // A loader turns a file into an asset; it may take the bytes, and it throws or
    // returns null when the file is broken.
    template <class T>
    using Loader = std::function<core::Ref<T>(AssetFile& file)>;
    template <class T>
    using Completion = std::function<void(core::Ref<T>)>;
    // An optional first step of loading, run on the reading thread for asynchronous
    // loads: the costly, self-contained work (decoding pixels or sound) that fills
    // file.prepared. It may touch nothing but the file; it throws when the file is broken.
    using Prepare = std::function<void(AssetFile& file)>;

    // Lists the content folder at once; TextAsset is registered for text and data files.
    explicit Resources(std::filesystem::path contentRoot);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    // A later registration for the same type replaces the earlier one.
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, Loader<T> load, Prepare prepare = nullptr) {
        AddLoader(
            typeid(T), typeid(T).name(), std::move(extensions),
            [load = std::move(load)](AssetFile& file) -> core::Ref<core::Object> { return load(file); },
            std::move(prepare));
    }
    template <class T>
    bool HasLoader() const {
        return loaders_.count(typeid(T)) != 0;
    }

    // Whether a file for the path is there that the type's loader reads; loads nothing.
    template <class T>
    bool Exists(std::string_view path) const {
        auto it = loaders_.find(typeid(T));
        return it != loaders_.end() && index_.Find(path, it->second.extensions).has_value();
    }

    template <class T>
    core::Ref<T> Load(std::string_view path) {
        return Cast<T>(LoadErased(typeid(T), path));
    }
    // Calls `done` inside a later PumpCompletions, with null when the path is missing
    // or the file is broken; never inside this call, even when the asset is cached.
    template <class T>
    void LoadAsync(std::string_view path, Completion<T> done) {
        LoadAsyncErased(typeid(T), path, [done = std::move(done)](core::Ref<core::Object> asset) {
            if (done) done(Cast<T>(std::move(asset)));
        });
    }
    // Every asset of the type below the folder, at any depth, sorted by path.
    template <class T>
    core::List<core::Ref<T>> LoadAll(std::string_view folder) {
        core::List<core::Ref<T>> out;
        for (core::Ref<core::Object>& asset : LoadAllErased(typeid(T), folder))
            out.push_back(Cast<T>(std::move(asset)));
        return out;
    }

    // Drops the cached assets of one path, of every type; holders keep theirs.
    void Unload(std::string_view path);
    // Drops the cached assets that nothing else holds; returns how many.
    int UnloadUnused();
    // Drops the whole cache and forgets the pending asynchronous loads.
    void Clear();
    // Lists the content folder again, for files that changed on disk.
    void Rescan();

    // Finishes the asynchronous loads whose files have been read, in request order.
    void PumpCompletions();
    // Asynchronous loads not yet completed.
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    // Blocks until the worker has read everything asked so far; PumpCompletions then
    // completes them all. For tests and loading screens.
    void WaitForReads();

    const ContentIndex& Index() const { return index_; }
    int CachedCount() const;

private:
    using ErasedLoader = std::function<core::Ref<core::Object>(AssetFile&)>;
    using ErasedCompletion = std::function<void(core::Ref<core::Object>)>;
    struct LoaderEntry {
        std::string typeName;
        std::vector<std::string> extensions;
        ErasedLoader load;
        Prepare prepare;
    };
    struct Pending {
        std::type_index type;
        std::string path;
        ContentEntry entry;
        ErasedCompletion done;
        bool ready = false;
        core::Ref<core::Object> asset;
        AssetFile file;
        std::string readError;
        std::string prepareError;
    };

    template <class T>
    static core::Ref<T> Cast(core::Ref<core::Object> asset) {
        return core::Ref<T>(static_cast<T*>(asset.Get()));
    }

    void AddLoader(std::type_index type, const char* typeName, std::vector<std::string> extensions,
                   ErasedLoader load, Prepare prepare);
    const LoaderEntry* FindLoader(std::type_index type) const;
    std::optional<ContentEntry> Locate(const LoaderEntry& loader, std::string_view path) const;
    core::Ref<core::Object> Cached(std::type_index type, std::string_view path) const;
    core::Ref<core::Object> Decode(std::type_index type, const LoaderEntry& loader, AssetFile& file);
    core::Ref<core::Object> LoadErased(std::type_index type, std::string_view path);
    void LoadAsyncErased(std::type_index type, std::string_view path, ErasedCompletion done);
    std::vector<core::Ref<core::Object>> LoadAllErased(std::type_index type, std::string_view folder);
    void CollectReads();

    ContentIndex index_;
    std::map<std::type_index, LoaderEntry> loaders_;
    // Path, then type, to the shared instance.
    std::map<std::string, std::map<std::type_index, core::Ref<core::Object>>, std::less<>> cache_;
    std::map<uint64_t, Pending> pending_;
    uint64_t nextRequest_ = 1;
    std::unique_ptr<FileReader> reader_;
};

} // namespace engine
