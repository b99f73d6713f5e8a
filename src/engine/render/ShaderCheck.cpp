/*
 * Builds shaders without keeping them, to gather their faults as text. CompileContentShaders lists
 * the .glsl files under the content's shaders folder, sorts them and passes each readable source
 * that is not an alias to CheckShaderText, which parses it and has the device build both stages.
 * No value from the one, or an empty list from the other, means no fault was met.
 */
#include "engine/render/ShaderCheck.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSource.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kSuffix = ".glsl";

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::optional<std::string> CheckShaderText(RenderDevice& device, const std::string& name,
                                           const std::string& text, const IncludeResolver& include) {
    std::string error;
    const core::Ref<Shader> shader = Shader::FromText(name, text, include, error);
    if (!shader) return error;
    // Only the two extremes are tried, not the mixtures between them. StageText drops mask bits
    // that choose no program, so all ones is a valid mask.
    for (const uint64_t keywords : {uint64_t(0), ~uint64_t(0)}) {
        error = device.CheckProgram(shader->StageText(true, keywords), shader->StageText(false, keywords));
        if (!error.empty()) return fmt::format("{} keywords on: {}", keywords ? "every" : "no", error);
    }
    return std::nullopt;
}

std::vector<std::string> CompileContentShaders(const std::filesystem::path& contentRoot) {
    const std::filesystem::path folder = contentRoot / "shaders";
    std::vector<std::string> names;
    std::error_code ec;
    // A failure to open the folder or to step onwards ends the walk rather than throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != kSuffix) continue;
        // shaders/UI/Text.glsl becomes UI/Text, the same form the include resolver takes.
        const std::string name = it->path().lexically_relative(folder).replace_extension().generic_string();
        if (name.starts_with("Include/") || name.find("/Include/") != std::string::npos) continue;
        names.push_back(name);
    }
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(names.begin(), names.end());
    std::vector<std::string> faults;
    for (const std::string& name : names) {
        const std::string file = "shaders/" + name + kSuffix;
        const std::optional<std::string> text = ReadText(folder / (name + kSuffix));
        if (!text) {
            faults.push_back(file + ": cannot be read");
            continue;
        }
        if (ShaderAlias(*text)) continue;
        // Include names are resolved from the shaders folder, whichever shader asks.
        const IncludeResolver include = [&folder](std::string_view piece) {
            return ReadText(folder / (std::string(piece) + kSuffix));
        };
        if (auto fault = CheckShaderText(Graphics::Device(), name, *text, include))
            faults.push_back(fmt::format("{}: {}", file, *fault));
    }
    return faults;
}

} // namespace engine
