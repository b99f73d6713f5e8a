#include "ui/text/label/LabelShaders.h"

#include "ui/text/label/Label.h"

#include "core/Statics.h"
#include "engine/render/ShaderLibrary.h"

namespace Nimbra::UI {

namespace {

LabelShaders& Shaders() {
    static LabelShaders shaders;
    return shaders;
}

const core::ResetHook kReset([] { Shaders() = LabelShaders{}; });

engine::Shader* Cached(core::Ref<engine::Shader>& slot, const char* name) {
    if (!slot) slot = engine::ShaderLibrary::Find(name);
    return slot.Get();
}

} // namespace

LabelShaders& LabelShaders::Get() { return Shaders(); }

void LabelShaders::Find() {
    LabelShaders& s = Shaders();
    s.sdfShaderNormal = engine::ShaderLibrary::Find(Label::kShaderNormal);
    s.sdfShaderStroke = engine::ShaderLibrary::Find(Label::kShaderStroke);
    s.sdfShaderOverGlow = engine::ShaderLibrary::Find(Label::kShaderOverGlow);
    s.sdfShaderDropShadow = engine::ShaderLibrary::Find(Label::kShaderDropShadow);
    s.shader_Alpha = engine::ShaderLibrary::Find(Label::kShaderAlpha);
}

engine::Shader* LabelShaders::Normal() { return Cached(Shaders().sdfShaderNormal, Label::kShaderNormal); }
engine::Shader* LabelShaders::Stroke() { return Cached(Shaders().sdfShaderStroke, Label::kShaderStroke); }
engine::Shader* LabelShaders::OverGlow() {
    return Cached(Shaders().sdfShaderOverGlow, Label::kShaderOverGlow);
}
engine::Shader* LabelShaders::DropShadow() {
    return Cached(Shaders().sdfShaderDropShadow, Label::kShaderDropShadow);
}
engine::Shader* LabelShaders::Alpha() { return Cached(Shaders().shader_Alpha, Label::kShaderAlpha); }

} // namespace Nimbra::UI
