/*
 * Builds the visible side of an entity and answers lookups into it by part id. Construction runs
 * in a fixed order: the template is instantiated and hidden, its parts are indexed, its views are
 * attached, and last the nested entities of the level data are built the same way and hung under a
 * part. The pose read from the data waits until the start action applies it. Lookups go through
 * weak references, so callers must expect null once a scene object is gone.
 */
#include "presentation/battleview/entities/EntityView.h"

#include "core/Log.h"
#include "core/math/Rotation.h"
#include "domain/model/EntityEvents.h"
#include "domain/simulation/core/JsonRead.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/entities/EntityData.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr size_t kPartListRoom = 5;

bool Alive(const engine::SceneObject* object) { return object && object->IsAlive(); }
} // namespace

EntityView::EntityView(LevelFrontEnd& level, const Core::Json& data)
    : Entity(level, data)
    , _levelFront(&level) {
    _position = Core::ReadVec3(data, "pos");
    _rotation = core::Euler(Core::ReadVec3(data, "rot"));
    _lightSourceID = Core::ReadInt(data, "lightSourceID", 0);
    LoadPrefab(Core::ReadString(data, "object"));
    ParseChildren(data);
}

EntityView::EntityView(LevelFrontEnd& level, std::string objectID, int16_t entityID)
    : Entity(level, entityID)
    , _levelFront(&level) {
    LoadPrefab(std::move(objectID));
}

EntityView::~EntityView() = default;

engine::SceneObject* EntityView::RootObject() const {
    engine::SceneObject* root = _rootObject.Get();
    return Alive(root) ? root : nullptr;
}

EntityData* EntityView::Data() const { return _data.Get(); }

// For "12#gun" the value goes 0, 1, 12 and the loop stops at '#'. An empty name gives 0, the id
// that lookups reserve for the root, and a name without '#' is read to its end.
int EntityView::ParsePartId(std::string_view name) {
    // Unsigned arithmetic: a long name wraps instead of overflowing.
    size_t i = 0;
    bool negative = false;
    if (!name.empty() && name[0] == '-') {
        negative = true;
        i = 1;
    }
    uint32_t value = 0;
    for (; i < name.size() && name[i] != '#'; ++i)
        value = value * 10u + static_cast<uint32_t>(static_cast<unsigned char>(name[i])) - 48u;
    return negative ? -static_cast<int>(value) : static_cast<int>(value);
}

void EntityView::LoadPrefab(std::string objectID) {
    _prefabID = std::move(objectID);
    const std::string path = "entities/" + _prefabID;
    core::Ref<engine::Template> prefab = Nimbra::Common::Utillities::LoadResource<engine::Template>(path);
    core::Ref<engine::SceneObject> root;
    if (prefab) {
        root = engine::Instantiate(*prefab);
    } else {
        // The entity still exists for the records that name it; it just shows nothing.
        core::Log::Error("entity view: no template '{}'", path);
        root = engine::SceneObject::Create(_prefabID);
    }
    _rootObject = root.Get();
    root->SetActive(false);
    _data = root->GetComponent<EntityData>();
    _objects.reserve(kPartListRoom);
    // The index starts at the root's children, as the root is reached through id 0. It has to be
    // filled before the views are attached: AddComponentView calls PrepireResources at once, and a
    // view may ask its entity for a part there.
    for (const core::Ref<engine::SceneObject>& child : root->Children())
        IndexParts(*child);
    for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true))
        _allComponents.emplace_back(component);
    for (ComponentView* view : root->GetComponentsInChildren<ComponentView>(true))
        AddComponentView(*view);
}

// A parent is listed before its children, and this order decides which of two parts with the same
// id a lookup finds.
void EntityView::IndexParts(engine::SceneObject& object) {
    _objects.push_back(ObjectBind{ParsePartId(object.Name()), &object});
    for (const core::Ref<engine::SceneObject>& child : object.Children())
        IndexParts(*child);
}

void EntityView::ParseChildren(const Core::Json& data) {
    const Core::Json childs = data.IsObject() ? data.Get("childs") : Core::Json();
    if (!childs.IsArray()) return;
    for (size_t i = 0; i < childs.Size(); ++i) {
        const Core::Json& item = childs.At(i);
        const Core::Json obj = item.IsObject() ? item.Get("obj") : Core::Json();
        if (!obj.IsObject()) throw Core::LoadError(fmt::format("childs[{}]: no object \"obj\"", i));
        auto child = core::Make<EntityView>(*_levelFront, obj);
        AddChild(child);
        const int parentPart = Core::ReadInt(item, "parent", 0);
        engine::SceneObject* parent = GetPartObjectByPUID(parentPart);
        if (!parent) {
            throw Core::LoadError(fmt::format("childs[{}]: '{}' has no part {}", i, _prefabID, parentPart));
        }
        // The part index was filled before this point, so the child's parts stay out of it and
        // equal ids in parent and child do not clash.
        if (engine::SceneObject* childRoot = child->RootObject()) childRoot->SetParent(parent, true);
    }
}

engine::SceneObject* EntityView::GetPartObjectByPUID(int puid) const {
    if (puid == 0) return Alive(_rootObject.Get()) ? _rootObject.Get() : nullptr;
    for (const ObjectBind& bind : _objects) {
        if (bind.Puid != puid) continue;
        // The first entry with the id settles the answer: if its object is gone the result is null
        // and a later duplicate is not tried. GetComponentView differs, as it skips dead views and
        // searches on.
        engine::SceneObject* object = bind.Object.Get();
        return Alive(object) ? object : nullptr;
    }
    return nullptr;
}

std::vector<engine::SceneObject*> EntityView::GetPartObjects() const {
    std::vector<engine::SceneObject*> parts;
    parts.reserve(_objects.size());
    for (const ObjectBind& bind : _objects)
        if (Alive(bind.Object.Get())) parts.push_back(bind.Object.Get());
    return parts;
}

ComponentView* EntityView::GetComponentView(int puid) const {
    for (const core::Weak<ComponentView>& view : _components) {
        ComponentView* found = view.Get();
        if (found && found->PrefabUID() == puid) return found;
    }
    return nullptr;
}

void EntityView::AddComponentView(ComponentView& view) {
    _components.emplace_back(&view);
    view.SetOwnerEntity(this);
    view.PrepireResources();
}

void EntityView::Destroyed() {
    if (!Data()) return;
    // The cast keeps the bits but not the sign: IgnoreStatistic (0x80000000) together with Air (2)
    // arrives as -2147483646, so the value is to be tested by bits, not by size.
    Model::EntityDestroyed event(static_cast<int32_t>(Data()->Flags()));
    _levelFront->Host().RaiseEvent(event);
}

void EntityView::ActivationAction() {
    if (Alive(_rootObject.Get())) _rootObject->SetActive(true);
}

void EntityView::DeactivationAction() {
    if (Alive(_rootObject.Get())) _rootObject->SetActive(false);
}

void EntityView::CustomStartAction() {
    if (!Alive(_rootObject.Get())) return;
    // The pose is local, so a nested entity is placed relative to the part it hangs under. An
    // entity made from an added-entity record has read no pose and gets the defaults, zero
    // position and identity rotation.
    _rootObject->SetLocalPosition(_position);
    _rootObject->SetLocalRotation(_rotation);
}

} // namespace Tarvok::Battle::FrontEnd
