#pragma once
// A hit flash: each hit lights the renderer's emission in a hot orange that fades
// out over a quarter of a second.
#include "presentation/battleview/scripts/OnHit.h"

#include "core/Math.h"
#include "core/Ref.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class HitHighlighter : public engine::ComponentOf<HitHighlighter, OnHit> {
public:
    static constexpr float kFadePerSecond = 4.0f;

    core::Weak<engine::Renderer> TargetRenderer;
    float Heat = 0.0f;

    HitHighlighter() = default;
    HitHighlighter(const HitHighlighter& other)
        : ComponentOf(other)
        , TargetRenderer(other.TargetRenderer) {}

    void HitAction() override;
    engine::Material* TargetMaterial() const { return _targetMaterial; }

protected:
    void StartAction() override;
    void Update() override;

private:
    void SetEmission(const core::Vec4& color);

    engine::Material* _targetMaterial = nullptr;
    core::Vec4 _heatColor{0.7f, 0.4f, 0.0f, 1.0f};
};

} // namespace Tarvok::Battle::FrontEnd
