#pragma once
// A soft dark blob on the ground under a craft in the air, so its height over the land
// reads at a glance. It sits on a level a little above the valleys, below the craft, and
// fades into the fog with the ground; it keeps no roll or pitch of the craft.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"

namespace Tarvok::Battle::FrontEnd {

class GroundShadow : public engine::ComponentOf<GroundShadow, FrontOnlyComponent> {
public:
    // Across and along the craft, in world units.
    core::Vec2 _size{12.0f, 12.0f};
    // The height the blob lies at: above most of the land, so hills do not swallow it.
    float _height = 30.0f;

    static constexpr auto kFields = core::Fields(core::Field("_size", &GroundShadow::_size),
                                                 core::Field("_height", &GroundShadow::_height));

    GroundShadow() = default;
    GroundShadow(const GroundShadow& other)
        : ComponentOf(other)
        , _size(other._size)
        , _height(other._height) {}

    engine::SceneObject* Blob() const { return _blob.Get(); }

protected:
    void StartAction() override;
    void UpdateAction() override { Place(); }
    void PauseResumeAction(bool pause) override { (void)pause; }

private:
    void Place();

    core::Weak<engine::SceneObject> _blob;
};

} // namespace Tarvok::Battle::FrontEnd
