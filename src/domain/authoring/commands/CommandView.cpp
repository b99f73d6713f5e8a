/*
 * Keeps the table of command view classes and answers lookups by behaviour id, and also finds the
 * object id a command stores for a scene object. The table is built on first use from the fixed
 * list in Build and is constant afterwards, so references handed out from it stay valid while the
 * program runs. Prefabs and GetPrefab read that same table.
 */
#include "domain/authoring/commands/CommandView.h"

#include "core/Log.h"
#include "domain/authoring/markup/ObjectDefinition.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <type_traits>

namespace Tarvok::Battle::Authoring::Commands {

namespace {

// `list` holds the entries in registration order; `byId` maps an id's numeric value to an index in
// `list`, with SIZE_MAX for an id that has no entry.
struct Registry {
    std::vector<CommandView::CommandPrefab> list;
    std::vector<size_t> byId = std::vector<size_t>(256, SIZE_MAX);

    template <class T>
    void Add(const char* typeName) {
        // The checks are made at compile time, so a class lacking either constant still compiles
        // and is merely logged.
        if constexpr (!requires { T::kBehaviourID; }) {
            core::Log::Message("CommandView  without PerkTypeAttribute: {}", typeName);
        } else if constexpr (!requires { T::kPathAttribute; }) {
            core::Log::Message("CommandView  without PathAttribute: {}", typeName);
        } else {
            const auto index = static_cast<size_t>(T::kBehaviourID);
            if (index >= byId.size()) byId.resize(index + 1, SIZE_MAX);
            // Two classes claiming one id stop the build of the table, since `byId` has room for
            // one index per id.
            if (byId[index] != SIZE_MAX)
                throw std::logic_error("CommandView " + BackEnd::BehaviourIDName(T::kBehaviourID) +
                                       " already added ");
            // Taken before the push, when the size is the index the new entry is about to get.
            byId[index] = list.size();
            list.push_back({T::kBehaviourID, T::kPathAttribute.Path, [] { return MakeCommandView<T>(); }});
        }
    }
};

Registry Build() {
    Registry r;
    r.Add<EffectCameraShake>("EffectCameraShake");
    r.Add<EffectCameraShakeCustom>("EffectCameraShakeCustom");
    r.Add<EffectCompleteLevel>("EffectCompleteLevel");
    r.Add<EffectChangeAnimation>("EffectChangeAnimation");
    r.Add<EffectChangeLocalPosition>("EffectChangeLocalPosition");
    r.Add<EffectStopMotion>("EffectStopMotion");
    r.Add<EffectVolumeExplosion>("EffectVolumeExplosion");
    r.Add<EntityOwnerInactivate>("EntityOwnerInactivate");
    r.Add<ComponentActivator>("ComponentActivator");
    return r;
}

const Registry& TheRegistry() {
    // A local static is initialised once, even with several threads. If Build throws, the next
    // call tries again.
    static const Registry registry = Build();
    return registry;
}

} // namespace

void EffectCameraShakeCustom::InitNew() {
    // Starts from an empty curve so that calling it again adds no second set of keys; the result
    // is a constant 1 from time 0 to 2.
    _curve = core::AnimationCurve();
    _curve.AddKey(0.0f, 1.0f);
    _curve.AddKey(2.0f, 1.0f);
}

const std::vector<CommandView::CommandPrefab>& CommandView::Prefabs() { return TheRegistry().list; }

const CommandView::CommandPrefab& CommandView::GetPrefab(BehaviourID id) {
    const Registry& registry = TheRegistry();
    const auto index = static_cast<size_t>(id);
    // The size test must come first, as an id beyond the table has no slot to read.
    if (index >= registry.byId.size() || registry.byId[index] == SIZE_MAX)
        throw std::out_of_range("no command view for " + BackEnd::BehaviourIDName(id));
    return registry.list[registry.byId[index]];
}

int CommandView::GetObjectPuid(engine::SceneObject& object) {
    // The walk starts at the object itself and stops at the nearest definition, which is asked
    // about the original object and not about the ancestor that carries it.
    for (engine::SceneObject* at = &object; at; at = at->Parent())
        if (auto* definition = at->GetComponent<ObjectDefinition>())
            return definition->GetInternalObjectID(object);
    core::Log::Message("context {}", object.Name());
    throw std::runtime_error("There is no ObjectDefinition or EntityInstance component in hierarchy " +
                             object.Name());
}

} // namespace Tarvok::Battle::Authoring::Commands
