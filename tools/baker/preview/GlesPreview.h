#pragma once
// Preview pictures drawn by the engine's own GL ES renderer and shaders, in an
// offscreen context, so the contact sheet shows models exactly as the game lights
// them. Where the machine has no GL ES, Open gives nothing and the preview falls
// back on the software rasteriser.
#include "baker/image/Image.h"
#include "engine/render/MeshFile.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bake::preview {

class GlesPreview {
public:
    // `content` holds the shaders (content/shaders/...). Nothing, with the reason in
    // `why`, when no GL ES context can be made.
    static std::unique_ptr<GlesPreview> Open(const std::filesystem::path& content, std::string& why);
    ~GlesPreview();
    GlesPreview(const GlesPreview&) = delete;
    GlesPreview& operator=(const GlesPreview&) = delete;

    // The model drawn over `background` (same size), which already holds the floor
    // and its shadow; the camera looks from `eye` at `centre` with the given view.
    Image DrawModel(const engine::MeshFileData& model, const Image& background, const core::Mat4& view,
                    const core::Mat4& projection, core::Vec3 keyDirection);

private:
    struct Context;
    explicit GlesPreview(std::unique_ptr<Context> context);
    std::unique_ptr<Context> context_;
};

} // namespace bake::preview
