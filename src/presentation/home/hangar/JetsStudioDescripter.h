#pragma once
// The root of a hangar scene: the mount point where the jet on show stands. Showing
// another jet replaces the model under the mount with that jet's model, placed at
// the mount's origin on the hangar's render layer.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class SceneObject;
}
namespace Tarvok::Progress {
class ShipSlot;
}

namespace Tarvok::Emvironments::Base {

class JetsStudioDescripter : public engine::ComponentOf<JetsStudioDescripter> {
public:
    static constexpr const char* kModelsFolder = "Prefabs/PlanesModels/";

    core::Weak<engine::SceneObject> _activeHolder;
    static constexpr auto kFields =
        core::Fields(core::Field("_activeHolder", &JetsStudioDescripter::_activeHolder));

    void Select(const Progress::ShipSlot& shipSlot);
    // The model now under the mount, or none.
    engine::SceneObject* Model() const { return model_.Get(); }
    const std::string& ShownEntity() const { return shownEntity_; }

    // Puts a model below a mount: origin, no turn, unit scale, on the hangar layer.
    static void Mount(engine::SceneObject& model, engine::SceneObject& holder);

private:
    core::Weak<engine::SceneObject> model_;
    std::string shownEntity_;
};

} // namespace Tarvok::Emvironments::Base
