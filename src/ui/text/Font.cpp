/*
 * Keeps named fonts in one static registry and resolves characters to glyphs through each font's
 * ordered glyph sets. Font::Init empties the registry, so fonts are added and the default is set
 * after it. Lookup by name falls back to the default, which must exist by then.
 */
#include "ui/text/Font.h"

#include "core/Statics.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>
#include <unordered_map>

namespace Nimbra::UI {

namespace {

constexpr size_t kRegistryCapacity = 10;

struct Registry {
    std::unordered_map<std::string, core::Ref<Font>> fontsBase;
    core::Ref<Font> defaultFont;
};

Registry& R() {
    static Registry registry;
    return registry;
}

const core::ResetHook kResetRegistry([] { R() = Registry{}; });

} // namespace

Font::Font(std::vector<core::Ref<CharacterList>> characterLists)
    : characterLists_(std::move(characterLists)) {
    if (characterLists_.empty()) throw std::invalid_argument("characterSets is empty");
    // The font takes its name from the first set; the registry key is given separately to AddFont.
    name_ = characterLists_.front()->name;
    builder_ = std::make_unique<TextBuilder>(*this);
}

Font::~Font() = default;

void Font::Init() {
    R() = Registry{};
    R().fontsBase.reserve(kRegistryCapacity);
}

core::Ref<Font> Font::CreateDistanceFeildFont(std::span<const std::string> characterSets) {
    if (characterSets.empty()) throw std::invalid_argument("characterSets is empty");
    std::vector<core::Ref<CharacterList>> lists;
    lists.reserve(characterSets.size());
    for (const std::string& set : characterSets)
        lists.push_back(CharacterList::Get(set));
    return core::Make<Font>(std::move(lists));
}

void Font::AddFont(const std::string& name, core::Ref<Font> font) {
    if (!font) throw std::invalid_argument("font '" + name + "' is null");
    // try_emplace leaves an existing entry untouched and returns false in second, which becomes
    // the exception.
    if (!R().fontsBase.try_emplace(name, std::move(font)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
}

core::Ref<Font> Font::Get() {
    if (!R().defaultFont) throw std::logic_error("no default font");
    return R().defaultFont;
}

core::Ref<Font> Font::Get(std::string_view name) {
    if (!name.empty())
        if (auto it = R().fontsBase.find(std::string(name)); it != R().fontsBase.end()) return it->second;
    // An unknown name therefore throws only when there is no default font either.
    return Get();
}

void Font::SetDefault(core::Ref<Font> font) { R().defaultFont = std::move(font); }

bool Font::HasDefault() { return static_cast<bool>(R().defaultFont); }

Glyph* Font::GetBestGlyph(char32_t character) {
    const int code = static_cast<int>(character);
    // Order is priority: a character in both the first and second sets comes from the first.
    for (const core::Ref<CharacterList>& list : characterLists_)
        if (Glyph* glyph = list->FindGlyph(code)) return glyph;
    // The insert succeeds only the first time, so a repeated missing character sends no further
    // event.
    if (charNotFound_.insert(character).second) {
        std::vector<Statistic::CustomEventParam> child;
        child.emplace_back(name_, code);
        Statistic::MetricsController::LogCustomEvent(
            "issue", Statistic::CustomEventParam("charNotFound", std::move(child)));
    }
    return nullptr;
}

} // namespace Nimbra::UI
