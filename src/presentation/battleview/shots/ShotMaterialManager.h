#pragma once
// One material per shot texture, drawing layer and blending, so that all shots of
// one look batch into few draws. Emptied when the battle ends.
#include "core/Ref.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

enum class ShotSpriteLayer { BackGround = 0, Foreground = 1, Overlay = 2 };
enum class ShotSpriteBlending { Alpha = 0, Additive = 1 };

class ShotMaterialManager {
public:
    static constexpr const char* kTemplatePath = "materials/SpriteShotMaterial";
    static constexpr const char* kFallbackShader = "Tarvok/Sprite";
    static constexpr int kBackgroundQueue = 3020;
    static constexpr int kForegroundQueue = 3025;
    static constexpr int kOverlayQueue = 3030;

    static engine::Material* GetMaterial(engine::Texture* texture, ShotSpriteLayer layer,
                                         ShotSpriteBlending blending);
    static void Clear();
    static size_t CachedCount();
};

} // namespace Tarvok::Battle::FrontEnd
