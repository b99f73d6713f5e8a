// Shaders: checked, compiled where the machine has GL ES, and copied as they are, so
// the game reads them beside its other content. Files under an Include folder are
// pieces pasted into others and are checked through the shaders that include them.
#include "baker/framework/BakeError.h"
#include "baker/framework/Pass.h"
#include "baker/shaders/ShaderCompiler.h"
#include "engine/render/ShaderSource.h"

namespace bake {

namespace {

constexpr std::string_view kShaderRoot = "shaders";
constexpr std::string_view kSuffix = ".glsl";

bool IsInclude(const std::string& file) { return file.find("/Include/") != std::string::npos; }

// Errors read "<file>:<line>: <message>"; the baker wants the parts.
[[noreturn]] void Throw(const std::string& file, const std::string& error) {
    const std::string prefix = file + ":";
    if (error.starts_with(prefix)) {
        const std::string rest = error.substr(prefix.size());
        const size_t colon = rest.find(": ");
        if (colon != std::string::npos) throw BakeError(file, rest.substr(0, colon), rest.substr(colon + 2));
    }
    throw BakeError(file, "", error);
}

std::vector<Job> PlanShaders(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kShaderRoot, kSuffix)) {
        Job job;
        job.key = "shader:" + file;
        job.inputs.push_back(tree.Absolute(file));
        // An included piece changes what this shader checks, so it is an input too.
        for (const auto& piece : tree.Under(kShaderRoot, kSuffix))
            if (IsInclude(piece)) job.inputs.push_back(tree.Absolute(piece));
        job.bake = [file](JobContext& context) {
            std::string text = context.ReadSource(file);
            if (!IsInclude(file)) {
                auto include = [&context](std::string_view name) -> std::optional<std::string> {
                    try {
                        return context.ReadSource(std::string(kShaderRoot) + "/" + std::string(name) +
                                                  std::string(kSuffix));
                    } catch (const std::exception&) {
                        return std::nullopt;
                    }
                };
                std::string error;
                if (auto target = engine::ShaderAlias(text)) {
                    // The shader it names is checked by its own job; it must exist.
                    if (!include(*target)) Throw(file, "'@alias " + *target + "' names no shader");
                } else if (!engine::ParseShaderSource(text, file, include, error)) {
                    Throw(file, error);
                } else {
                    const std::string name = file.substr(
                        kShaderRoot.size() + 1, file.size() - kShaderRoot.size() - 1 - kSuffix.size());
                    if (auto fault = CompileShader(name, text, include)) throw BakeError(file, "", *fault);
                }
            }
            context.WriteText(file, text);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass ShaderPass() { return Pass{"shaders", 2, PlanShaders, nullptr}; }

} // namespace bake
