/*
 * Shows models of the fitted drones on their mounts in the hangar. Start binds to the equipment of
 * the two drone slots, and each change goes to EquipmentChanged, which clears the mount and then
 * loads and mounts the new model. OnDestroy releases the bindings. Without a game state Start
 * binds nothing, and the mounts are left as they are.
 */
#include "presentation/home/hangar/HangarDronesHolder.h"

#include "core/Log.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/EquipmentKinds.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/entities/ViewRegistry.h"
#include "presentation/home/hangar/JetsStudioDescripter.h"

namespace Tarvok::Emvironments::Base {

using Progress::FittingSlotID;
using Progress::ItemEquipment;

// The bindings are left out: they belong to the instance that made them, and a copy makes its own
// in Start.
HangarDronesHolder::HangarDronesHolder(const HangarDronesHolder& other)
    : ComponentOf(other)
    , _holders(other._holders) {}

HangarDronesHolder::~HangarDronesHolder() = default;

// Brings the list to kHolders entries, dropping extra ones from the end or adding empty ones.
void HangarDronesHolder::OnValidate() {
    if (_holders.size() != static_cast<size_t>(kHolders)) _holders.resize(kHolders);
}

// An index out of range and an empty entry both give null, which EquipmentChanged takes as nothing
// to do.
engine::SceneObject* HangarDronesHolder::Holder(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _holders.size()) return nullptr;
    return _holders[static_cast<size_t>(index)].Get();
}

void HangarDronesHolder::Start() {
    if (!Progress::Game::HasState()) return;
    Progress::Fitting& fitting = Progress::Game::State().Inventory().Fitting();
    const FittingSlotID slots[] = {FittingSlotID::Drone_1, FittingSlotID::Drone_2};
    for (int i = 0; i < 2; ++i) {
        using Changed = Nimbra::Common::ObservableValueChanged<core::Ref<ItemEquipment>>;
        auto& source = fitting.GetSlot(slots[i]).Equipment();
        // The first argument is the address of this slot's binding, which differs for each slot
        // and each instance.
        typename std::remove_reference_t<decltype(source)>::Observer observer(
            static_cast<const void*>(&_bindings[static_cast<size_t>(i)]),
            [weak = core::Weak<HangarDronesHolder>(this), i](Changed& e) {
                // The weak link turns a change that arrives after the component is gone into a
                // no-op. The mount is looked up at each change, not fixed when binding.
                HangarDronesHolder* self = weak.Get();
                if (self) self->EquipmentChanged(e.Value().Get(), self->Holder(i));
            });
        source.BindObserver(std::move(observer), _bindings[static_cast<size_t>(i)]);
    }
}

void HangarDronesHolder::OnDestroy() {
    for (auto& binding : _bindings)
        binding.Release();
}

void HangarDronesHolder::EquipmentChanged(ItemEquipment* item, engine::SceneObject* holder) {
    if (!holder) return;
    // Cleared before the item is examined, so taking a drone out, which leaves a null item,
    // empties the mount too. An item that is no drone bay ends the same way.
    holder->DestroyChildren();
    auto* bay = dynamic_cast<Progress::ItemDroneBay*>(item);
    if (!bay) return;
    using Nimbra::Common::Utillities;
    const std::string path = kModelsFolder + bay->DroneBayPrefab().BaseSpawnObject();
    if (!Utillities::HasResources()) return;
    // A drone's template carries its battle views; the home may come before any battle.
    if (!engine::ComponentRegistry::Find("EntityData")) Battle::FrontEnd::RegisterBattleViews();
    if (!Utillities::Resources().Exists<engine::Template>(path)) {
        core::Log::Error("No drone model at '{}'", path);
        return;
    }
    core::Ref<engine::Template> prefab = Utillities::LoadResource<engine::Template>(path);
    if (!prefab) return;
    core::Ref<engine::SceneObject> model = engine::Instantiate(*prefab, holder);
    JetsStudioDescripter::Mount(*model, *holder);
}

} // namespace Tarvok::Emvironments::Base
