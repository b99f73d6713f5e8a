#pragma once
// The fixed-function state of one draw: blending, culling and depth. Blend
// factors use the numbering materials store in float properties.
#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// Maps a material's stored number to a factor; unknown numbers give One.
BlendFactor BlendFactorFromNumber(float value);

// Which faces are dropped. Front faces wind clockwise on screen.
enum class CullMode : uint8_t { Off, Back, Front };

enum class DepthTest : uint8_t { Always, Less, LessEqual, Equal, GreaterEqual, Greater, NotEqual, Never };

struct RenderState {
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    CullMode cull = CullMode::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;
    bool colorWrite = true;

    bool Blends() const { return !(srcBlend == BlendFactor::One && dstBlend == BlendFactor::Zero); }
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

} // namespace engine
