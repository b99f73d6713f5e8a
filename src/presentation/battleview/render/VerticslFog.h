#pragma once
// The vertical fog's place in the camera pipeline: an empty pass right after the
// opaque objects. The fog itself is the global shader values a scene's visual
// configuration sets.
#include "core/Ref.h"
#include "engine/render/passes/PipelineFeature.h"

#include <memory>

namespace engine {
class Material;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class VerticslFog : public engine::PipelineFeature {
public:
    class CustomRenderPass : public engine::RenderPass {
    public:
        explicit CustomRenderPass(VerticslFog& owner)
            : _owner(&owner) {}
        void Execute(engine::RenderContext& context, const engine::RenderingData& data) override {
            (void)context;
            (void)data;
        }
        VerticslFog& Owner() const { return *_owner; }

    private:
        VerticslFog* _owner;
    };

    static constexpr int kPassEvent = engine::RenderPass::kAfterOpaques;

    core::Ref<engine::Material> FogMaterial;

    void Create() override;
    void AddRenderPasses(engine::PassQueue& renderer, const engine::RenderingData& data) override;

    CustomRenderPass* Pass() const { return m_ScriptablePass.get(); }

private:
    std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};

} // namespace Tarvok::Battle::FrontEnd
