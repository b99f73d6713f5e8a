// Textures and render targets of the GL ES back end.
#include "engine/render/gles/GlesRenderDevice.h"

#include "engine/render/gles/GlesState.h"

#include <GLES3/gl3.h>

#include "core/Log.h"

#include <vector>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// WebGL has no texture swizzles: a one-channel texture goes up as white luminance
// with the channel as alpha, which samples as the desktop's swizzled one does.
constexpr bool kSwizzles = false;
#else
constexpr bool kSwizzles = true;
#endif

// Works on whatever texture is bound to GL_TEXTURE_2D, so the caller binds first. The settings
// stay with the texture object, and both callers apply them again whenever the description may
// have changed.
void SetSampling(const TextureDesc& desc) {
    const GLint wrap = desc.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Magnifying never reads mipmaps in GL, so Trilinear falls back to plain linear here and
    // differs from Bilinear only in the minifying filter below.
    GLint mag = desc.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = desc.filter == TextureFilter::Point      ? GL_NEAREST
                : desc.filter == TextureFilter::Bilinear ? GL_LINEAR
                                                         : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    if (desc.format == TextureFormat::Alpha8 && kSwizzles) {
        // One channel read as alpha over white, so tinting works as on colour textures.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

// Sends the whole image: replacing the texture's pixels, or making it anew.
void Put(const TextureDesc& desc, const void* data, bool replace) {
    // Without swizzles to set, an Rgba8 image takes these defaults; the two Alpha8 branches
    // replace them. For a new texture the internal format and the pixel format must be a pair GL
    // ES accepts.
    GLenum internal = GL_RGBA8, format = GL_RGBA;
    // Declared out here because data may point into it until the GL call at the end of the
    // function has read the pixels.
    std::vector<unsigned char> expanded;
    if (desc.format == TextureFormat::Alpha8 && kSwizzles) {
        internal = GL_R8;
        format = GL_RED;
    } else if (desc.format == TextureFormat::Alpha8) {
        internal = format = GL_LUMINANCE_ALPHA;
        if (data) {
            const auto* alpha = static_cast<const unsigned char*>(data);
            // Two bytes per pixel: a 4x2 image has 8 alpha bytes and expands to 16, and an alpha
            // of 128 becomes the pair 255, 128. A null data skips this, so that storage can still
            // be made without pixels.
            expanded.resize(static_cast<size_t>(desc.width) * desc.height * 2);
            for (size_t i = 0; i < expanded.size() / 2; ++i) {
                expanded[2 * i] = 255;
                expanded[2 * i + 1] = alpha[i];
            }
            data = expanded.data();
        }
    }
    if (replace)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, format, GL_UNSIGNED_BYTE, data);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, internal, desc.width, desc.height, 0, format, GL_UNSIGNED_BYTE, data);
}

// Makes the bound texture's storage anew, at the size and format of desc, and fills it if there
// are enough pixels.
void Upload(const TextureDesc& desc, std::span<const std::byte> pixels) {
    const size_t needed = static_cast<size_t>(desc.width) * desc.height * BytesPerPixel(desc.format);
    // Too few bytes count as none: GL would read past the end of the span otherwise. At 4 bytes
    // per pixel a 16x16 image needs 1024, so a span of 1000 gives storage with undefined contents.
    // The cast keeps the product out of int range limits.
    const void* data = pixels.size() >= needed ? pixels.data() : nullptr;
    Put(desc, data, false);
    if (desc.filter == TextureFilter::Trilinear && data) glGenerateMipmap(GL_TEXTURE_2D);
}

// Leaves the new renderbuffer bound and hands its name to the caller, who must delete it. A sample
// count of 0 or 1 gives ordinary single-sampled storage.
GLuint Renderbuffer(GLenum format, int samples, int width, int height) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return id;
}

} // namespace

TextureId GlesRenderDevice::CreateTexture(const TextureDesc& desc, std::span<const std::byte> pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    // Binding affects the active unit only, so unit 0 is chosen first; the new texture stays bound
    // there on return.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    SetSampling(desc);
    Upload(desc, pixels);
    // The stored description is what UpdateTexture compares against, and its presence is what
    // marks the name as ours to delete.
    state_->textures[id] = desc;
    ++stats_.textureUploads;
    return id;
}

// Changes sampling, pixels or the whole shape while the texture keeps its name, so handles held
// elsewhere stay valid. An unknown id is ignored.
void GlesRenderDevice::UpdateTexture(TextureId id, const TextureDesc& desc,
                                     std::span<const std::byte> pixels) {
    auto it = state_->textures.find(id);
    if (it == state_->textures.end()) return;
    const TextureDesc old = it->second;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    SetSampling(desc);
    // Existing storage can be overwritten only if size and format are unchanged; a 64x64 texture
    // updated to 128x64 has to be allocated again through Upload.
    const bool sameShape = old.width == desc.width && old.height == desc.height && old.format == desc.format;
    // The same shape with no pixels is a change of sampling alone and counts as no upload. A new
    // shape goes on even without pixels, since the storage must match desc.
    if (!sameShape || !pixels.empty()) {
        if (sameShape)
            Put(desc, pixels.data(), true);
        else
            Upload(desc, pixels);
        // Replacing the pixels touches level 0 only, so the smaller levels are rebuilt from it.
        // Upload does this itself for a new shape.
        if (sameShape && desc.filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
        ++stats_.textureUploads;
    }
    it->second = desc;
}

void GlesRenderDevice::DestroyTexture(TextureId id) {
    // Erasing first makes an unknown or already destroyed id do nothing, so a name GL may have
    // given out again is not deleted by a second call.
    if (!state_->textures.erase(id)) return;
    GLuint name = id;
    glDeleteTextures(1, &name);
}

// Builds the colour texture, the framebuffer that draws go to and, when multisampled, a second
// framebuffer around the texture to resolve into. An incomplete framebuffer is logged, yet an id
// is still returned and the target still has to be destroyed.
TargetId GlesRenderDevice::CreateTarget(const TargetDesc& desc, TextureId& colorTexture) {
    GlesTarget t;
    // GL cannot attach an image of zero size, so a 0x0 request becomes 1x1.
    t.width = std::max(desc.width, 1);
    t.height = std::max(desc.height, 1);
    // Trilinear is lowered to Bilinear because nothing here builds mipmaps for a target's texture.
    TextureDesc texture{t.width, t.height, TextureFormat::Rgba8, TextureWrap::Clamp,
                        desc.filter == TextureFilter::Point ? TextureFilter::Point : TextureFilter::Bilinear};
    t.texture = CreateTexture(texture, {});
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The request is capped at what the driver offers: 8 asked with a maximum of 4 gives 4. A
    // result of 1 or less draws straight into the texture.
    const int samples = std::min(desc.samples, static_cast<int>(maxSamples));

    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    // A texture made with glTexImage2D holds one sample per pixel, so multisampled draws need a
    // renderbuffer of their own.
    if (samples > 1) {
        t.colorBuffer = Renderbuffer(GL_RGBA8, samples, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colorBuffer);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    }
    if (desc.depth) {
        // Depth uses the same sample count as colour; attachments that differ in it make the
        // framebuffer incomplete.
        t.depthBuffer = Renderbuffer(GL_DEPTH_COMPONENT16, samples, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
    }
    // Read while the framebuffer for draws is still bound, because the resolve framebuffer takes
    // over the binding next.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (samples > 1) {
        glGenFramebuffers(1, &t.resolve);
        glBindFramebuffer(GL_FRAMEBUFFER, t.resolve);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        core::Log::Error("render target {}x{} is incomplete (status 0x{:x})", t.width, t.height, status);

    // Target ids come from this counter, starting at 1, and are not GL names; the framebuffer is
    // found through the targets map.
    TargetId id = state_->nextTarget++;
    state_->targets[id] = t;
    colorTexture = t.texture;
    return id;
}

void GlesRenderDevice::DestroyTarget(TargetId id) {
    auto it = state_->targets.find(id);
    if (it == state_->targets.end()) return;
    GlesTarget& t = it->second;
    GLuint framebuffers[] = {t.framebuffer, t.resolve};
    // Only a multisampled target has a resolve framebuffer; otherwise the count of 1 leaves the
    // second entry out.
    glDeleteFramebuffers(t.resolve ? 2 : 1, framebuffers);
    GLuint renderbuffers[] = {t.colorBuffer, t.depthBuffer};
    for (GLuint r : renderbuffers)
        if (r) glDeleteRenderbuffers(1, &r);
    // The texture was made by CreateTexture and is listed there, so it goes the same way. This
    // comes before the erase, which ends the life of t.
    DestroyTexture(t.texture);
    state_->targets.erase(it);
}

// Frees the depth buffer of a target that lives on for its colour. A target without one is left
// alone, so a second call does nothing.
void GlesRenderDevice::DropTargetDepth(TargetId id) {
    auto it = state_->targets.find(id);
    if (it == state_->targets.end() || !it->second.depthBuffer) return;
    GlesTarget& t = it->second;
    // The binding is remembered and put back, so a framebuffer bound by the caller is still bound
    // afterwards.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    // Detached by hand, since deleting a renderbuffer detaches it only from the framebuffer bound
    // at that moment.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteRenderbuffers(1, &t.depthBuffer);
    // Zero keeps DestroyTarget from deleting the same name again.
    t.depthBuffer = 0;
}

} // namespace engine
