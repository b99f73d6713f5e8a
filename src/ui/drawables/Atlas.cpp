/*
 * Keeps a registry of named sprite atlases and cuts each into sprites by a text map. Temporary
 * atlases are loaded with a lock count of 1, gain one per further lock and are unloaded when the
 * last lock goes; those registered through Add() start at 0. Loading checks texture and map,
 * parses the map and only then enters the atlas in the registry, so a failed load adds no entry.
 * Looking up a sprite doesn't throw for an unknown name but reports it and returns a white
 * placeholder.
 */
#include "ui/drawables/Atlas.h"

#include "core/Statics.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureHalving.h"
#include "framework/common/Utillities.h"
#include "framework/develop/DevTools.h"
#include "framework/statistic/MetricsController.h"
#include "ui/drawables/ScreenSized.h"

#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace Nimbra::UI {

namespace {

struct Handler {
    // The registry's own reference, which keeps the atlas alive while it is listed.
    core::Ref<Atlas> atlas;
    int lockCount = 0;
};

struct Registry {
    std::map<std::string, Handler, std::less<>> list;
    // True only while UnloadAllAtlas() runs; it lets Unload() accept atlases that were not loaded
    // from resources.
    bool removingAll = false;
};

Registry& R() {
    // Built on the first call, so it exists whichever static initialiser asks for it first.
    static Registry registry;
    return registry;
}

// The reset drops the registry's references and counts without calling Unload() on the atlases.
const core::ResetHook kReset([] { R() = Registry{}; });

void Issue(const std::string& kind, const std::string& value) {
    using Statistic::CustomEventParam;
    Statistic::MetricsController::LogCustomEvent(
        "issue",
        CustomEventParam("gui", std::vector<CustomEventParam>{CustomEventParam(
                                    "atlas", std::vector<CustomEventParam>{CustomEventParam(kind, value)})}));
}

// Blanks split fields; any other white space glued to a number (a tab, a CR) is allowed.
std::string_view TrimSpace(std::string_view s) {
    auto space = [](char c) { return c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class T>
bool ReadNumber(std::string_view field, T& out) {
    field = TrimSpace(field);
    // std::from_chars accepts a minus sign but no leading plus, so the plus is removed here.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty()) return false;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    // The number must use up the whole field: "12px" fails, and so does "64.5" when read as an
    // int.
    return ec == std::errc() && end == field.data() + field.size();
}

// The PNG loader, registered the first time an atlas asks for a texture.
void EnsureTextureLoader() {
    if (!Common::Utillities::HasResources()) return;
    engine::Resources& res = Common::Utillities::Resources();
    if (res.HasLoader<engine::Texture>()) return;
    res.RegisterLoader<engine::Texture>({"png"}, [](engine::AssetFile& file) -> core::Ref<engine::Texture> {
        std::string error;
        auto texture = engine::Texture::FromPng(std::as_bytes(std::span(file.bytes)), file.path, error);
        // A PNG that can't be decoded raises the decoder's message instead of returning a null
        // texture.
        if (!texture) throw std::runtime_error(error);
        return texture;
    });
}

std::string FullTexturePath(const std::string& folder) { return folder + "atlas"; }

std::string HalfTexturePath(const std::string& folder) { return FullTexturePath(folder) + ".half"; }

} // namespace

Atlas::Atlas(core::Ref<engine::Texture> texture, std::string name)
    : texture_(std::move(texture))
    , name_(std::move(name)) {}

// Reads one sprite per line as name, colon, four uv numbers and two whole sizes, parted by single
// blanks. "coin:0 0.5 0.25 1 64 32" gives a sprite called coin, 64 wide and 32 high. Any malformed
// line throws with its number, and sprites from the lines before it stay in the map.
void Atlas::Parse(std::string_view map, const SizeRule& sizeProcessing) {
    int lineNumber = 0;
    while (!map.empty()) {
        ++lineNumber;
        const size_t lf = map.find('\n');
        const std::string_view line = map.substr(0, lf);
        map = lf == std::string_view::npos ? std::string_view() : map.substr(lf + 1);
        const size_t colon = line.find(':');
        // Lines without a name and colon are skipped, empty ones included, but still count towards
        // the line number in messages.
        if (colon == std::string_view::npos || colon == 0) continue;
        const std::string name(line.substr(0, colon));
        std::string_view rest = line.substr(colon + 1);
        std::string_view fields[6];
        for (int i = 0; i < 6; ++i) {
            // Two blanks in a row make an empty field, which ReadNumber() rejects. Text after a
            // sixth blank is ignored.
            const size_t blank = rest.find(' ');
            fields[i] = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
            // Only the last field may end the line; "a:0 0" stops at i = 1 and is reported as 2 of
            // the 6 fields.
            if (blank == std::string_view::npos && i < 5) {
                throw std::runtime_error(
                    fmt::format("Atlas {} map line {}: sprite '{}' has {} of the 6 fields", name_, lineNumber,
                                name, i + 1));
            }
        }
        float uv[4];
        int size[2];
        for (int i = 0; i < 4; ++i)
            if (!ReadNumber(fields[i], uv[i]))
                throw std::runtime_error(
                    fmt::format("Atlas {} map line {}: field {} of sprite '{}' is not a number: '{}'", name_,
                                lineNumber, i + 1, name, fields[i]));
        for (int i = 0; i < 2; ++i)
            if (!ReadNumber(fields[4 + i], size[i]))
                throw std::runtime_error(
                    fmt::format("Atlas {} map line {}: field {} of sprite '{}' is not a whole number: '{}'",
                                name_, lineNumber, 5 + i, name, fields[4 + i]));
        const float w = static_cast<float>(size[0]), h = static_cast<float>(size[1]);
        // The rule turns the plain size into a unit, as Load() does with points; without a rule
        // the size goes straight into a Unit.
        AtlasSprite sprite(texture_, {uv[0], uv[1], uv[2], uv[3], UnitType::uv},
                           sizeProcessing ? sizeProcessing(w) : Unit(w),
                           sizeProcessing ? sizeProcessing(h) : Unit(h));
        if (!sprites_.emplace(name, std::move(sprite)).second)
            throw std::runtime_error(
                fmt::format("Atlas {} map line {}: sprite '{}' is there twice", name_, lineNumber, name));
    }
}

AtlasSprite Atlas::operator[](const std::string& sprite) const {
    // Use after unloading is logged but not stopped: the sprite entries are still there and are
    // returned below.
    if (unloaded_) {
        Issue("unloaded", name_);
        Statistic::MetricsController::LogError(
            "SDK", fmt::format("Atlas {} already unloaded. Sprite:{}", name_, sprite), "");
    }
    auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return it->second;
    Issue("not_contain", name_ + ":" + sprite);
    Develop::DevTools::Report(fmt::format("Atlas {} not contain sprite {}", name_, sprite), "",
                              Develop::ReportLevel::warning);
    // Stands in for the missing sprite, one unit wide and high, so the caller can go on drawing.
    return AtlasSprite(engine::Texture::White(), StyleRect(0, 0, 1, 1), Unit(1.0f), Unit(1.0f));
}

void Atlas::Unload() {
    if (unloaded_) return;
    // Set first, so a repeated call returns at once.
    unloaded_ = true;
    if (type_ == AtlasType::loadedFromResources) {
        if (Common::Utillities::HasResources()) {
            // For a loaded atlas name_ holds the folder, not the registry name, so the resource
            // paths can be built from it. Both texture sizes are unloaded, as the atlas doesn't
            // record which one it used.
            Common::Utillities::Resources().Unload(FullTexturePath(name_));
            Common::Utillities::Resources().Unload(HalfTexturePath(name_));
            Common::Utillities::Resources().Unload(name_ + "map");
        }
        return;
    }
    if (!R().removingAll) throw std::logic_error("Only temporary atlas can be removed");
}

core::Ref<Atlas> Atlas::Load(const std::string& folder, const std::string& name,
                             core::Ref<engine::Texture> texture, core::Ref<engine::TextAsset> map,
                             bool halfBaked) {
    if (!texture) throw std::runtime_error(fmt::format("Atlas {} texture not found '{}atlas'", name, folder));
    if (!map) throw std::runtime_error(fmt::format("Atlas {} map not found '{}map'", name, folder));
    // A baked half-size atlas came ready; a full-size one is halved here.
    if (HalfSizeScreen() && !halfBaked) engine::HalveTexture(*texture);
    // The folder is passed as the atlas's name; Unload() relies on that.
    auto atlas = core::Make<Atlas>(std::move(texture), folder);
    atlas->Parse(map->Text(), [](float v) { return Unit(v, UnitType::points); });
    atlas->mapAsset_ = std::move(map);
    atlas->type_ = AtlasType::loadedFromResources;
    return atlas;
}

Atlas& Atlas::LockTemporary(const std::string& folder, const std::string& name) {
    auto it = R().list.find(name);
    if (it != R().list.end()) {
        // An atlas already listed is shared, and folder is not looked at again. Each lock needs
        // its own UnlockTemporary().
        ++it->second.lockCount;
        return *it->second.atlas;
    }
    EnsureTextureLoader();
    const std::string path = ScreenSizedPath(FullTexturePath(folder));
    auto texture = Common::Utillities::LoadResource<engine::Texture>(path);
    // The map isn't requested when the texture is missing; Load() then throws about the texture
    // first.
    auto map = texture ? Common::Utillities::LoadResource<engine::TextAsset>(folder + "map") : nullptr;
    core::Ref<Atlas> atlas =
        Load(folder, name, std::move(texture), std::move(map), path == HalfTexturePath(folder));
    // Reached only if Load() didn't throw.
    Handler& h = R().list[name];
    h = Handler{atlas, 1};
    return *atlas;
}

void Atlas::LockTemporaryAsync(const std::string& folder, const std::string& name,
                               std::function<void(Atlas&)> onComplite) {
    auto it = R().list.find(name);
    if (it != R().list.end()) {
        ++it->second.lockCount;
        // For a listed atlas the callback runs before this function returns, so callers can't
        // count on it coming later.
        if (onComplite) onComplite(*it->second.atlas);
        return;
    }
    EnsureTextureLoader();
    const std::string path = ScreenSizedPath(FullTexturePath(folder));
    const bool halfBaked = path == HalfTexturePath(folder);
    // The map is requested from the texture's callback, so the two loads run one after the other.
    // Names and callback are captured by copy because the caller's arguments may be gone by then.
    Common::Utillities::LoadResourceAsync<engine::Texture>(path, [folder, name, onComplite, halfBaked](
                                                                     core::Ref<engine::Texture> texture) {
        Common::Utillities::LoadResourceAsync<engine::TextAsset>(
            folder + "map", [folder, name, onComplite, texture, halfBaked](core::Ref<engine::TextAsset> map) {
                core::Ref<Atlas> atlas = Load(folder, name, texture, std::move(map), halfBaked);
                // Registered before the callback, which can therefore already use Get().
                R().list[name] = Handler{atlas, 1};
                if (onComplite) onComplite(*atlas);
            });
    });
}

void Atlas::UnlockTemporary(const std::string& name) {
    auto it = R().list.find(name);
    if (it == R().list.end()) {
        Develop::DevTools::Report("assimetric atlas unlock: " + name, "", Develop::ReportLevel::warning);
        return;
    }
    // Compares the count before the decrement, so only the step from 1 to 0 unloads: after two
    // locks the first unlock just lowers 2 to 1.
    if (it->second.lockCount-- == 1) {
        // Own reference: erasing the entry drops the registry's, and the atlas must last through
        // Unload().
        core::Ref<Atlas> atlas = it->second.atlas;
        R().list.erase(it);
        atlas->Unload();
    }
}

void Atlas::UnloadAllAtlas() {
    R().removingAll = true;
    for (auto& [name, h] : R().list)
        h.atlas->Unload();
    R().list.clear();
    R().removingAll = false;
}

// Takes no lock, so the reference is good only as long as something else keeps the atlas.
Atlas& Atlas::Get(const std::string& name) {
    auto it = R().list.find(name);
    if (it == R().list.end()) throw std::out_of_range(fmt::format("Atlas {} not found", name));
    return *it->second.atlas;
}

bool Atlas::ContainsAtlas(const std::string& name) { return R().list.count(name) != 0; }

int Atlas::LockCount(const std::string& name) {
    auto it = R().list.find(name);
    // An unknown name and a listed atlas without locks both give 0; ContainsAtlas() tells them
    // apart.
    return it == R().list.end() ? 0 : it->second.lockCount;
}

void Atlas::Add(const std::string& name, core::Ref<Atlas> atlas) {
    if (R().list.count(name))
        Develop::DevTools::Report("Atlas '" + name + "' already exists", "", Develop::ReportLevel::warning);
    // Replaces an entry of the same name after the warning, and its count starts again at 0. The
    // overload below throws instead.
    R().list[name] = Handler{std::move(atlas), 0};
}

void Atlas::Add(const std::string& name, core::Ref<engine::Texture> texture, std::string_view map,
                const SizeRule& sizeProcessing) {
    if (R().list.count(name))
        throw std::invalid_argument(fmt::format("Atlas {} is registered already", name));
    auto atlas = core::Make<Atlas>(std::move(texture), name);
    // Parsed before it is registered, so a malformed map leaves the registry as it was.
    atlas->Parse(map, sizeProcessing);
    R().list[name] = Handler{std::move(atlas), 0};
}

void Atlas::Remove(const std::string& name) {
    auto it = R().list.find(name);
    if (it == R().list.end()) throw std::out_of_range(fmt::format("Atlas {} not found", name));
    core::Ref<Atlas> atlas = it->second.atlas;
    // Goes ahead whatever the lock count is. If Unload() throws, the entry stays listed.
    atlas->Unload();
    R().list.erase(name);
}

} // namespace Nimbra::UI
