#pragma once
// The base of every view of a simulation component. The front end finds a view by
// its entity and its part id and drives it through the virtual operations below;
// the scene's own hooks run the start, update, disable and destroy operations.
// Each concrete view declares its component type id (kComponentType) beside its
// class; ViewOf gives it the id, its copy and its field table.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "core/json/Json.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Tarvok::Battle::FrontEnd {

class ComponentView;
class EntityView;

// A view family's settings, loaded as a default for views added at run time: the
// JSON object of "componentsConfig/default/" + type id, read by the view it serves.
struct ComponentConfig {
    std::string Path;
    core::Json Data;
};

class ComponentView : public engine::Component {
public:
    // Event ids the front end routes itself; the rest go to ProcessEvent.
    static constexpr int kSimpleActionEvent = Core::ComponentEvents::kSimpleAction;
    static constexpr int kActivateEvent = Core::ComponentEvents::kActivate;

    virtual void CustomStartActon() {}
    virtual void SimpleAction() {}
    virtual void PrepireResources() {}
    virtual void Configure(const ComponentConfig& config) { (void)config; }
    virtual void CustomUpdateActon() {}
    virtual void CustomDestroyAction() {}
    virtual void ProcessEvent(const Core::ComponentEvent& simpleAction) { (void)simpleAction; }
    virtual void CustomDisableAction() {}

    void ActivateFromServer() { SetEnabled(true); }
    // Configures the view from "componentsConfig/default/" + its type id, when there is one.
    void LoadDefaultConfig();
    // The id declared on the concrete class; throws for a class that declares none.
    virtual int ComponentType() const;

    int PrefabUID() const { return _puid; }
    void SetPuid(int puid) { _puid = puid; }
    EntityView* EntityOwner() const;
    void SetOwnerEntity(EntityView* owner);

    int _puid = 0;

    static constexpr auto kFields = core::Fields(core::Field("_puid", &ComponentView::_puid));

protected:
    ComponentView() = default;
    ComponentView(const ComponentView& other)
        : engine::Component(other)
        , _puid(other._puid) {}

    void Start() override { CustomStartActon(); }
    void Update() override { CustomUpdateActon(); }
    void OnDisable() override { CustomDisableAction(); }
    void OnDestroy() override { CustomDestroyAction(); }

    // Throws, naming the class, for a view without a declared id.
    [[noreturn]] void MissingType(const std::type_info& type) const;

private:
    core::Weak<EntityView> _entityOwner;
};

namespace detail {
template <class T>
concept DeclaresType = requires {
    T::kComponentType;
};
} // namespace detail

// Gives a concrete view its copy and its component type id.
template <class Derived, class Base = ComponentView>
class ViewOf : public engine::ComponentOf<Derived, Base> {
public:
    using engine::ComponentOf<Derived, Base>::ComponentOf;
    int ComponentType() const override {
        if constexpr (detail::DeclaresType<Derived>)
            return Derived::kComponentType;
        else
            this->MissingType(typeid(Derived));
    }
};

} // namespace Tarvok::Battle::FrontEnd
