#pragma once
// Spare render objects and materials. Screens open and close hundreds of elements,
// so taking is a pop from the end and returning an append; once a frame each pool
// drifts by one entry towards 50 to 100 spares.
#include "core/List.h"
#include "core/Ref.h"

#include <string_view>

namespace engine {
class Material;
class Shader;
} // namespace engine

namespace Nimbra::UI {

class Element;
class RenderObject;
enum class RenderKind;

class RenderPools {
public:
    static constexpr int kMinSpares = 50;
    static constexpr int kMaxSpares = 100;
    // The GUI shader's name in the shader library.
    static constexpr std::string_view kSharedNormalShader = "OrvSDK/GUI/SharedNormal";

    // Finds the GUI shader; run once by GUI::Init.
    static void PrepareCash();
    static engine::Shader* SharedShader();

    static core::Ref<RenderObject> GetObject(RenderKind kind);
    static void ReleaseObject(core::Ref<RenderObject> object);
    // A material of the shader, white, without texture and with a zero uv offset.
    static core::Ref<engine::Material> GetMaterial(engine::Shader* shader);
    static void ReleaseMaterial(core::Ref<engine::Material> material);

    static void UpdateCash();
    static void ClearCash();
    static int SpareObjects();
    static int SpareMaterials();
};

} // namespace Nimbra::UI
