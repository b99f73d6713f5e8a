#pragma once
// The view's counterpart of one simulation entity: the instantiated scene template
// "entities/" + id, its part objects indexed by the part id at the start of their
// names, and the component views placed in the template or attached later. The root
// stays hidden until the simulation activates the entity. Parts and views are held
// weakly: destroying a part takes its children with it, and records that still name
// them then find nothing.
#include "core/Math.h"
#include "core/Ref.h"
#include "domain/simulation/core/Entity.h"
#include "engine/scene/ComponentCast.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ComponentView;
class EntityData;
class LevelFrontEnd;

struct ObjectBind {
    int Puid = 0;
    core::Weak<engine::SceneObject> Object;
};

class EntityView : public Core::Entity<EntityView> {
public:
    // From an entity object of the level file.
    EntityView(LevelFrontEnd& level, const Core::Json& data);
    // From an added-entity record.
    EntityView(LevelFrontEnd& level, std::string objectID, int16_t entityID);
    ~EntityView() override;

    // The part id a part's name starts with: "3#turret" is 3, "-2#x" is -2.
    static int ParsePartId(std::string_view name);

    engine::SceneObject* GetPartObjectByPUID(int puid) const;
    std::vector<engine::SceneObject*> GetPartObjects() const;
    ComponentView* GetComponentView(int puid) const;
    // The first view with that part id, when it is a T.
    template <class T>
    T* GetComponentView(int puid) const {
        return engine::ComponentCast<T>(GetComponentView(puid));
    }
    void AddComponentView(ComponentView& view);
    // Raises EntityDestroyed when the entity carries its data.
    void Destroyed();

    engine::SceneObject* RootObject() const;
    const std::vector<core::Weak<engine::Component>>& AllComponents() const { return _allComponents; }
    const std::vector<core::Weak<ComponentView>>& ComponentViews() const { return _components; }
    EntityData* Data() const;
    const std::string& PrefabID() const { return _prefabID; }
    int LightSourceID() const { return _lightSourceID; }
    LevelFrontEnd& LevelFront() const { return *_levelFront; }

protected:
    void ActivationAction() override;
    void DeactivationAction() override;
    void CustomStartAction() override;
    void ApplyModifficationsAction(const Core::Json& data) override { (void)data; }

private:
    void LoadPrefab(std::string objectID);
    void IndexParts(engine::SceneObject& object);
    void ParseChildren(const Core::Json& data);

    LevelFrontEnd* _levelFront;
    core::Vec3 _position{0.0f};
    core::Quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int _lightSourceID = 0;
    std::string _prefabID;
    core::Weak<EntityData> _data;
    core::Weak<engine::SceneObject> _rootObject;
    std::vector<ObjectBind> _objects;
    std::vector<core::Weak<ComponentView>> _components;
    std::vector<core::Weak<engine::Component>> _allComponents;
};

} // namespace Tarvok::Battle::FrontEnd
