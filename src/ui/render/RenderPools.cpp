/*
 * Keeps one set of spares for the whole process. GetObject and GetMaterial move an entry out of
 * its list, or make a new one if there is none to reuse, and the Release calls reset it and put it
 * back. PrepareCash has to come first, since SharedShader is null until then.
 */
#include "ui/render/RenderPools.h"

#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "ui/elements/Element.h"
#include "ui/render/RenderObject.h"

#include <stdexcept>

namespace Nimbra::UI {

namespace {
constexpr int kTransparentQueue = 3000;

struct Pools {
    core::List<core::Ref<RenderObject>> objects;
    core::List<core::Ref<engine::Material>> materials;
    core::Ref<engine::Shader> shader;
};

Pools& P() {
    static Pools pools;
    return pools;
}

// The shader goes too, so PrepareCash must run again after a reset.
const core::ResetHook kReset([] {
    P().objects.clear();
    P().materials.clear();
    P().shader.Reset();
});
} // namespace

void RenderPools::PrepareCash() {
    P().objects.reserve(300);
    P().materials.reserve(300);
    P().shader = engine::ShaderLibrary::Find(kSharedNormalShader);
}

engine::Shader* RenderPools::SharedShader() { return P().shader.Get(); }

core::Ref<RenderObject> RenderPools::GetObject(RenderKind kind) {
    auto& list = P().objects;
    // Searches from the end, where the last returned object sits; the kinds share one list, so
    // others are stepped over.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->kind() != kind) continue;
        core::Ref<RenderObject> found = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        found->Restore();
        return found;
    }
    return core::Make<RenderObject>(kind);
}

void RenderPools::ReleaseObject(core::Ref<RenderObject> object) {
    if (!object) return;
    object->Release();
    P().objects.push_back(std::move(object));
}

core::Ref<engine::Material> RenderPools::GetMaterial(engine::Shader* shader) {
    if (!shader) throw std::invalid_argument("gui shader is null");
    auto& list = P().materials;
    if (list.empty()) return core::Make<engine::Material>(core::Ref<engine::Shader>(shader), "GUI");
    core::Ref<engine::Material> m = std::move(list.back());
    list.pop_back();
    // A spare is taken whatever shader it had: it is switched here, and the values below replace
    // those its last user left.
    if (m->GetShader() != shader) m->SetShader(core::Ref<engine::Shader>(shader));
    m->SetColor("_Color", core::Vec4(1.0f));
    m->SetVector("_uvOffset", core::Vec4(0.0f));
    m->SetTexture("_MainTex", nullptr);
    return m;
}

void RenderPools::ReleaseMaterial(core::Ref<engine::Material> material) {
    if (!material) return;
    if (material->RenderQueue() != kTransparentQueue) material->SetRenderQueue(kTransparentQueue);
    // A spare keeps no picture alive: the next taker sets its own.
    material->SetTexture("_MainTex", nullptr);
    P().materials.push_back(std::move(material));
}

void RenderPools::UpdateCash() {
    Pools& p = P();
    if (p.shader) {
        // 49 spares gain one, 50 to 100 stay, 101 lose one; a single step per call spreads the
        // cost.
        if (p.materials.Count() < kMinSpares) {
            p.materials.push_back(core::Make<engine::Material>(p.shader, "GUI"));
        } else if (p.materials.Count() > kMaxSpares) {
            p.materials.pop_back();
        }
    }
    if (p.objects.Count() < kMinSpares) {
        auto o = core::Make<RenderObject>(RenderKind::mesh);
        // Waits inactive like a released one; Restore switches it on when it is taken.
        o->active = false;
        p.objects.push_back(std::move(o));
    } else if (p.objects.Count() > kMaxSpares) {
        p.objects.pop_back();
    }
}

void RenderPools::ClearCash() {
    P().objects.clear();
    P().materials.clear();
}

int RenderPools::SpareObjects() { return P().objects.Count(); }
int RenderPools::SpareMaterials() { return P().materials.Count(); }

} // namespace Nimbra::UI
