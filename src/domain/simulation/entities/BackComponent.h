#pragma once
// The base of every simulation component. A component is built from its JSON (or in
// code with a PUID), gets an owner object, resolves its links once every component
// of its entity exists, starts once, and is active while it is switched on and its
// object is activated; each change of activity runs exactly one of the two custom
// actions. Fields that level files may change by name are bound in the constructor.
#include "core/Math.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/Link.h"
#include "domain/simulation/entities/ComponentType.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvok::Battle::BackEnd {

using Core::Json;
class BackendObject;
class EntityBack;
class LevelBackend;

// Declares the class's component type id.
#define TARVOK_COMPONENT_TYPE(id)                                                                            \
    static constexpr ComponentType kType = ComponentType::id;                                                \
    ComponentType GetComponentType() const override { return kType; }

class BackComponent : public core::Object {
public:
    explicit BackComponent(const Json& root);
    explicit BackComponent(int32_t puid);

    virtual ComponentType GetComponentType() const = 0;
    virtual const char* ClassName() const { return "BackComponent"; }

    int32_t Puid() const { return _puid; }
    void SetPuid(int32_t newPid);
    void SetOwner(BackendObject* owner);
    BackendObject* Owner() const { return _owner; }
    EntityBack& OwnerEntity() const;
    LevelBackend& BackLevel() const;

    void ProcessLinks();
    void Start() { CustomStartAction(); }
    void Activate();
    void Deactivate();
    void OwnerActivated() { SetOwnerActivated(true); }
    void OwnerDeactivated() { SetOwnerActivated(false); }
    void SetOwnerActivated(bool activated);
    // The component's simple action: runs only while active and tells the view.
    void Action();
    virtual void Pause() { Paused = true; }
    virtual void UnPause() { Paused = false; }
    virtual void Update() {}

    bool IsActive() const { return _isActive; }
    bool SelfActive() const { return _selfActive; }
    bool Paused = false;

    // Sets a bound field by path; families handle paths of their own first.
    virtual bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link);

    // The component of another entity (or of this one for id -1 or 0) by PUID.
    template <class T>
    T* GetOtherComponent(int32_t instanceID, int32_t componentID) const;

    // Builds a component from its JSON through the registry.
    static core::Ref<BackComponent> Parse(const Json& root);

protected:
    virtual void OwnerChanged() {}
    virtual void CustomLinkProcess(const Json&) {}
    virtual void CustomStartAction() {}
    virtual void CustomActivationActions() {}
    virtual void CustomDeactivationActions() {}
    virtual void ActionImplementation() {}

    void CheckActivation();

    void BindField(const char* name, float& field) { fields_.push_back({name, FieldKind::Float, &field}); }
    void BindField(const char* name, int32_t& field) { fields_.push_back({name, FieldKind::Int, &field}); }
    void BindField(const char* name, bool& field) { fields_.push_back({name, FieldKind::Bool, &field}); }
    void BindField(const char* name, std::string& field) {
        fields_.push_back({name, FieldKind::Text, &field});
    }
    void BindField(const char* name, core::Vec3& field) {
        fields_.push_back({name, FieldKind::Vec3, &field});
    }

    // What a reference value "iid:puid" of a level modification names: the level's
    // entity iid (the own entity for a negative iid), and with a puid of 1 or more its
    // component of that PUID. A part that does not exist is logged and left empty; a
    // value without ":" fails the load.
    struct Reference {
        EntityBack* Entity = nullptr;
        BackComponent* Component = nullptr;
    };
    Reference ResolveReference(const std::string& value) const;

    // A path into an array field: "name.Array.size", "name.Array.data[i]" or
    // "name.Array.data[i].field". Index is -1 for the size; Field is empty for a whole
    // element.
    struct ArrayPath {
        std::string_view Name;
        int32_t Index = -1;
        std::string_view Field;
    };
    static std::optional<ArrayPath> ParseArrayPath(std::string_view path);

    Json _initInfo;

private:
    enum class FieldKind : uint8_t { Float, Int, Bool, Text, Vec3 };
    struct NamedField {
        const char* name;
        FieldKind kind;
        void* target;
    };
    EntityBack* FindEntityForLookup(int32_t instanceID, int32_t componentID) const;
    BackComponent* FindComponentForLookup(EntityBack* entity, int32_t componentID) const;

    int32_t _puid = 0;
    BackendObject* _owner = nullptr;
    bool _selfActive = true;
    bool _ownerActivated = false;
    bool _isActive = false;
    std::vector<NamedField> fields_;
};

template <class T>
T* BackComponent::GetOtherComponent(int32_t instanceID, int32_t componentID) const {
    EntityBack* entity = FindEntityForLookup(instanceID, componentID);
    return dynamic_cast<T*>(FindComponentForLookup(entity, componentID));
}

} // namespace Tarvok::Battle::BackEnd
