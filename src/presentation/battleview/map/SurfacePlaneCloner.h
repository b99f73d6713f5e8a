#pragma once
// A piece of ground that leapfrogs ahead as the battlefield scrolls: once the scroll
// passes its mark it jumps by a fixed offset, so a few tiles cover a run of any length.
#include "presentation/battleview/map/LevelmapObject.h"

#include "core/Math.h"
#include "core/fields/Field.h"

namespace Tarvok::Battle::FrontEnd {

class SurfacePlaneCloner : public engine::ComponentOf<SurfacePlaneCloner, LevelmapObject> {
public:
    // How far ahead of the tile (negative: behind it) the scroll must reach before it jumps.
    float _activationOffset = 0.0f;
    core::Vec3 _copyPosOffset{0.0f};

    static constexpr auto kFields =
        core::Fields(core::Field("_activationOffset", &SurfacePlaneCloner::_activationOffset),
                     core::Field("_copyPosOffset", &SurfacePlaneCloner::_copyPosOffset));

    SurfacePlaneCloner() = default;
    SurfacePlaneCloner(const SurfacePlaneCloner& other)
        : ComponentOf(other)
        , _activationOffset(other._activationOffset)
        , _copyPosOffset(other._copyPosOffset) {}

    float CheckedZ() const { return _checkedZCoord; }

protected:
    void Awake() override;
    void UpdateAction() override;

private:
    float _checkedZCoord = 0.0f;
};

} // namespace Tarvok::Battle::FrontEnd
