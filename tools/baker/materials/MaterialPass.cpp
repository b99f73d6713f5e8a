// Materials: each JSON file below materials/ is read as the game reads a material,
// against the declarations of the shader it names, and copied to
// materials/<path>.material.
#include "baker/framework/BakeError.h"
#include "baker/framework/Pass.h"
#include "engine/render/MaterialFile.h"

#include <map>

namespace bake {

namespace {

constexpr const char* kMaterialFolder = "materials";
constexpr std::string_view kShaderRoot = "shaders";
constexpr std::string_view kShaderSuffix = ".glsl";

// "<file>: <key>: <reason>" as the baker's file, place and message.
[[noreturn]] void Throw(const std::string& file, const std::string& error) {
    std::string rest = error.starts_with(file + ": ") ? error.substr(file.size() + 2) : error;
    const size_t colon = rest.find(": ");
    if (colon == std::string::npos) throw BakeError(file, "", rest);
    throw BakeError(file, rest.substr(0, colon), rest.substr(colon + 2));
}

std::vector<Job> PlanMaterials(const SourceTree& tree) {
    std::vector<Job> jobs;
    const std::vector<std::string> shaders = tree.Under(kShaderRoot, kShaderSuffix);
    for (const auto& file : tree.Under(kMaterialFolder, ".json")) {
        Job job;
        job.key = "material:" + file;
        job.inputs.push_back(tree.Absolute(file));
        // Any shader may be the one named, and its declarations decide what is valid.
        for (const auto& shader : shaders)
            job.inputs.push_back(tree.Absolute(shader));
        job.bake = [file](JobContext& context) {
            auto read = [&context](std::string_view name) -> std::optional<std::string> {
                try {
                    return context.ReadSource(std::string(kShaderRoot) + "/" + std::string(name) +
                                              std::string(kShaderSuffix));
                } catch (const std::exception&) {
                    return std::nullopt;
                }
            };
            std::map<std::string, engine::ShaderSource, std::less<>> parsed;
            auto findShader = [&](std::string_view name) -> const engine::ShaderSource* {
                std::optional<std::string> text = read(name);
                // An alias draws with the shader it names (a few steps at most).
                for (int step = 0; text && step < 8; ++step) {
                    std::optional<std::string> target = engine::ShaderAlias(*text);
                    if (!target) break;
                    text = read(*target);
                }
                if (!text || engine::ShaderAlias(*text)) return nullptr;
                std::string error;
                std::optional<engine::ShaderSource> source =
                    engine::ParseShaderSource(*text, name, read, error);
                if (!source) return nullptr; // the shader's own job reports why
                return &parsed.insert_or_assign(std::string(name), std::move(*source)).first->second;
            };
            const std::string text = context.ReadSource(file);
            std::string error;
            if (!engine::MaterialFile::Parse(text, file, findShader, error)) Throw(file, error);
            context.WriteText(file.substr(0, file.size() - 5) + ".material", text);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass MaterialPass() { return Pass{"material", 1, PlanMaterials, nullptr}; }

} // namespace bake
