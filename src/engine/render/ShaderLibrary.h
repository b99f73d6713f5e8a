#pragma once
// Finds shaders by name ("Tarvok/Lit"), loading each once. The text comes from a
// provider set at boot; by default it reads <content root>/shaders/<name>.glsl,
// the name's slashes being folders. A missing or broken shader logs an error
// naming it and gives null. A file that holds only "@alias <other name>" (and
// comments) is that other shader under a second name: the same object, whose
// programs are compiled once for both names.
#include "engine/render/Shader.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using ShaderTextProvider = std::function<std::optional<std::string>(std::string_view name)>;

class ShaderLibrary {
public:
    static core::Ref<Shader> Find(std::string_view name);
    static void SetProvider(ShaderTextProvider provider);
    // Installs the default provider over this folder.
    static void SetContentRoot(const std::filesystem::path& root);
    // Drops the loaded shaders (their programs go with them).
    static void Clear();
};

} // namespace engine
