/*
 * Stands in for a graphics device with plain maps from handle to content. Buffers, textures,
 * targets and programs draw their handles from one counter that starts at 1, so a number is not
 * shared between kinds and 0 stays free to mean none. BeginPass sets the current target, Draw
 * stamps it on the record it keeps, and EndPass sets it back to 0. The upload, pass and draw
 * counts in stats_ are separate from those records, and ClearRecord leaves them as they are.
 */
#include "engine/render/NullRenderDevice.h"

namespace engine {
namespace {

// The match is exact, and bool shares Int. A type outside the table, such as samplerCube, gives
// nothing, and ReadUniforms then leaves that uniform out of the program.
std::optional<UniformType> TypeNamed(std::string_view s) {
    static const std::pair<std::string_view, UniformType> names[] = {
        {"float", UniformType::Float}, {"int", UniformType::Int},   {"bool", UniformType::Int},
        {"vec2", UniformType::Vec2},   {"vec3", UniformType::Vec3}, {"vec4", UniformType::Vec4},
        {"mat3", UniformType::Mat3},   {"mat4", UniformType::Mat4}, {"sampler2D", UniformType::Sampler},
    };
    for (auto& [name, type] : names)
        if (name == s) return type;
    return std::nullopt;
}

// Reads "uniform <type> <name>;" lines, as a linker would report them.
void ReadUniforms(std::string_view source, std::vector<UniformInfo>& out) {
    size_t pos = 0;
    while ((pos = source.find("uniform ", pos)) != std::string_view::npos) {
        // Only a declaration at the very start of a line counts, which passes over the word inside
        // comments or after other text; an indented declaration is passed over too.
        const bool lineStart = pos == 0 || source[pos - 1] == '\n';
        pos += 8;
        if (!lineStart) continue;
        size_t end = source.find(';', pos);
        if (end == std::string_view::npos) break;
        std::string_view decl = source.substr(pos, end - pos);
        // The last space splits off the name, and the last word before it is the type, so
        // qualifiers drop away: "highp vec4 tint" gives the name "tint" and the type word "vec4".
        size_t space = decl.rfind(' ');
        if (space == std::string_view::npos) continue;
        std::string_view typeWord = decl.substr(0, space);
        if (size_t p = typeWord.rfind(' '); p != std::string_view::npos) typeWord = typeWord.substr(p + 1);
        auto type = TypeNamed(typeWord);
        std::string name(decl.substr(space + 1));
        if (!type) continue;
        bool known =
            std::any_of(out.begin(), out.end(), [&](const UniformInfo& u) { return u.name == name; });
        // The list's size before the push serves as the location. Both stages fill one list, so a
        // uniform declared in both keeps its first location: a vertex source with a and b gives 0
        // and 1, and a fragment source with b and c adds only c, at 2.
        if (!known) out.push_back({name, *type, static_cast<int>(out.size()), 1});
    }
}

} // namespace

BufferId NullRenderDevice::CreateBuffer(BufferKind, std::span<const std::byte> data, bool) {
    BufferId id = next_++;
    buffers_[id].assign(data.begin(), data.end());
    ++stats_.bufferUploads;
    return id;
}

// Replaces the whole content, so the size may change. An unknown handle is ignored and not counted
// as an upload.
void NullRenderDevice::UpdateBuffer(BufferId id, std::span<const std::byte> data) {
    auto it = buffers_.find(id);
    if (it == buffers_.end()) return;
    it->second.assign(data.begin(), data.end());
    ++stats_.bufferUploads;
}

void NullRenderDevice::DestroyBuffer(BufferId id) { buffers_.erase(id); }

// Keeps the description only; the pixels are not stored.
TextureId NullRenderDevice::CreateTexture(const TextureDesc& desc, std::span<const std::byte>) {
    TextureId id = next_++;
    textures_[id] = desc;
    ++stats_.textureUploads;
    return id;
}

void NullRenderDevice::UpdateTexture(TextureId id, const TextureDesc& desc, std::span<const std::byte>) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    it->second = desc;
    ++stats_.textureUploads;
}

void NullRenderDevice::DestroyTexture(TextureId id) { textures_.erase(id); }

TargetId NullRenderDevice::CreateTarget(const TargetDesc& desc, TextureId& colorTexture) {
    // Going through CreateTexture makes the colour texture a live texture and counts it as an
    // upload. A target therefore uses two handles: if the next is 5, the texture gets 5 and the
    // target 6.
    colorTexture = CreateTexture({desc.width, desc.height, TextureFormat::Rgba8}, {});
    TargetId id = next_++;
    targets_[id] = colorTexture;
    if (desc.depth) depths_.insert(id);
    return id;
}

// The target owns its colour texture, so that handle dies with it, along with any depth entry.
void NullRenderDevice::DestroyTarget(TargetId id) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return;
    DestroyTexture(it->second);
    targets_.erase(it);
    depths_.erase(id);
}

void NullRenderDevice::DropTargetDepth(TargetId id) { depths_.erase(id); }

ProgramInfo NullRenderDevice::CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    ProgramInfo info{next_++, {}, {}};
    for (std::string_view source : {vertexSource, fragmentSource})
        ReadUniforms(source, info.uniforms);
    // Kept so that Uniform can turn a name into a location later. Once the program is destroyed,
    // Uniform gives null even for draws recorded before that.
    programs_[info.id] = info.uniforms;
    ++stats_.programsLinked;
    return info;
}

void NullRenderDevice::DestroyProgram(ProgramId id) { programs_.erase(id); }

// Nothing here compiles GLSL, so every program passes.
std::string NullRenderDevice::CheckProgram(std::string_view, std::string_view) { return {}; }

void NullRenderDevice::BeginPass(const PassDesc& pass) {
    currentTarget_ = pass.target;
    passes_.push_back(pass);
    ++stats_.passes;
}

void NullRenderDevice::Draw(const DrawCall& call) {
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(call.indexCount / 3);
    // The bindings and values are copied because the call only lends them, while the record lasts
    // until ClearRecord.
    draws_.push_back({call.program, currentTarget_, call.indexCount, call.state,
                      std::vector<TextureBinding>(call.textures.begin(), call.textures.end()),
                      std::vector<UniformValue>(call.uniforms.begin(), call.uniforms.end())});
}

void NullRenderDevice::EndPass() { currentTarget_ = 0; }

// There are no pixels to give; false tells the caller so, and the output is left untouched.
bool NullRenderDevice::ReadPixels(TargetId, const RectInt&, std::vector<uint8_t>&) { return false; }

const std::vector<std::byte>* NullRenderDevice::BufferData(BufferId id) const {
    auto it = buffers_.find(id);
    return it == buffers_.end() ? nullptr : &it->second;
}

const TextureDesc* NullRenderDevice::TextureInfo(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

} // namespace engine

namespace engine {

// Looks up the name's location in the draw's program, then the value the draw carried for that
// location. Null also when the draw set no such value. The result points into the draw, so it
// lasts no longer than that record.
const UniformValue* NullRenderDevice::Uniform(const RecordedDraw& draw, std::string_view name) const {
    auto it = programs_.find(draw.program);
    if (it == programs_.end()) return nullptr;
    for (const auto& info : it->second)
        if (info.name == name)
            for (const auto& u : draw.uniforms)
                if (u.location == info.location) return &u;
    return nullptr;
}

} // namespace engine
