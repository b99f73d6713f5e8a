#pragma once
// The five font shaders every label draws with, found at the text start and shared.
// One missing at its first use (a start that skipped the text set-up) is looked up
// then and kept.
#include "core/Ref.h"

namespace engine {
class Shader;
}

namespace Nimbra::UI {

struct LabelShaders {
    core::Ref<engine::Shader> sdfShaderNormal;
    core::Ref<engine::Shader> sdfShaderStroke;
    core::Ref<engine::Shader> sdfShaderOverGlow;
    core::Ref<engine::Shader> sdfShaderDropShadow;
    core::Ref<engine::Shader> shader_Alpha;

    static LabelShaders& Get();
    // Looks all five up again.
    static void Find();
    static engine::Shader* Normal();
    static engine::Shader* Stroke();
    static engine::Shader* OverGlow();
    static engine::Shader* DropShadow();
    static engine::Shader* Alpha();
};

} // namespace Nimbra::UI
