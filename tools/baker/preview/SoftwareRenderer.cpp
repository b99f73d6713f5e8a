/*
 * Draws triangles on the CPU into colour and depth buffers larger than the picture by the
 * supersampling factor each way, then averages them down. ClearGradient sets the background and
 * resets the depth, SetCamera fixes the view that later drawing projects through, and Resolve
 * gives the finished image. DrawFloorShadow darkens whatever the colour buffer holds without
 * looking at depth, so it belongs after the background and before DrawMesh, or it would darken the
 * model too.
 */
#include "baker/preview/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake::preview {
namespace {

// Smallest clip w that is still projected. Under a perspective projection w falls to zero at the
// eye and is negative behind it, where the division would blow up or mirror the point.
constexpr float kNearW = 1e-3f;

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line a to b
// the point lies. For a (0,0), b (4,0) and p (0,3) it gives 12, twice the area of 6.
float Edge(core::Vec2 a, core::Vec2 b, core::Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Three box passes come close to a Gaussian blur. A running sum makes the cost per pixel
// independent of the radius, and reads past a border repeat the border value. Rows go into tmp and
// columns back into values, so neither step reads what it has just overwritten.
void BoxBlur(std::vector<float>& values, int w, int h, int radius) {
    std::vector<float> tmp(values.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0.0f;
            for (int x = -radius; x <= radius; ++x)
                sum += values[size_t(y) * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[size_t(y) * w + x] = sum / float(2 * radius + 1);
                // Moves the window one pixel on: with radius 1 at x = 2 it covers columns 1 to 3,
                // so column 4 enters and column 1 leaves.
                sum += values[size_t(y) * w + std::min(x + radius + 1, w - 1)] -
                       values[size_t(y) * w + std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            for (int y = -radius; y <= radius; ++y)
                sum += tmp[size_t(std::clamp(y, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                values[size_t(y) * w + x] = sum / float(2 * radius + 1);
                sum += tmp[size_t(std::min(y + radius + 1, h - 1)) * w + x] -
                       tmp[size_t(std::max(y - radius, 0)) * w + x];
            }
        }
    }
}

} // namespace

// The buffer sizes are built from scale_, w_ and h_, so those members must stay declared before
// the buffers. A 100 by 50 picture at supersample 3 works on 300 by 150 samples; a factor below 1
// counts as 1.
SoftwareRenderer::SoftwareRenderer(int width, int height, int supersample)
    : width_(width)
    , height_(height)
    , scale_(std::max(supersample, 1))
    , w_(width * scale_)
    , h_(height * scale_)
    , color_(size_t(w_) * size_t(h_), core::Vec3(0.0f))
    , depth_(size_t(w_) * size_t(h_), std::numeric_limits<float>::max()) {}

// Also resets the depth, so that nothing drawn earlier can hide the next model.
void SoftwareRenderer::ClearGradient(core::Vec3 top, core::Vec3 bottom) {
    for (int y = 0; y < h_; ++y) {
        core::Vec3 c = glm::mix(top, bottom, float(y) / float(std::max(h_ - 1, 1)));
        std::fill(color_.begin() + ptrdiff_t(y) * w_, color_.begin() + ptrdiff_t(y + 1) * w_, c);
    }
    std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::max());
}

void SoftwareRenderer::SetCamera(const core::Mat4& view, const core::Mat4& projection, core::Vec3 eye) {
    viewProjection_ = projection * view;
    eye_ = eye;
}

// The result is not yet divided by w; callers test w against kNearW first.
core::Vec4 SoftwareRenderer::Project(core::Vec3 world) const {
    return viewProjection_ * core::Vec4(world, 1.0f);
}

void SoftwareRenderer::DrawMesh(const engine::MeshData& mesh, const std::vector<std::string>& materials,
                                const core::Mat4& model, const LightRig& rig) {
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // It needs a model matrix that can be inverted, so no axis may be scaled to zero.
    core::Mat3 normalMatrix = glm::transpose(glm::inverse(core::Mat3(model)));
    std::vector<Vertex> vertices(mesh.VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        v.world = core::Vec3(model * core::Vec4(mesh.positions[i], 1.0f));
        v.clip = Project(v.world);
        v.normal =
            i < mesh.normals.size() ? glm::normalize(normalMatrix * mesh.normals[i]) : core::Vec3(0, 1, 0);
        engine::Color c = engine::ToColor(mesh.ColorAt(i));
        v.color = {c.r, c.g, c.b};
        v.occlusion = c.a;
    }
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        engine::SubMesh sub = mesh.GetSubMesh(s);
        // Materials pair with sub-meshes by index; a sub-mesh beyond the end of the list is drawn
        // lit.
        bool glow = size_t(s) < materials.size() && materials[size_t(s)] == "glow";
        // Indices left over after the last full triangle are skipped: a count of 7 draws two
        // triangles.
        for (uint32_t i = sub.indexStart; i + 2 < sub.indexStart + sub.indexCount; i += 3) {
            const Vertex &a = vertices[mesh.indices[i]], &b = vertices[mesh.indices[i + 1]],
                         &c = vertices[mesh.indices[i + 2]];
            // Front faces wind so that this cross product points out of them, towards a seeing eye.
            core::Vec3 face = glm::cross(b.world - a.world, c.world - a.world);
            // Culling happens in world space, so it does not depend on the projection. Faces seen
            // exactly edge-on go as well.
            if (glm::dot(face, eye_ - a.world) <= 0.0f) continue;
            Raster(a, b, c, glow, rig);
        }
    }
}

void SoftwareRenderer::Raster(const Vertex& a, const Vertex& b, const Vertex& c, bool glow,
                              const LightRig& rig) {
    // There is no clipping: a triangle with even one corner too near the eye is dropped whole.
    if (a.clip.w < kNearW || b.clip.w < kNearW || c.clip.w < kNearW) return;
    const Vertex* v[3] = {&a, &b, &c};
    core::Vec2 s[3];
    float invW[3], z[3];
    for (int k = 0; k < 3; ++k) {
        invW[k] = 1.0f / v[k]->clip.w;
        core::Vec3 ndc = core::Vec3(v[k]->clip) * invW[k];
        // Screen rows count downwards while NDC y points up, so y is flipped: NDC y of 1 lands on
        // row 0.
        s[k] = {(ndc.x * 0.5f + 0.5f) * float(w_), (0.5f - ndc.y * 0.5f) * float(h_)};
        z[k] = ndc.z;
    }
    float area = Edge(s[0], s[1], s[2]);
    if (std::abs(area) < 1e-9f) return;
    int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int x1 = std::min(w_ - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int y1 = std::min(h_ - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            core::Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // Dividing by the signed area makes the weights positive inside the triangle whichever
            // way it winds on screen, and they add up to 1.
            float w0 = Edge(s[1], s[2], p) / area, w1 = Edge(s[2], s[0], p) / area,
                  w2 = Edge(s[0], s[1], p) / area;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            // Depth after the division by w is linear across the screen, so the plain weights are
            // right here, unlike for the attributes below.
            float depth = w0 * z[0] + w1 * z[1] + w2 * z[2];
            size_t at = size_t(y) * size_t(w_) + size_t(x);
            // On equal depth the surface drawn first stays.
            if (depth >= depth_[at]) continue;
            depth_[at] = depth;
            // Perspective-correct weights.
            float p0 = w0 * invW[0], p1 = w1 * invW[1], p2 = w2 * invW[2];
            // Halfway along an edge whose ends have w 1 and 3, the weights 0.5 and 0.167 become
            // 0.75 and 0.25: the nearer end counts for more.
            float sum = p0 + p1 + p2;
            p0 /= sum, p1 /= sum, p2 /= sum;
            core::Vec3 world = a.world * p0 + b.world * p1 + c.world * p2;
            core::Vec3 color = a.color * p0 + b.color * p1 + c.color * p2;
            float distance = glm::length(eye_ - world);
            if (glow) {
                color_[at] = rig.Glow(color, distance);
                continue;
            }
            core::Vec3 normal = glm::normalize(a.normal * p0 + b.normal * p1 + c.normal * p2);
            float occlusion = a.occlusion * p0 + b.occlusion * p1 + c.occlusion * p2;
            color_[at] =
                rig.Shade(color, occlusion, normal, (eye_ - world) / std::max(distance, 1e-6f), distance);
        }
    }
}

// Flattens the mesh onto the floor by replacing each vertex's height with floorY, fills its
// triangles into a mask, blurs the mask and darkens the colours by it. Facing is ignored, as both
// sides of a surface cast a shadow.
void SoftwareRenderer::DrawFloorShadow(const engine::MeshData& mesh, const core::Mat4& model, float floorY,
                                       float strength, int softness) {
    std::vector<float> mask(size_t(w_) * size_t(h_), 0.0f);
    std::vector<core::Vec2> screen(mesh.VertexCount());
    std::vector<bool> ok(mesh.VertexCount());
    for (size_t i = 0; i < screen.size(); ++i) {
        core::Vec3 p = core::Vec3(model * core::Vec4(mesh.positions[i], 1.0f));
        core::Vec4 clip = Project({p.x, floorY, p.z});
        ok[i] = clip.w > kNearW;
        if (ok[i])
            screen[i] = {(clip.x / clip.w * 0.5f + 0.5f) * float(w_),
                         (0.5f - clip.y / clip.w * 0.5f) * float(h_)};
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        if (!ok[ia] || !ok[ib] || !ok[ic]) continue;
        core::Vec2 s0 = screen[ia], s1 = screen[ib], s2 = screen[ic];
        float area = Edge(s0, s1, s2);
        if (std::abs(area) < 1e-9f) continue;
        int x0 = std::max(0, int(std::min({s0.x, s1.x, s2.x}))),
            x1 = std::min(w_ - 1, int(std::max({s0.x, s1.x, s2.x})) + 1);
        int y0 = std::max(0, int(std::min({s0.y, s1.y, s2.y}))),
            y1 = std::min(h_ - 1, int(std::max({s0.y, s1.y, s2.y})) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                core::Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                float e0 = Edge(s1, s2, p) / area, e1 = Edge(s2, s0, p) / area, e2 = Edge(s0, s1, p) / area;
                // The mask is set, not added to, so overlapping triangles don't darken the floor
                // twice.
                if (e0 >= 0.0f && e1 >= 0.0f && e2 >= 0.0f) mask[size_t(y) * size_t(w_) + size_t(x)] = 1.0f;
            }
    }
    // Softness is in picture pixels, so it is scaled up to samples and then shared among the three
    // blur passes: 12 at scale 3 gives a radius of 12 for each.
    BoxBlur(mask, w_, h_, std::max(1, softness * scale_ / 3));
    for (size_t i = 0; i < mask.size(); ++i)
        color_[i] *= 1.0f - strength * mask[i];
}

Image SoftwareRenderer::Resolve() const {
    Image image(width_, height_);
    float weight = 1.0f / float(scale_ * scale_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            core::Vec3 sum(0.0f);
            for (int j = 0; j < scale_; ++j)
                for (int i = 0; i < scale_; ++i)
                    sum += color_[size_t(y * scale_ + j) * size_t(w_) + size_t(x * scale_ + i)];
            // Clamping comes after averaging, so bright samples still weigh fully in an edge
            // pixel. It must precede the conversion to bytes, which cannot hold values outside 0
            // to 255.
            sum = glm::clamp(sum * weight, 0.0f, 1.0f);
            uint8_t* px = image.At(x, y);
            px[0] = uint8_t(sum.r * 255.0f + 0.5f);
            px[1] = uint8_t(sum.g * 255.0f + 0.5f);
            px[2] = uint8_t(sum.b * 255.0f + 0.5f);
            px[3] = 255;
        }
    }
    return image;
}

} // namespace bake::preview
