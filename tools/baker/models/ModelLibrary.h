#pragma once
// The model sources one bake reads: description files by their path below the
// models folder, parsed once and kept, and the palette beside them.
#include "baker/framework/Json.h"
#include "baker/models/Palette.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace bake::models {

inline constexpr const char* kModelRoot = "models";
inline constexpr const char* kPaletteFile = "palette.json";

class ModelLibrary {
public:
    // Reads a file by its path relative to the content root, throwing a BakeError
    // when it is missing.
    using Reader = std::function<std::string(const std::string& relative)>;
    explicit ModelLibrary(Reader read);

    // Parses "parts/engine.json" (below the models folder); syntax faults throw.
    // Nothing when there is no such file.
    const Json* Find(const std::string& path);
    const Json& Get(const std::string& path);
    const Palette& GetPalette();
    // The content-relative file name for messages: "models/parts/engine.json".
    static std::string SourceName(const std::string& path);

private:
    Reader read_;
    std::map<std::string, std::unique_ptr<Json>> documents_;
    std::optional<Palette> palette_;
};

} // namespace bake::models
