/*
 * Shows the medal total as a bar with an arrow and a number that move with its length. BindData
 * prepares the materials and the label through Init, then subscribes to the total; each reported
 * count goes to ProcessMedalCount, which derives every size from it. Larger totals are drawn at a
 * smaller scale, with the textures retiled to match.
 */
#include "presentation/home/map/MedalScaleDescripter.h"

#include "core/math/Rotation.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/elements/Unit.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
// Both textures tile: the bar once per medal, the ticks once per compression step.
engine::Material* TiledMaterial(const core::Weak<engine::MeshRenderer>& renderer) {
    // Returns null when the renderer or its material is missing; ProcessMedalCount then skips that
    // tiling.
    engine::MeshRenderer* r = renderer.Get();
    engine::Material* material = r ? r->SharedMaterial() : nullptr;
    if (material)
        if (engine::Texture* texture = material->MainTexture().Get())
            texture->SetWrap(engine::TextureWrap::Repeat);
    return material;
}
} // namespace

MedalScaleDescripter::MedalScaleDescripter(const MedalScaleDescripter& other)
    : ComponentOf(other)
    , _bar(other._bar)
    , _arrow(other._arrow)
    , _scaleRenderer(other._scaleRenderer)
    , _barRenderer(other._barRenderer) {}

MedalScaleDescripter::~MedalScaleDescripter() = default;

// Runs once. Without an arrow there is nothing to hang the label on, so only the materials are
// prepared.
void MedalScaleDescripter::Init() {
    if (_inited) return;
    _inited = true;
    _barMaterial = TiledMaterial(_barRenderer);
    _scaleMaterial = TiledMaterial(_scaleRenderer);
    engine::SceneObject* arrow = _arrow.Get();
    if (!arrow) return;
    _medalsCount = UI::New<UI::Label>(GUI::UIParams::mainFont(), UI::Unit(0.3f, UI::UnitType::pixel),
                                      UI::TextAlign::center, UI::TextVAlign::top);
    _medalsCount->SetText("15");
    _medalsCount->Style("width:1px;left:1.19px;top:-0.75px;");
    _medalsCount->SetAs3D();
    _medalsCount->SetLayer(arrow->Layer());
    _medalsCount->AppendToRoot3d(*arrow);
    _medalsCount->SetWorldRotation(core::Euler(-180.0f, 0.0f, -180.0f));
}

void MedalScaleDescripter::BindData() {
    Init();
    // Drops an earlier subscription before the new one takes over binding_.
    binding_.Release();
    using Changed = Nimbra::Common::ObservableValueChanged<int>;
    Progress::Game::State().Journey().MedalsCount().BindObserver(
        {static_cast<const void*>(this),
         [weak = core::Weak<MedalScaleDescripter>(this)](Changed& e) {
             MedalScaleDescripter* self = weak.Get();
             if (self && self->IsAlive()) self->ProcessMedalCount(e.Value());
         }},
        binding_);
    _enableAnimation = true;
}

// The scale steps down at 19 and at 41 medals: 18 gives a bar length of 18, 19 gives 9.5, 40 gives
// 20 and 41 about 13.7.
float MedalScaleDescripter::Compression(int medals) {
    if (medals > 40) return 1.0f / 3.0f;
    return medals < 19 ? 1.0f : 0.5f;
}

void MedalScaleDescripter::ProcessMedalCount(int medals) {
    const float k = Compression(medals);
    const float length = k * static_cast<float>(medals);
    if (UI::Label* label = _medalsCount.Get()) label->SetText(std::to_string(medals));
    if (engine::SceneObject* bar = _bar.Get()) bar->SetLocalScale(core::Vec3(1.0f, 1.0f, length));
    if (engine::SceneObject* arrow = _arrow.Get())
        arrow->SetLocalPosition(core::Vec3(0.27f, 0.0f, length * kMedalLength));
    // The bar is k times medals long but repeats its texture medals times, so a tile shrinks with
    // k while the number of tiles still equals the count.
    if (_barMaterial) _barMaterial->SetTextureScale("_MainTex", core::Vec2(1.0f, static_cast<float>(medals)));
    // The ticks tighten by the inverse of k: 1, 2 or 3 repeats.
    if (_scaleMaterial) _scaleMaterial->SetTextureScale("_MainTex", core::Vec2(1.0f, 1.0f / k));
}

void MedalScaleDescripter::OnDestroy() {
    binding_.Release();
    // The label may have been removed already, so Remove is called only if it is still in place.
    if (_medalsCount && !_medalsCount->IsRemoved()) _medalsCount->Remove();
    _medalsCount = nullptr;
}

} // namespace Tarvok::Emvironments::Base
