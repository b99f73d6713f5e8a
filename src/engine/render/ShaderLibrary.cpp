/*
 * Turns shader names into shared Shader objects, keeping each result under the name asked for.
 * Find looks in that map first; on a miss the provider supplies the text, which is either an alias
 * to follow or source for Shader::FromText. Replacing the provider empties the map, while Clear
 * keeps the provider.
 */
#include "engine/render/ShaderLibrary.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/ShaderSource.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {

struct Library {
    ShaderTextProvider provider;
    std::unordered_map<std::string, core::Ref<Shader>> shaders;
};

Library& Lib() {
    static Library lib;
    return lib;
}

const core::ResetHook resetLibrary([] { Lib() = {}; });

ShaderTextProvider FolderProvider(std::filesystem::path root) {
    return [root = std::move(root)](std::string_view name) -> std::optional<std::string> {
        std::ifstream in(root / "shaders" / (std::string(name) + ".glsl"), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

// Aliases may lead to aliases; this many steps is a loop.
constexpr int kMaxAliasSteps = 8;

// Each alias followed adds a step, starting from 0. If A names B and B names A, neither is in the
// map yet when the other asks, so the step count is what ends the recursion: at step 8 a further
// alias is refused, and the null is stored under every name on the way.
core::Ref<Shader> FindIn(Library& lib, std::string_view name, int aliasSteps) {
    std::string key(name);
    if (auto it = lib.shaders.find(key); it != lib.shaders.end()) return it->second;
    if (!lib.provider) lib.provider = FolderProvider("content");
    auto text = lib.provider(name);
    core::Ref<Shader> shader;
    if (!text) {
        core::Log::Error("shader {} not found", name);
    } else if (auto target = ShaderAlias(*text)) {
        // One object under two names: the programs are compiled once for both.
        if (target->empty() || *target == key || aliasSteps >= kMaxAliasSteps)
            core::Log::Error("shader {}: '@alias {}' leads nowhere", name, *target);
        else
            shader = FindIn(lib, *target, aliasSteps + 1);
    } else {
        std::string error;
        shader = Shader::FromText(key, *text, lib.provider, error);
        if (!shader) core::Log::Error("shader {}: {}", name, error);
    }
    // Failures are remembered too, so a missing shader logs once.
    lib.shaders.emplace(std::move(key), shader);
    return shader;
}

} // namespace

core::Ref<Shader> ShaderLibrary::Find(std::string_view name) { return FindIn(Lib(), name, 0); }

// Results from the old provider, remembered failures included, must go or Find would keep
// returning them.
void ShaderLibrary::SetProvider(ShaderTextProvider provider) {
    Lib().provider = std::move(provider);
    Lib().shaders.clear();
}

void ShaderLibrary::SetContentRoot(const std::filesystem::path& root) { SetProvider(FolderProvider(root)); }

void ShaderLibrary::Clear() { Lib().shaders.clear(); }

} // namespace engine
