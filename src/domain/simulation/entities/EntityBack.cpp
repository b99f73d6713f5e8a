/*
 * Builds an entity from a prefab template, places it with level data and runs its objects and
 * components. Loading fills flat lists of objects, components and colliders through the Register
 * methods, and the later steps walk those lists instead of the tree. The order matters: the
 * template supplies the root, placement and attached child entities need that root, and links are
 * resolved last. Level modifications can then add components and change fields by PUID.
 * Activation, start and update afterwards pass through the same lists.
 */
#include "domain/simulation/entities/EntityBack.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/core/TextResources.h"

#include <fmt/format.h>

namespace Tarvok::Battle::BackEnd {

EntityBack::EntityBack(LevelBackend& level, const Json& data)
    : Entity(level, data)
    , BackLevel(&level)
    , PrefabID(Core::ReadString(data, "object")) {}

EntityBack::EntityBack(LevelBackend& level, std::string templateID)
    : Entity(level)
    , BackLevel(&level)
    , PrefabID(std::move(templateID)) {}

// The level-data path. "object" is checked before construction because the constructor reads the
// prefab name from it. Child entities go through this same method, so their own links are already
// processed when those of the parent are.
core::Ref<EntityBack> EntityBack::Create(LevelBackend& level, const Json& data) {
    Core::Required(data, "object");
    auto entity = core::Make<EntityBack>(level, data);
    entity->LoadTemplate();
    entity->ParseCommon(data);
    entity->ParseChildrens(data);
    entity->ProcessInternalLinks();
    return entity;
}

// The path for entities made from code: there is no level data, so the root keeps the template's
// transform, no child entities are attached and ActivationData is left as constructed.
core::Ref<EntityBack> EntityBack::Create(LevelBackend& level, const std::string& templateID) {
    auto entity = core::Make<EntityBack>(level, templateID);
    entity->LoadTemplate();
    entity->ProcessInternalLinks();
    return entity;
}

void EntityBack::LoadTemplate() {
    const std::string path = "data/entities/" + PrefabID;
    const Core::TextResources* resources = BackLevel->Services().Resources;
    // Absent resources and an absent file both leave text empty and end in the same load error.
    auto text = resources ? resources->Load(path) : std::nullopt;
    if (!text) throw Core::LoadError("unknown prefab " + PrefabID);
    std::string error;
    Json root = core::ParseJson(*text, &error);
    if (!error.empty()) throw Core::LoadError(fmt::format("{}: {}", path, error));
    try {
        Flags = Core::ReadInt(Core::Required(root, "head"), "flags", 0);
        Json rootObject = Core::Required(root, "root");
        _objects.reserve(10);
        _components.reserve(50);
        _colliders.reserve(10);
        BackendObject::Create(*this, rootObject, true);
        // Objects register after their descendants, so the last one in the list is the root.
        // Registering a parent before its children would make this pick the wrong object.
        _root = _objects.back().Get();
    } catch (const std::exception& e) {
        // Puts the template path in front of the object's own message, giving for example
        // "data/entities/X: object 3 comp[1]: ...".
        throw Core::LoadError(fmt::format("{}: {}", path, e.what()));
    }
}

void EntityBack::ParseCommon(const Json& data) {
    InitPosition = Core::ReadVec3(data, "pos");
    // Replaces the root transform read from the template. For a child entity these values become
    // relative to the parent object once ParseChildrens attaches it.
    _root->SetLocalPosition(InitPosition);
    _root->SetRotation(core::Euler(Core::ReadVec3(data, "rot")));
    AutoActivationData activation;
    activation.AutoActivation = Core::ReadInt(data, "aAct", 0) != 0;
    activation.AutoDeactivation = Core::ReadInt(data, "aDeact", 0) != 0;
    activation.DeactivationSafeZone = Core::ReadFloat(data, "safeDeact", 0.0f);
    // The point is read only when automatic activation is on, so data without that flag may leave
    // it out.
    if (activation.AutoActivation) activation.ActivationPoint = Core::ReadVec3Strict(data, "aPoint");
    ActivationData = activation;
}

void EntityBack::ParseChildrens(const Json& data) {
    Json childs = data.Get("childs");
    for (size_t i = 0; i < childs.Size(); ++i) {
        const Json& element = childs.At(i);
        BackendObject* parent = GetObjectByPUID(Core::ReadInt(element, "parent", 0));
        // An unknown parent PUID skips the whole child entity without an error, before anything of
        // it is built. A missing "parent" reads as 0, which means the root.
        if (!parent) continue;
        auto child = Create(*BackLevel, Core::Required(element, "obj"));
        // The child is joined twice: its root object enters this object tree, so it follows the
        // parent's transform and is deactivated with it, and the entity itself is handed to
        // AddChild.
        parent->AddChild(child->RootObject());
        AddChild(child);
    }
}

void EntityBack::ProcessInternalLinks() {
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->ProcessLinks();
}

// Works in two passes, so the field changes in "modif" can also address components that
// "addComponents" has just created.
void EntityBack::ApplyModifficationsAction(const Json& m) {
    if (!m.IsObject()) throw Core::LoadError("missing key 'modif'");
    Json added = m.Get("addComponents");
    if (added.IsArray() && !added.Empty()) {
        // Taken once before the loop, because each AddComponent may raise _maxComponentPUID and
        // the relative numbers must all count from the same base.
        _addedComponentBasePuid = _maxComponentPUID;
        std::vector<BackComponent*> made;
        for (size_t i = 0; i < added.Size(); ++i) {
            const Json& element = added.At(i);
            BackendObject* target = GetObjectByPUID(Core::ReadInt(element, "target", 0));
            if (!target) continue;
            auto component = BackComponent::Parse(Core::Required(element, "comp"));
            // Negative PUIDs are relative to the base: with a base of 12, -1 becomes 13 and -2
            // becomes 14. This must precede AddComponent, where registration takes the PUID into
            // the maximum.
            if (component->Puid() < 0) component->SetPuid(_addedComponentBasePuid - component->Puid());
            target->AddComponent(component);
            made.push_back(component.Get());
        }
        // Links wait until all additions are registered, so added components can refer to each
        // other in either direction.
        for (BackComponent* c : made)
            c->ProcessLinks();
    }
    Json list = Core::RequiredArray(m, "modif");
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& element = list.At(i);
        const int32_t puid = Core::ReadInt(element, "component", 0);
        if (puid == 0) continue;
        BackComponent* component = GetComponentByPUID(puid);
        if (!component) continue;
        Core::Link link;
        Json linkJson = element.Get("link");
        if (linkJson.IsObject())
            link = Core::Link{Core::ReadInt(linkJson, "iid", 0), Core::ReadInt(linkJson, "cid", 0)};
        const std::string path = Core::ReadString(element, "path");
        // A path the component does not accept is just logged and the remaining changes still
        // apply; an exception thrown inside ends the whole modification.
        if (!component->ApplyModiffication(path, Core::ReadString(element, "value"), link)) {
            core::Log::Warning("Unknown property modificator '{}' for component {}", path,
                               component->ClassName());
        }
    }
}

// PUID 0 stands for the root whatever number the root itself carries. Otherwise the first match in
// registration order wins, and null means there is none.
BackendObject* EntityBack::GetObjectByPUID(int32_t puid) const {
    if (puid == 0) return _root;
    for (const auto& obj : _objects)
        if (obj->Puid == puid) return obj.Get();
    return nullptr;
}

BackComponent* EntityBack::GetComponentByPUID(int32_t puid) const {
    for (BackComponent* c : _components)
        if (c->Puid() == puid) return c;
    return nullptr;
}

// Uses the same conversion as ApplyModifficationsAction, so data can name an added component by
// its negative number: with a base of 12, -2 finds the component 14. Zero and positive values are
// looked up as they are.
BackComponent* EntityBack::GetComponentByRelativePUID(int32_t puid) const {
    if (puid < 0) {
        puid = _addedComponentBasePuid - puid;
        core::Log::Message("@@ PUID NOW {}", puid);
    }
    return GetComponentByPUID(puid);
}

core::Vec3 EntityBack::RootPosition() const { return _root->WorldPosition(); }

void EntityBack::RegisterObject(const core::Ref<BackendObject>& obj) {
    _nextPuid = std::max(_nextPuid, obj->Puid);
    _objects.push_back(obj);
}

void EntityBack::RegisterComponent(BackComponent* component) {
    _maxComponentPUID = std::max(_maxComponentPUID, component->Puid());
    _components.push_back(component);
}

// The maximum PUID is not lowered, so numbers given out later still lie above the removed
// component's. A component that is not listed is ignored.
void EntityBack::UnRegisterComponent(BackComponent* component) {
    auto it = std::find(_components.begin(), _components.end(), component);
    if (it != _components.end()) _components.erase(it);
}

void EntityBack::RegisterCollider(BackCollider* collider) { _colliders.push_back(collider); }

void EntityBack::ActivationAction() {
    BackLevel->EntityActivated(*this);
    for (size_t i = 0; i < _objects.size(); ++i)
        _objects[i]->Activate();
    // Raised last, so listeners find the entity's objects already activated.
    OnActivation.Raise();
}

void EntityBack::DeactivationAction() {
    BackLevel->EntityDeactivated(*this);
    for (size_t i = 0; i < _objects.size(); ++i)
        _objects[i]->Deactivate();
}

void EntityBack::CustomStartAction() {
    for (size_t i = 0; i < _objects.size(); ++i)
        _objects[i]->Start();
}

void EntityBack::Update() {
    // Components added during the update (effects, boosters) join in the next one.
    const size_t count = _components.size();
    // The second bound matters when an update unregisters components and the list becomes shorter
    // than count.
    for (size_t i = 0; i < count && i < _components.size(); ++i) {
        BackComponent* c = _components[i];
        // Paused is not tested here, so a component that must stand still while paused has to see
        // to that in its own Update.
        if (c->IsActive() && c->Owner()->Activated) c->Update();
    }
    // Runs after the component updates, so the cached world transforms include the moves they made
    // in this pass.
    for (size_t i = 0; i < _objects.size(); ++i)
        _objects[i]->CheckTransform();
}

} // namespace Tarvok::Battle::BackEnd
