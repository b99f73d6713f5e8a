/*
 * Turns a parsed source into device programs, one for each distinct mask of program-choosing
 * keywords. The constructor works out which bits count; GetVariant strips the others, looks the
 * mask up and on a miss has StageText assemble both stages for the device, then matches the
 * reported uniforms to property ids. Failed builds are remembered as well as good ones. Programs
 * belong to one device epoch: when it changes they are forgotten, and only those of the current
 * epoch are destroyed.
 */
#include "engine/render/Shader.h"

#include "engine/render/Graphics.h"

#include "core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

const char* GlslType(PropertyType type) {
    switch (type) {
    case PropertyType::Float:
        return "float";
    case PropertyType::Int:
        return "int";
    case PropertyType::Vector:
    case PropertyType::Color:
        return "vec4";
    case PropertyType::Texture:
        return "sampler2D";
    case PropertyType::Matrix:
        return "mat4";
    }
    return "float";
}

// These locations repeat the numbers in VertexLayout and must change together with them.
constexpr const char* kVertexInputs = "layout(location = 0) in vec3 tk_Position;\n"
                                      "layout(location = 1) in vec3 tk_Normal;\n"
                                      "layout(location = 2) in vec4 tk_Color;\n"
                                      "layout(location = 3) in vec2 tk_Uv0;\n";

constexpr const char* kBuiltins = "uniform mat4 tk_ObjectToWorld;\n"
                                  "uniform mat3 tk_NormalToWorld;\n"
                                  "uniform mat4 tk_MatrixV;\n"
                                  "uniform mat4 tk_MatrixP;\n"
                                  "uniform mat4 tk_MatrixVP;\n"
                                  "uniform vec3 tk_CameraPosition;\n";

// The texture properties whose TK_SET keyword the source reads, in their order;
// worked out once for each shader, since every draw asks.
const std::vector<int>& KeyedTextures(const Shader& shader) {
    static std::unordered_map<uint64_t, std::vector<int>> known;
    // try_emplace adds an empty list on the first ask only, so the search runs once. References
    // into an unordered_map survive later insertions, so the returned one stays good.
    auto [it, fresh] = known.try_emplace(shader.InstanceId());
    if (fresh) {
        const ShaderSource& source = shader.Source();
        for (const auto& p : source.properties) {
            const std::string key = "TK_SET" + p.name;
            if (p.type == PropertyType::Texture && (source.vertex.find(key) != std::string::npos ||
                                                    source.fragment.find(key) != std::string::npos))
                it->second.push_back(p.id);
        }
    }
    return it->second;
}

// Whether the text names the identifier as a whole word.
bool Reads(std::string_view text, std::string_view name) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        // FOG is not found in FOG_ON or USE_FOG, as the underscore beside it makes it part of a
        // longer word.
        if ((at == 0 || !word(text[at - 1])) && (end == text.size() || !word(text[end]))) return true;
    }
    return false;
}

} // namespace

Shader::Shader(std::string name, ShaderSource source)
    : name_(std::move(name))
    , source_(std::move(source)) {
    // The mask has 64 bits, and shifting by 64 or more is undefined, so later keywords get no bit.
    for (size_t i = 0; i < source_.keywords.size() && i < 64; ++i) {
        const std::string& keyword = source_.keywords[i];
        const bool isSwitch =
            std::find(source_.switches.begin(), source_.switches.end(), keyword) != source_.switches.end();
        if (isSwitch) switchBits_.emplace_back(PropertyId(keyword), static_cast<int>(i));
        // With keywords A, B and C, where B is a switch and C is unread, bits 1 and 2 are cleared
        // and only A of the three chooses a program. Bits past the keywords stay set for the
        // textures.
        if (isSwitch || (!Reads(source_.vertex, keyword) && !Reads(source_.fragment, keyword)))
            programBits_ &= ~(uint64_t(1) << i);
    }
}

Shader::~Shader() { FreePrograms(); }

core::Ref<Shader> Shader::FromText(std::string name, std::string_view text, const IncludeResolver& include,
                                   std::string& error) {
    auto source = ParseShaderSource(text, name, include, error);
    if (!source) return nullptr;
    return core::Make<Shader>(std::move(name), std::move(*source));
}

const ShaderPropertyDecl* Shader::FindProperty(int id) const {
    for (const auto& p : source_.properties)
        if (p.id == id) return &p;
    return nullptr;
}

int Shader::KeywordIndex(std::string_view keyword) const {
    for (size_t i = 0; i < source_.keywords.size(); ++i)
        if (source_.keywords[i] == keyword) return static_cast<int>(i);
    return -1;
}

int Shader::TextureBit(int property) const {
    const std::vector<int>& keyed = KeyedTextures(*this);
    for (size_t i = 0; i < keyed.size(); ++i) {
        if (keyed[i] != property) continue;
        const size_t bit = source_.keywords.size() + i;
        // With 3 keywords the second keyed texture gets bit 4. A place past 63 does not fit the
        // mask and counts as no keyword.
        return bit < 64 ? static_cast<int>(bit) : -1;
    }
    return -1;
}

int Shader::SwitchBit(int property) const {
    for (const auto& [id, bit] : switchBits_)
        if (id == property) return bit;
    return -1;
}

std::string Shader::StageText(bool vertex, uint64_t keywordMask) const {
    keywordMask &= programBits_;
    // GLSL ES wants the version line first; the defines come before the stage source so that its
    // conditionals see them.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    text += vertex ? "#define TK_VERTEX 1\n" : "#define TK_FRAGMENT 1\n";
    for (size_t i = 0; i < source_.keywords.size() && i < 64; ++i)
        if (keywordMask & (uint64_t(1) << i)) text += fmt::format("#define {} 1\n", source_.keywords[i]);
    for (const auto& p : source_.properties) {
        const int bit = p.type == PropertyType::Texture ? TextureBit(p.id) : -1;
        if (bit >= 0 && (keywordMask & (uint64_t(1) << bit)))
            text += fmt::format("#define TK_SET{} 1\n", p.name);
    }
    if (vertex) text += kVertexInputs;
    text += kBuiltins;
    for (const std::string& name : source_.switches)
        text += fmt::format("uniform bool {};\n", name);
    for (const auto& p : source_.properties) {
        text += fmt::format("uniform {} {};\n", GlslType(p.type), p.name);
        if (p.type == PropertyType::Texture) text += fmt::format("uniform vec4 {}_ST;\n", p.name);
    }
    if (!vertex) text += "out vec4 tk_FragColor;\n";
    // Makes line numbers in compiler logs count from the start of the stage's own source, not from
    // this preamble.
    text += "#line 1\n";
    text += vertex ? source_.vertex : source_.fragment;
    return text;
}

const Shader::Variant* Shader::GetVariant(uint64_t keywordMask) {
    // Masks that differ only in switches or unread keywords now share one entry and one program.
    keywordMask &= programBits_;
    if (epoch_ != Graphics::Epoch()) {
        variants_.clear();
        epoch_ = Graphics::Epoch();
    }
    auto it = variants_.find(keywordMask);
    if (it != variants_.end()) return it->second ? &*it->second : nullptr;

    ProgramInfo info =
        Graphics::Device().CreateProgram(StageText(true, keywordMask), StageText(false, keywordMask));
    // The empty slot is stored before the result is looked at, so a failed variant is found next
    // time and is neither compiled nor logged again.
    auto& slot = variants_[keywordMask];
    if (!info.id) {
        core::Log::Error("shader {}: {}", name_, info.error);
        return nullptr;
    }
    Variant variant;
    variant.program = info.id;
    for (const auto& u : info.uniforms) {
        std::string_view name = u.name;
        // Arrays are reported as name[0]; the bare name is what gives the property id.
        if (auto bracket = name.find('['); bracket != std::string_view::npos) name = name.substr(0, bracket);
        Binding b{PropertyId(name), u.type, u.location, -1};
        if (u.type == UniformType::Sampler) b.unit = variant.samplers++;
        variant.uniforms.push_back(b);
    }
    slot = std::move(variant);
    // Stays valid until variants_ is cleared, by a new epoch or FreePrograms; adding variants does
    // not move it.
    return &*slot;
}

void Shader::FreePrograms() {
    if (epoch_ == Graphics::Epoch())
        for (auto& [mask, variant] : variants_)
            if (variant) Graphics::Device().DestroyProgram(variant->program);
    variants_.clear();
}

} // namespace engine
