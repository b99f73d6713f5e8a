#pragma once
// A small rasteriser for preview pictures and tests when no GL context is at hand:
// a depth buffer, perspective-correct interpolation of normals and colours, the
// game's light model per pixel, supersampled for smooth edges, and a soft shadow
// cast straight down onto a floor.
#include "baker/image/Image.h"
#include "baker/preview/LightRig.h"
#include "engine/render/MeshData.h"

#include <vector>

namespace bake::preview {

class SoftwareRenderer {
public:
    SoftwareRenderer(int width, int height, int supersample = 3);

    // A vertical gradient, top row to bottom row.
    void ClearGradient(core::Vec3 top, core::Vec3 bottom);
    void SetCamera(const core::Mat4& view, const core::Mat4& projection, core::Vec3 eye);
    // Draws the sub-meshes named "glow" unlit, the rest lit by the rig.
    void DrawMesh(const engine::MeshData& mesh, const std::vector<std::string>& materials,
                  const core::Mat4& model, const LightRig& rig);
    // Darkens the floor at height floorY beneath the mesh, blurred by `softness` pixels.
    void DrawFloorShadow(const engine::MeshData& mesh, const core::Mat4& model, float floorY, float strength,
                         int softness);
    Image Resolve() const;

private:
    struct Vertex {
        core::Vec4 clip;
        core::Vec3 world, normal, color;
        float occlusion;
    };
    void Raster(const Vertex& a, const Vertex& b, const Vertex& c, bool glow, const LightRig& rig);
    core::Vec4 Project(core::Vec3 world) const;

    int width_, height_, scale_;
    int w_, h_;
    std::vector<core::Vec3> color_;
    std::vector<float> depth_;
    core::Mat4 viewProjection_{1.0f};
    core::Vec3 eye_{0.0f};
};

} // namespace bake::preview
