#pragma once
// Reads one component's fields from its JSON object in a template file. Every read
// is optional: an absent key leaves the field as constructed. A key of the wrong
// kind, a missing asset or a reference that leads nowhere is an error naming the
// file and the JSON path; keys no read asked for are reported as unknown fields.
//
// References to objects of the same template are written "#Path/To/Object", with
// ":Type" to pick a component ("#Hull/Muzzle:Turret"); "#" alone is the root. They
// are resolved once the whole tree is read.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/FieldOps.h"
#include "core/json/Json.h"
#include "core/math/Color.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// What one template file's reading shares: where errors go, how assets load, and
// the references waiting for the tree.
struct TemplateReadContext {
    std::string fileName;
    Resources* resources = nullptr;
    std::vector<std::string> errors;
    std::vector<std::function<void(SceneObject& root)>> links;

    void Error(std::string_view jsonPath, std::string_view message);
    // The object and component a reference text names, or an error.
    SceneObject* ResolveObject(SceneObject& root, std::string_view reference, std::string_view jsonPath);
    Component* ResolveComponent(SceneObject& object, std::string_view typeName, const std::type_info& wanted,
                                bool (*matches)(Component&), std::string_view jsonPath);
};

class FieldReader {
public:
    FieldReader(const core::Json& object, std::string jsonPath, TemplateReadContext& context);

    bool Read(std::string_view key, bool& value);
    bool Read(std::string_view key, int& value);
    bool Read(std::string_view key, float& value);
    bool Read(std::string_view key, std::string& value);
    bool Read(std::string_view key, core::Vec2& value);
    bool Read(std::string_view key, core::Vec3& value);
    bool Read(std::string_view key, core::Vec4& value);
    // "#RRGGBB[AA]" or [r, g, b] / [r, g, b, a] in 0..1.
    bool Read(std::string_view key, core::Color& value);
    // Euler degrees [x, y, z].
    bool Read(std::string_view key, core::Quat& value);
    template <class T>
    bool Read(std::string_view key, std::vector<T>& values) {
        const core::Json* array = Take(key, core::Json::Kind::Array);
        if (!array) return false;
        values.clear();
        for (size_t i = 0; i < array->Size(); ++i) {
            FieldReader item(Wrap(array->At(i)), PathOf(key) + "[" + std::to_string(i) + "]", *context_);
            T value{};
            item.Read("", value);
            values.push_back(std::move(value));
        }
        return true;
    }
    template <class T>
    bool Read(std::string_view key, core::Weak<T>& link) {
        std::string reference;
        if (!ReadReference(key, reference)) return false;
        QueueLink(
            reference, PathOf(key), [&link](core::Object* target) { link = static_cast<T*>(target); },
            Matcher<T>(), typeid(T));
        return true;
    }
    // Assets by content path; templates reference other templates this way.
    template <class T>
    bool Read(std::string_view key, core::Ref<T>& asset) {
        std::string path;
        if (!Read(key, path)) return false;
        if (!context_->resources) {
            Error(key, "no resources to load '" + path + "' from");
            return false;
        }
        asset = context_->resources->Load<T>(path);
        if (!asset) Error(key, "no asset '" + path + "'");
        return bool(asset);
    }

    // Each object of an array, read by readItem through its own reader; unknown
    // keys of an item are reported.
    template <class F>
    bool ReadEach(std::string_view key, F&& readItem) {
        const core::Json* array = Take(key, core::Json::Kind::Array);
        if (!array) return false;
        for (size_t i = 0; i < array->Size(); ++i) {
            const std::string itemPath = PathOf(key) + "[" + std::to_string(i) + "]";
            if (!array->At(i).IsObject()) {
                context_->Error(itemPath, "expected an object");
                continue;
            }
            FieldReader item(array->At(i), itemPath, *context_);
            readItem(item);
            item.ReportUnknown();
        }
        return true;
    }
    // A nested object read by readObject through its own reader.
    template <class F>
    bool ReadObject(std::string_view key, F&& readObject) {
        const core::Json* object = Take(key, core::Json::Kind::Object);
        if (!object) return false;
        FieldReader inner(*object, PathOf(key), *context_);
        readObject(inner);
        inner.ReportUnknown();
        return true;
    }
    // The raw value, marked as read; null when absent.
    const core::Json* Raw(std::string_view key) {
        const core::Json* value = object_.Find(key);
        if (value) read_.insert(std::string(key));
        return value;
    }

    // Reads every field still unread through the type's field table (kFields), with
    // references written as above and assets by path; unknown keys are errors.
    template <class T>
    bool LoadTable(T& object) {
        core::Json rest = core::Json::NewObject();
        for (const core::JsonMember& member : object_.Members())
            if (!read_.count(member.key)) {
                rest.Set(member.key, member.value);
                read_.insert(member.key);
            }
        std::string error;
        if (core::LoadFields(object, rest, &error, TableOptions())) return true;
        ReportTableError(error);
        return false;
    }

    // Lets table fields of type Ref<T> or Weak<T> load T assets by path.
    template <class T>
    static void RegisterAssetType() {
        AddAssetType(typeid(T), [](Resources& resources, std::string_view path) {
            return core::Ref<core::Object>(resources.Load<T>(path));
        });
    }

    void Error(std::string_view key, std::string_view message) { context_->Error(PathOf(key), message); }
    // Runs a step once the whole tree is read and the components are attached.
    void AfterTree(std::function<void(SceneObject& root)> step) {
        context_->links.push_back(std::move(step));
    }
    // Marks keys as handled elsewhere ("type", "enabled").
    void Skip(std::string_view key) { read_.insert(std::string(key)); }
    // Reports every key that no read asked for.
    void ReportUnknown();
    std::string PathOf(std::string_view key) const;

private:
    using Assign = std::function<void(core::Object*)>;
    using AssetLoad = core::Ref<core::Object> (*)(Resources&, std::string_view);

    static void AddAssetType(const std::type_info& type, AssetLoad load);
    core::FieldOptions TableOptions();
    // Joins a table error's own path ("pivot: ...") onto this reader's.
    void ReportTableError(std::string_view error);

    template <class T>
    static bool (*Matcher())(Component&) {
        if constexpr (std::is_base_of_v<Component, T>)
            return [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        else
            return nullptr;
    }
    const core::Json* Take(std::string_view key, core::Json::Kind kind);
    const core::Json* TakeNumbers(std::string_view key, size_t minimum, size_t maximum);
    bool ReadReference(std::string_view key, std::string& reference);
    void QueueLink(std::string reference, std::string jsonPath, Assign assign, bool (*matches)(Component&),
                   const std::type_info& wanted);
    // An array item seen as the member "" of an object, so the scalar reads serve it;
    // its path is the item's own.
    static core::Json Wrap(const core::Json& item);

    core::Json object_;
    std::string jsonPath_;
    TemplateReadContext* context_;
    std::set<std::string, std::less<>> read_;
};

} // namespace engine
