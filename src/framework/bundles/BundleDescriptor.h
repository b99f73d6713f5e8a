#pragma once
// A named group of assets, loaded as a whole and used by name. Two kinds stand behind
// it: packaged resources under "bundles/<path>/", and downloaded asset bundles. The
// typed calls are thin templates over type-erased virtual operations.
#include "core/List.h"
#include "core/Ref.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Nimbra::Bundles {

class BundleDescriptor : public core::Object {
public:
    using Callback = std::function<void(BundleDescriptor&)>;
    using ObjectCallback = std::function<void(core::Ref<core::Object>)>;

    BundleDescriptor(std::string path, std::string name, bool lowPriority)
        : path_(std::move(path))
        , name_(std::move(name))
        , lowPriority_(lowPriority) {}

    virtual bool Contains(const std::string& name) = 0;
    virtual core::Ref<core::Object> GetObjectOf(std::type_index type, const char* typeName,
                                                const std::string& name) = 0;
    virtual core::List<core::Ref<core::Object>> GetAllObjectsOf(std::type_index type,
                                                                const char* typeName) = 0;
    virtual void PrewarmLoad() = 0;
    virtual std::vector<std::string> GetAssetsNames() = 0;
    virtual void Unload() = 0;
    virtual void AsyncLoadOf(std::type_index type, const std::string& assetName, ObjectCallback callback) = 0;
    virtual void AsyncLoadMainOf(std::type_index type, const char* typeName, ObjectCallback callback) = 0;
    virtual core::Ref<core::Object> mainAsset() = 0;

    template <class T>
    core::Ref<T> GetObject(const std::string& name) {
        return core::Ref<T>(dynamic_cast<T*>(GetObjectOf(typeid(T), typeid(T).name(), name).Get()));
    }
    template <class T>
    core::Ref<T> GetObjectOrNull(const std::string& name) {
        return Contains(name) ? GetObject<T>(name) : nullptr;
    }
    template <class T>
    core::List<core::Ref<T>> GetAllObjects() {
        core::List<core::Ref<T>> out;
        for (auto& object : GetAllObjectsOf(typeid(T), typeid(T).name()))
            if (auto* typed = dynamic_cast<T*>(object.Get())) out.push_back(core::Ref<T>(typed));
        return out;
    }
    template <class T>
    void AsyncLoad(const std::string& assetName, std::function<void(core::Ref<T>)> callback) {
        AsyncLoadOf(typeid(T), assetName, Typed<T>(std::move(callback)));
    }
    template <class T>
    void AsyncLoadMain(std::function<void(core::Ref<T>)> callback) {
        AsyncLoadMainOf(typeid(T), typeid(T).name(), Typed<T>(std::move(callback)));
    }

    // Marks the bundle usable and calls the waiting callbacks in order; a failing one
    // is reported and ends the list.
    void Loaded();
    bool loaded() const { return loaded_; }
    void AddCallback(Callback callback);
    void DisableFullUnload() { unloadDisabled = true; }

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    bool lowPriority() const { return lowPriority_; }
    int lockCount = 0;

    // Reports a failing bundle callback, as every caller of one does.
    static void ReportCallbackFailure(const std::string& bundle, const std::exception& e);

protected:
    // Throws unless the manager itself is unloading.
    static void CheckUnloadAllowed();
    bool unloadDisabled = false;

private:
    template <class T>
    static ObjectCallback Typed(std::function<void(core::Ref<T>)> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](core::Ref<core::Object> object) {
            callback(core::Ref<T>(dynamic_cast<T*>(object.Get())));
        };
    }

    std::string path_, name_;
    bool lowPriority_;
    bool loaded_ = false;
    std::vector<Callback> onComplited;
};

} // namespace Nimbra::Bundles
