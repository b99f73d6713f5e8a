#pragma once
// The narrow interface between the renderer and a graphics API. Everything above
// it speaks in handles; the GL ES 3 back end and the null back end (which records
// and counts, for headless runs) implement it. Vertices use one interleaved
// layout, VertexLayout, so programs bind attributes by fixed location.
#include "engine/render/Color.h"
#include "engine/render/RenderState.h"

#include "core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Handles are plain numbers; 0 is "none" (and, for targets, the screen).
using BufferId = uint32_t;
using TextureId = uint32_t;
using TargetId = uint32_t;
using ProgramId = uint32_t;

// One vertex as the device receives it; 28 bytes. The normal is packed in ten
// signed, normalised bits a component (PackNormal). Every mesh uses this one layout,
// so the software rasteriser builds one vertex stage per program.
struct Vertex {
    core::Vec3 position{0.0f};
    uint32_t normal = kPackedBack;
    Color32 color;
    core::Vec2 uv{0.0f};

    // (0, 0, -1), the normal of a vertex given none.
    static constexpr uint32_t kPackedBack = 0x201u << 20;
};
static_assert(sizeof(Vertex) == 28);

// Normals longer than one are shortened to unit length; shorter ones keep theirs.
uint32_t PackNormal(const core::Vec3& normal);
core::Vec3 UnpackNormal(uint32_t packed);

// Attribute locations every program is linked with.
namespace VertexLayout {
inline constexpr int kPosition = 0;
inline constexpr int kNormal = 1;
inline constexpr int kColor = 2;
inline constexpr int kUv0 = 3;
} // namespace VertexLayout

enum class BufferKind : uint8_t { Vertex, Index };

// Alpha8 is one channel that samples as (1, 1, 1, a).
enum class TextureFormat : uint8_t { Rgba8, Alpha8 };
enum class TextureWrap : uint8_t { Repeat, Clamp };
enum class TextureFilter : uint8_t { Point, Bilinear, Trilinear };

struct TextureDesc {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;
};

inline int BytesPerPixel(TextureFormat f) { return f == TextureFormat::Alpha8 ? 1 : 4; }

struct TargetDesc {
    int width = 0;
    int height = 0;
    bool depth = true; // 16-bit depth buffer
    int samples = 1;   // above 1: multisampled, resolved into the colour texture at EndPass
    TextureFilter filter = TextureFilter::Bilinear;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

struct PassDesc {
    TargetId target = 0;
    RectInt viewport; // pixels, y from the bottom
    bool clearColor = false;
    bool clearDepth = false;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

enum class UniformType : uint8_t { Float, Int, Vec2, Vec3, Vec4, Mat3, Mat4, Sampler };

// An active uniform of a linked program, as the program reports it.
struct UniformInfo {
    std::string name;
    UniformType type = UniformType::Float;
    int location = -1;
    int arraySize = 1;
};

struct ProgramInfo {
    ProgramId id = 0;
    std::vector<UniformInfo> uniforms;
    std::string error; // compiler or linker log when id is 0
};

struct UniformValue {
    int location = -1;
    UniformType type = UniformType::Float;
    std::array<float, 16> f{};
    int i = 0; // Int value, or the texture unit of a Sampler
};

struct TextureBinding {
    int unit = 0;
    TextureId texture = 0;
};

struct DrawCall {
    ProgramId program = 0;
    BufferId vertices = 0;
    BufferId indices = 0;
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    RenderState state;
    std::span<const UniformValue> uniforms;
    std::span<const TextureBinding> textures;
};

struct DeviceStats {
    int drawCalls = 0;
    int triangles = 0;
    int passes = 0;
    int bufferUploads = 0;
    int textureUploads = 0;
    int programsLinked = 0;
    // Distinct combinations of program, fixed-function state, target and the
    // formats and sampling of the bound textures met while drawing (GL ES back
    // end only). A software rasteriser compiles fragment code for each.
    int drawStates = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual const char* Name() const = 0;

    virtual BufferId CreateBuffer(BufferKind kind, std::span<const std::byte> data, bool dynamic) = 0;
    // Replaces the whole contents; the buffer grows when the data is larger.
    virtual void UpdateBuffer(BufferId id, std::span<const std::byte> data) = 0;
    virtual void DestroyBuffer(BufferId id) = 0;

    // Rows start at the bottom of the image. Pixels may be empty (contents undefined).
    virtual TextureId CreateTexture(const TextureDesc& desc, std::span<const std::byte> pixels) = 0;
    // Same handle, new contents; a different size or format resizes in place. Empty
    // pixels at the same size and format keep the image and change only sampling.
    virtual void UpdateTexture(TextureId id, const TextureDesc& desc, std::span<const std::byte> pixels) = 0;
    virtual void DestroyTexture(TextureId id) = 0;

    // A target with its own colour texture, which the colour output lands in.
    virtual TargetId CreateTarget(const TargetDesc& desc, TextureId& colorTexture) = 0;
    virtual void DestroyTarget(TargetId id) = 0;
    // Frees the target's depth buffer and keeps its colour: for a picture drawn once.
    virtual void DropTargetDepth(TargetId id) = 0;

    // GLSL ES 3.00 sources, complete (version line included).
    virtual ProgramInfo CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) = 0;
    virtual void DestroyProgram(ProgramId id) = 0;
    // Compiles and links the sources and lets the program go at once, counting no
    // program: the compiler's or linker's log, empty when the program builds.
    virtual std::string CheckProgram(std::string_view vertexSource, std::string_view fragmentSource) = 0;
    // Lets go of what the shader compiler holds between programs, when a program was
    // built since the last call: true when it did. The next program builds it anew, so
    // this is for the end of a frame, not between two programs.
    virtual bool ReleaseCompiler() { return false; }

    virtual void BeginPass(const PassDesc& pass) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    virtual void EndPass() = 0;

    // RGBA8, rows from the bottom. Returns false when the device cannot read.
    virtual bool ReadPixels(TargetId target, const RectInt& rect, std::vector<uint8_t>& rgba) = 0;

    DeviceStats& Stats() { return stats_; }
    void ResetStats() { stats_ = {}; }

protected:
    DeviceStats stats_;
};

} // namespace engine
