/*
 * Declares two small passes, one that copies between two handles and one that releases a temporary
 * texture. The copy takes its handles from SetSource, which may be called again to redirect it,
 * while the release pass fixes its handle at construction.
 */
#pragma once
// Copies one texture of the frame onto another, by default onto the camera's target.
#include "engine/render/passes/RenderPass.h"
#include "engine/render/passes/RenderTargetHandle.h"

#include <string>

namespace Tarvok::Battle::FrontEnd {

class BlitToScreen : public engine::RenderPass {
public:
    explicit BlitToScreen(std::string tag)
        : _pathTag(std::move(tag)) {}

    // Replaces both handles together, so a caller that wants to keep the present target has to
    // pass it again.
    void SetSource(engine::RenderTargetHandle source, engine::RenderTargetHandle target) {
        _sourceTargetID = source;
        _targetID = target;
    }
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

    engine::RenderTargetHandle Source() const { return _sourceTargetID; }
    engine::RenderTargetHandle Target() const { return _targetID; }

private:
    // Execute asks the pool for its command list under this name.
    std::string _pathTag;
    engine::RenderTargetHandle _sourceTargetID;
    engine::RenderTargetHandle _targetID;
};

// Gives back one temporary texture.
class ClearTexturesPass : public engine::RenderPass {
public:
    ClearTexturesPass(engine::RenderTargetHandle handle, std::string tag)
        : _renderTargetHandle(handle)
        , _pathTag(std::move(tag)) {}

    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

private:
    engine::RenderTargetHandle _renderTargetHandle;
    std::string _pathTag;
};

} // namespace Tarvok::Battle::FrontEnd
