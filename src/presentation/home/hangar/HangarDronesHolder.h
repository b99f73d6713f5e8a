#pragma once
// The drone mounts of the equipment scene: the models of the drones launched by the
// two fitted drone bays, each under its own mount, following the fitting.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "framework/observables/IObservableValueProvider.h"

#include <array>
#include <vector>

namespace engine {
class SceneObject;
}
namespace Tarvok::Progress {
class ItemEquipment;
}

namespace Tarvok::Emvironments::Base {

class HangarDronesHolder : public engine::ComponentOf<HangarDronesHolder> {
public:
    static constexpr int kHolders = 4;
    static constexpr const char* kModelsFolder = "entities/";

    std::vector<core::Weak<engine::SceneObject>> _holders;
    static constexpr auto kFields = core::Fields(core::Field("_holders", &HangarDronesHolder::_holders));

    HangarDronesHolder() = default;
    // A copy starts unbound.
    HangarDronesHolder(const HangarDronesHolder& other);
    ~HangarDronesHolder() override;

    // Empties the mount and, for a drone bay, puts its drone's model there.
    void EquipmentChanged(Progress::ItemEquipment* item, engine::SceneObject* holder);
    // Keeps exactly four mounts: missing ones are empty, extra ones dropped.
    void OnValidate();
    engine::SceneObject* Holder(int index) const;

protected:
    void Awake() override { OnValidate(); }
    void Start() override;
    void OnDestroy() override;

private:
    std::array<Nimbra::Common::ObservableBinding<core::Ref<Progress::ItemEquipment>>, kHolders> _bindings;
};

} // namespace Tarvok::Emvironments::Base
