#pragma once
// The view classes by component type id and by name. Templates name their views by
// the registered name (see docs/content.md); a component the simulation adds at run
// time gets the view class registered for its type id. Classes are declared in one
// table order; when two declare the same id, the first wins.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/entities/ComponentView.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

struct ViewClass {
    int Id = 0;
    std::string Name;
    std::function<ComponentView&(engine::SceneObject&)> AddTo;
    std::function<ComponentView*(engine::SceneObject&)> FindOn;
};

class ViewRegistry {
public:
    // Names a view for templates and, when it declares a type id, for run-time adds.
    template <class T>
    static void Declare(std::string name) {
        engine::ComponentRegistry::RegisterFields<T>(name);
        if constexpr (detail::DeclaresType<T>) {
            Add(ViewClass{
                T::kComponentType, std::move(name),
                [](engine::SceneObject& object) -> ComponentView& { return object.AddComponent<T>(); },
                [](engine::SceneObject& object) -> ComponentView* { return object.GetComponent<T>(); }});
        }
    }
    // Every declared class with an id, in declaration order.
    static const std::vector<ViewClass>& Declared();
    // The id table: the first class declared for each id.
    static std::map<int, const ViewClass*> BuildTable();

private:
    static void Add(ViewClass entry);
};

// Declares every view class of the battle; start-up and tests call it once.
void RegisterBattleViews();

} // namespace Tarvok::Battle::FrontEnd
