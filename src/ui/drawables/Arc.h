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
    // Marks the mesh as one that changes often.
    Arc& MakeDynamic();
    int GetSegmentsCount() const;
    float angularSize() const { return _angularSize; }

    void Update(float deltaSeconds) override;
    void Rebuild();
    // Radius and thickness in pixels: points scale with the screen; pixels (the
    // placeholder of a missing sprite) are taken as they are.
    float GetRadius() const;
    float GetThikness() const;

protected:
    void SetUp() override;

private:
    // The rebuild's steps: size the buffers for n vertex pairs, fill them, hand them to the mesh.
    void PrepireBuffers(int n);
    void FillBuffers(int n, float radius, float thickness);
    void ApplyBuffers();
    template <class T>
    static void CheckListSize(std::vector<T>& list, size_t size);

    Unit radius_, _thickness;
    float startAngle_, _angularSize;
    // Taken for the callers' sake; the segment count follows from the angular size alone.
    [[maybe_unused]] float _quality;
    bool _invert = false;
    StyleRect _textureUV{0, 1, 1, 0, UnitType::uv};
    std::vector<core::Vec3> _verts;
    std::vector<core::Vec3> _normals;
    std::vector<core::Vec2> _uvs;
    std::vector<uint32_t> _tris;
};

} // namespace Nimbra::UI
