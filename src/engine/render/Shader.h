#pragma once
// A shader asset: its parsed source and the programs compiled from it, one per
// set of enabled keywords, made on first use. Keywords become #defines. A texture
// property whose TK_SET<name> the source reads has that keyword too, on when a
// texture is bound to it, so that a program can skip sampling a plain white or
// black default. Each program costs the software rasteriser a compile and a
// megabyte or two for as long as the process runs, so keywords that no stage reads
// make no programs of their own, and switches (keywords read as uniforms) none
// at all.
// A variant that fails to compile logs once and draws nothing.
#include "engine/render/RenderDevice.h"
#include "engine/render/ShaderSource.h"

#include "core/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Uniform names the renderer fills itself, for every program.
namespace BuiltinUniform {
inline constexpr const char* kObjectToWorld = "tk_ObjectToWorld";
inline constexpr const char* kNormalToWorld = "tk_NormalToWorld"; // mat3
inline constexpr const char* kMatrixV = "tk_MatrixV";
inline constexpr const char* kMatrixP = "tk_MatrixP";
inline constexpr const char* kMatrixVP = "tk_MatrixVP";
inline constexpr const char* kCameraPosition = "tk_CameraPosition"; // vec3
} // namespace BuiltinUniform

class Shader : public core::Object {
public:
    // A uniform of one variant, matched to its property id.
    struct Binding {
        int property = 0;
        UniformType type = UniformType::Float;
        int location = -1;
        int unit = -1; // samplers only
    };
    struct Variant {
        ProgramId program = 0;
        std::vector<Binding> uniforms;
        int samplers = 0;
    };

    Shader(std::string name, ShaderSource source);
    ~Shader() override;

    // Parses the text; null with the reason on a fault.
    static core::Ref<Shader> FromText(std::string name, std::string_view text, const IncludeResolver& include,
                                      std::string& error);

    const std::string& Name() const { return name_; }
    const ShaderSource& Source() const { return source_; }
    int RenderQueue() const { return source_.queue; }
    const RenderState& State() const { return source_.state; }

    const ShaderPropertyDecl* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindProperty(id) != nullptr; }
    // Index into Source().keywords, or -1.
    int KeywordIndex(std::string_view keyword) const;

    // Bit i stands for Source().keywords[i]; the bits after them stand for the
    // texture properties with a TK_SET keyword, in their order. Null when the
    // variant does not compile.
    const Variant* GetVariant(uint64_t keywordMask);

    // The bit of the texture property's TK_SET keyword, or -1.
    int TextureBit(int property) const;

    // The keyword bit of a switch's uniform, or -1.
    int SwitchBit(int property) const;

    // The complete stage texts of one variant, as handed to the device.
    std::string StageText(bool vertex, uint64_t keywordMask) const;

protected:
    void OnRelease() override { FreePrograms(); }

private:
    void FreePrograms();

    std::string name_;
    ShaderSource source_;
    std::unordered_map<uint64_t, std::optional<Variant>> variants_;
    // The keyword bits that choose a program: not the switches, not keywords unread.
    uint64_t programBits_ = ~uint64_t(0);
    std::vector<std::pair<int, int>> switchBits_; // property id of the uniform, bit
    uint32_t epoch_ = 0;
};

} // namespace engine
