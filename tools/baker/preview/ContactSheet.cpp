/*
 * Renders square cells for models, landscapes and pictures, then lays labelled copies of them out
 * in a grid. The two scene functions measure mesh bounds and set the camera before any draw call.
 * RenderModelCell draws the backdrop and the floor shadow in software, then either finishes there
 * or hands that image to GlesPreview to lay the model over. ComposeSheet takes finished cells and
 * relies on them sharing one size.
 */
#include "baker/preview/ContactSheet.h"

#include "baker/preview/GlesPreview.h"
#include "baker/preview/SoftwareRenderer.h"
#include "baker/preview/TextPainter.h"
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace bake::preview {
namespace {

constexpr float kFieldOfViewDegrees = 28.0f;
constexpr int kLabelPixels = 22;
const core::Vec3 kBackgroundTop{0.36f, 0.39f, 0.43f};
const core::Vec3 kBackgroundBottom{0.21f, 0.23f, 0.26f};
const core::Vec3 kLabelColor{0.95f, 0.86f, 0.62f};
constexpr float kChunkViewUnits = 160.0f;

// The corners start inverted, so the first Add sets both. With no points they cancel out in
// Centre, which then gives the origin.
struct Extent {
    core::Vec3 min{1e30f}, max{-1e30f};
    void Add(core::Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    core::Vec3 Centre() const { return (min + max) * 0.5f; }
};

Extent Measure(const engine::MeshData& mesh, const core::Mat4& m = core::Mat4(1.0f)) {
    Extent e;
    for (auto p : mesh.positions)
        e.Add(core::Vec3(m * core::Vec4(p, 1.0f)));
    return e;
}

} // namespace

Image RenderModelCell(const engine::MeshFileData& model, int pixels, GlesPreview* gles) {
    SoftwareRenderer renderer(pixels, pixels, 3);
    renderer.ClearGradient(kBackgroundTop, kBackgroundBottom);
    Extent e = Measure(model.mesh);
    core::Vec3 centre = e.Centre();
    // The tiny starting radius keeps the camera distance and the near plane above zero for a mesh
    // that is empty or a single point; lookAt and perspective need that.
    float radius = 1e-3f;
    for (auto p : model.mesh.positions)
        radius = std::max(radius, glm::length(p - centre));
    float fov = glm::radians(kFieldOfViewDegrees);
    // Sine, not tangent, because the sides of the view must touch the bounding sphere rather than
    // a flat disc through its centre. For radius 1, sin 14° is about 0.242, giving 4.13, and the 2
    // percent margin makes it 4.22.
    float distance = radius / std::sin(fov * 0.5f) * 1.02f;
    // Three quarters from the front and the right, from above: nose, flank and back at once.
    core::Vec3 eye = centre + glm::normalize(core::Vec3(0.78f, 0.62f, 0.92f)) * distance;
    core::Mat4 view = glm::lookAt(eye, centre, core::Vec3(0, 1, 0));
    float nearPlane = distance * 0.05f, farPlane = distance * 4.0f;
    renderer.SetCamera(view, glm::perspective(fov, 1.0f, nearPlane, farPlane), eye);
    // The floor lies below the lowest vertex, so the model hovers over its shadow. With a lowest y
    // of -1, a height of 2 and a radius of 1.5 it is at -1 - 0.5 - 0.075 = -1.575.
    float floorY = e.min.y - (e.max.y - e.min.y) * 0.25f - radius * 0.05f;
    renderer.DrawFloorShadow(model.mesh, core::Mat4(1.0f), floorY, 0.45f, pixels / 40);
    LightRig rig;
    // The resolved image holds only the gradient and the shadow here. The view, field of view and
    // both planes must match those given to SetCamera above, or the model would not line up with
    // its shadow.
    if (gles) {
        return gles->DrawModel(
            model, renderer.Resolve(), view,
            engine::CameraView::Perspective(kFieldOfViewDegrees, 1.0f, nearPlane, farPlane),
            rig.keyDirection);
    }
    renderer.DrawMesh(model.mesh, model.materials, core::Mat4(1.0f), rig);
    return renderer.Resolve();
}

Image RenderTerrainCell(const TerrainView& terrain, int pixels) {
    SoftwareRenderer renderer(pixels, pixels, 2);
    LightRig rig;
    rig.terrain = true;
    rig.keyDirection = glm::normalize(core::Vec3(-0.45f, 0.8f, -0.4f));
    // Chunks are measured in their own coordinates, without their starts along z. That is enough
    // because only the x centre is used below.
    Extent e;
    for (const auto& chunk : terrain.chunks) {
        Extent c = Measure(chunk.mesh);
        e.Add(c.min);
        e.Add(c.max);
    }
    // The battle camera: pitched down 73.5 degrees with a 50 degree view, high over the
    // first chunk, looking along the scroll.
    const float kPitchDegrees = 73.5f, kHeightUnits = 300.0f;
    core::Vec3 target{e.Centre().x, 0.0f, kChunkViewUnits};
    float pitch = glm::radians(kPitchDegrees);
    // The sine lifts the eye about 288 units and the cosine sets it about 85 behind the target, so
    // it stands near z = 75 and looks towards z = 160.
    core::Vec3 eye = target + core::Vec3(0.0f, std::sin(pitch), -std::cos(pitch)) * kHeightUnits;
    core::Mat4 view = glm::lookAt(eye, target, core::Vec3(0, 0, 1));
    core::Mat4 projection = glm::perspective(glm::radians(50.0f), 1.0f, 1.0f, kHeightUnits * 4.0f);
    renderer.SetCamera(view, projection, eye);
    // The fog must be set before the clear, which uses its colour so that distant ground fades
    // into the background. Fog starts at 270 units and ends at 480, with the target 300 from the
    // eye.
    rig.fogColor = terrain.fog;
    rig.fogStart = kHeightUnits * 0.9f;
    rig.fogEnd = kHeightUnits * 1.6f;
    renderer.ClearGradient(rig.fogColor, rig.fogColor);
    for (size_t i = 0; i < terrain.chunks.size(); ++i) {
        // Each chunk needs an entry of its own in starts, at the same index.
        core::Mat4 place = glm::translate(core::Mat4(1.0f), core::Vec3(0.0f, 0.0f, terrain.starts[i]));
        renderer.DrawMesh(terrain.chunks[i].mesh, terrain.chunks[i].materials, place, rig);
    }
    return renderer.Resolve();
}

Image FitPictureCell(const Image& picture, int pixels) {
    Image cell(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // A checkerboard shows transparency.
            uint8_t shade = ((x / 16 + y / 16) % 2) ? 70 : 90;
            uint8_t* p = cell.At(x, y);
            p[0] = p[1] = p[2] = shade;
            p[3] = 255;
        }
    // Leaves the bare checkerboard and avoids dividing by a zero size below.
    if (picture.width == 0 || picture.height == 0) return cell;
    float scale = std::min(float(pixels) / float(picture.width), float(pixels) / float(picture.height));
    // The smaller of the two ratios keeps the whole picture inside the cell. An 800 by 400 picture
    // in a 400 cell gets scale 0.5, becomes 400 by 200 and starts at y = 100. A very thin picture
    // still gets one pixel.
    int w = std::max(1, int(float(picture.width) * scale)),
        h = std::max(1, int(float(picture.height) * scale));
    int ox = (pixels - w) / 2, oy = (pixels - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Takes the nearest source pixel; the clamp catches a division that rounds past the
            // last column or row.
            const uint8_t* s = picture.At(std::min(picture.width - 1, int(float(x) / scale)),
                                          std::min(picture.height - 1, int(float(y) / scale)));
            uint8_t* d = cell.At(ox + x, oy + y);
            float a = s[3] / 255.0f;
            for (int k = 0; k < 3; ++k)
                d[k] = uint8_t(float(d[k]) + (float(s[k]) - float(d[k])) * a);
        }
    return cell;
}

Image ComposeSheet(const std::vector<SheetCell>& cells, int columns) {
    // The outer max also covers an empty list, where the count would otherwise pull columns to
    // zero and break the division below.
    columns = std::max(1, std::min(columns, int(cells.size())));
    // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = (int(cells.size()) + columns - 1) / columns;
    // The first image's width serves as both width and height of the grid step, so cells should be
    // square and equally large.
    int cell = cells.empty() ? kCellPixels : cells.front().image.width;
    const int gap = 4;
    Image sheet(columns * (cell + gap) + gap, std::max(rows, 1) * (cell + gap) + gap);
    for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
        sheet.pixels[i] = 14, sheet.pixels[i + 1] = 17, sheet.pixels[i + 2] = 24, sheet.pixels[i + 3] = 255;
    }
    TextPainter painter(PreviewFontFile(), kLabelPixels);
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 columns of 400 pixel cells, index 4 falls in column 1 and row 1, at 408, 408.
        int x = gap + int(i) % columns * (cell + gap), y = gap + int(i) / columns * (cell + gap);
        // The band and label go onto a copy, as the caller's cells are const, and before the Blit
        // that puts them on the sheet. The band takes the lowest 36 rows, so an image must be at
        // least that high.
        Image image = cells[i].image;
        // A dark band under the label keeps it readable on any picture.
        for (int row = image.height - kLabelPixels - 14; row < image.height; ++row)
            for (int col = 0; col < image.width; ++col) {
                uint8_t* p = image.At(col, row);
                for (int k = 0; k < 3; ++k)
                    p[k] = uint8_t(p[k] * 0.45f);
            }
        painter.Draw(image, cells[i].label, 10, image.height - 12, kLabelColor);
        sheet.Blit(image, x, y);
    }
    return sheet;
}

} // namespace bake::preview
