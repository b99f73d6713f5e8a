/*
 * Loads and parses descriptions on first request and answers later ones from the map. The
 * documents are owned through pointers, so a reference handed out stays valid while further
 * includes are loaded.
 */
#include "baker/models/ModelLibrary.h"

#include "baker/framework/BakeError.h"

namespace bake::models {

ModelLibrary::ModelLibrary(Reader read)
    : read_(std::move(read)) {}

std::string ModelLibrary::SourceName(const std::string& path) { return std::string(kModelRoot) + "/" + path; }

const Json* ModelLibrary::Find(const std::string& path) {
    auto it = documents_.find(path);
    if (it != documents_.end()) return it->second.get();
    std::string name = SourceName(path);
    std::string text;
    try {
        text = read_(name);
    } catch (const BakeError&) {
        // A failed read is remembered as null, so the file is not tried again. Parsing happens
        // outside the try block, which lets a syntax fault reach the caller instead of passing for
        // a missing file.
        documents_.emplace(path, nullptr);
        return nullptr;
    }
    auto document = std::make_unique<Json>(Json::Parse(text, name));
    return documents_.emplace(path, std::move(document)).first->second.get();
}

const Json& ModelLibrary::Get(const std::string& path) {
    const Json* document = Find(path);
    if (!document) throw BakeError(SourceName(path), "", "cannot be read");
    return *document;
}

const Palette& ModelLibrary::GetPalette() {
    if (!palette_) palette_ = Palette::FromJson(Get(kPaletteFile));
    return *palette_;
}

} // namespace bake::models
