#pragma once
// The medal scale of the journey map, a component in the map scope's scene: a bar
// that grows with the player's medal total over a tick scale, and a marker at the
// bar's end carrying the total as a 3-D number. Long totals compress the scale (half
// from 19 medals, a third from 41) so the bar stays on the chart.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "framework/observables/IObservableValueProvider.h"
#include "ui/text/label/Label.h"

namespace engine {
class Material;
class SceneObject;
} // namespace engine

namespace Tarvok::Emvironments::Base {

class MedalScaleDescripter : public engine::ComponentOf<MedalScaleDescripter> {
public:
    core::Weak<engine::SceneObject> _bar, _arrow;
    core::Weak<engine::MeshRenderer> _scaleRenderer, _barRenderer;
    static constexpr auto kFields =
        core::Fields(core::Field("_bar", &MedalScaleDescripter::_bar),
                     core::Field("_arrow", &MedalScaleDescripter::_arrow),
                     core::Field("_scaleRenderer", &MedalScaleDescripter::_scaleRenderer),
                     core::Field("_barRenderer", &MedalScaleDescripter::_barRenderer));

    // World units of bar per medal at full scale.
    static constexpr float kMedalLength = 0.1769f;

    MedalScaleDescripter() = default;
    MedalScaleDescripter(const MedalScaleDescripter& other);
    ~MedalScaleDescripter() override;

    // Once: takes the renderers' materials and makes the number at the marker.
    void Init();
    // Follows the journey's medal total from now on.
    void BindData();
    void ProcessMedalCount(int medals);

    // How much the scale is compressed for a total: 1, 1/2 or 1/3.
    static float Compression(int medals);
    Nimbra::UI::Label* medalsCount() const { return _medalsCount.Get(); }
    bool enableAnimation() const { return _enableAnimation; }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    bool _inited = false;
    engine::Material* _barMaterial = nullptr;
    engine::Material* _scaleMaterial = nullptr;
    core::Ref<Nimbra::UI::Label> _medalsCount;
    bool _enableAnimation = false;
    Nimbra::Common::ObservableBinding<int> binding_;
};

} // namespace Tarvok::Emvironments::Base
