#pragma once
// A ring segment with a sprite stretched along it: progress rings and timers. The
// mesh follows angle, sprite, radius and thickness at the next frame.
//   New<Arc>(Points(60), Points(12), 0.0f, 2.0f * kPi * progress)->SetSprite(ring).AppendTo(icon);
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/TexturedRect.h"

#include <vector>

namespace Nimbra::UI {

class Arc : public Chain<Arc, MeshRendererElement> {
public:
    static constexpr float STEP_SIZE = 6.0f; // vertex pairs per radian

    Arc(Unit radius, Unit thickness, float startAngleR, float angularSizeR, float quality = 1.0f);

    Arc& SetAngularSize(float angularSizeR);
    Arc& SetStartAngle(float startAngleR);
    Arc& SetSprite(const AtlasSprite& sprite, SpriteSetMode mode = SpriteSetMode::textureOnly);
    int GetSegmentsCount() const;
    float angularSize() const { return angularSize_; }

    void Update(float deltaSeconds) override;
    void Rebuild();

protected:
    void SetUp() override;

private:
    Unit radius_, thickness_;
    float startAngle_, angularSize_, quality_;
    bool invert_ = false;
    StyleRect textureUV_{0, 1, 1, 0, UnitType::uv};
    std::vector<core::Vec3> verts_;
    std::vector<core::Vec2> uvs_;
    std::vector<uint32_t> tris_;
};

} // namespace Nimbra::UI
