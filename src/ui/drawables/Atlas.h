#pragma once
// One atlas (a texture and its sprites by name) and the registry of loaded atlases
// with a lock count each: the first lock loads "<folder>atlas" and "<folder>map",
// the last unlock unloads. On a screen half the canvas high or less the texture is
// kept at half size: "<folder>atlas.half" when the content has it, otherwise the
// full one halved on loading. A missing sprite is never an error: it reports and
// answers a white one-pixel placeholder.
//
// Map text, one sprite a line: name:uLeft vTop uRight vBottom width height, single
// blanks between fields, width and height whole points. Lines without a colon, or
// starting with one, are skipped.
#include "core/Ref.h"
#include "ui/drawables/AtlasSprite.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class TextAsset;
}

namespace Nimbra::UI {

enum class AtlasType : int { staticLoaded = 0, loadedFromResources = 1 };

class Atlas : public core::Object {
public:
    using SizeRule = std::function<Unit(float)>;

    Atlas(core::Ref<engine::Texture> texture, std::string name);

    // Registry.
    static Atlas& LockTemporary(const std::string& folder, const std::string& name);
    static void LockTemporaryAsync(const std::string& folder, const std::string& name,
                                   std::function<void(Atlas&)> onComplite);
    static void UnlockTemporary(const std::string& name);
    static void UnloadAllAtlas();
    static Atlas& Get(const std::string& name);
    static bool ContainsAtlas(const std::string& name);
    static int LockCount(const std::string& name);
    static void Add(const std::string& name, core::Ref<Atlas> atlas);
    static void Add(const std::string& name, core::Ref<engine::Texture> texture, std::string_view map,
                    const SizeRule& sizeProcessing);
    static void Remove(const std::string& name);
    // Atlas then sprite, the lookup screens make hundreds of times.
    static AtlasSprite Sprite(const std::string& atlas, const std::string& sprite) {
        return Get(atlas)[sprite];
    }

    // One atlas.
    AtlasSprite operator[](const std::string& sprite) const;
    bool ContainsSprite(const std::string& sprite) const { return sprites_.count(sprite) != 0; }
    // Adds the sprites of a map text; throws naming the atlas and line on a fault.
    void Parse(std::string_view map, const SizeRule& sizeProcessing);
    void Unload();
    bool unloaded() const { return unloaded_; }
    const std::string& name() const { return name_; }
    AtlasType type() const { return type_; }
    engine::Texture* texture() const { return texture_.Get(); }
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    static core::Ref<Atlas> Load(const std::string& folder, const std::string& name,
                                 core::Ref<engine::Texture> texture, core::Ref<engine::TextAsset> map,
                                 bool halfBaked);

    core::Ref<engine::Texture> texture_;
    core::Ref<engine::TextAsset> mapAsset_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
    std::string name_;
    AtlasType type_ = AtlasType::staticLoaded;
    bool unloaded_ = false;
};

} // namespace Nimbra::UI
