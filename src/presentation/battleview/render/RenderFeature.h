#pragma once
// Base of the game's camera pipeline features. A feature queues its own passes
// for each camera and frame, then a clear pass that gives back every temporary
// texture its passes took through GetTemporaryRT during that frame.
#include "presentation/battleview/render/CustomPath.h"

#include "core/List.h"
#include "core/Ref.h"
#include "engine/render/passes/CommandList.h"
#include "engine/render/passes/PipelineFeature.h"

#include <memory>

namespace engine {
class Camera;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// A temporary texture taken during the current frame, and the list that asked.
struct TargetContext {
    engine::CommandList* CommandBuffer = nullptr;
    int Id = 0;
};

class RenderFeature : public engine::PipelineFeature {
public:
    static constexpr int kUsedTexturesRoom = 10;

    RenderFeature();

    void AddRenderPasses(engine::PassQueue& renderer, const engine::RenderingData& data) override;
    virtual void ProcessPasses(engine::PassQueue& renderer, const engine::RenderingData& data) = 0;

    void GetTemporaryRT(engine::CommandList& commands, int id, const engine::TargetDesc& desc,
                        engine::TextureFilter filter);
    void CreateClearPath();
    void ClreatPathAction(engine::RenderContext& context, const engine::RenderingData& data);
    void SetTargetCamera(engine::Camera* camera);

    const core::List<TargetContext>& UsedTextures() const { return _usedTextures; }

protected:
    core::List<TargetContext> _usedTextures;
    std::unique_ptr<CustomPath> _clearPass;
    engine::Camera* targetCamera = nullptr;
};

} // namespace Tarvok::Battle::FrontEnd
