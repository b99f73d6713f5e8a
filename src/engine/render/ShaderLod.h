#pragma once
// The global shader level of detail: the most costly shader level the renderer
// may pick. Cameras that draw cheap pictures (mirrors) lower it for their own
// draw and restore it after.
namespace engine {

class ShaderLod {
public:
    static constexpr int kUnlimited = 0x7FFFFFFF;
    static int GlobalMaximum();
    static void SetGlobalMaximum(int lod);
};

} // namespace engine
