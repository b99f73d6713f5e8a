#pragma once
// A pass that runs one action with the render context and the frame's data.
#include "engine/render/passes/RenderPass.h"

#include <functional>
#include <string>

namespace Tarvok::Battle::FrontEnd {

using RenderContextAction = std::function<void(engine::RenderContext&, const engine::RenderingData&)>;

class CustomPath : public engine::RenderPass {
public:
    CustomPath(std::string pathTag, RenderContextAction action)
        : _pathTag(std::move(pathTag))
        , _customAction(std::move(action)) {}

    const std::string& PathTag() const { return _pathTag; }

    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override {
        if (_customAction) _customAction(context, data);
    }

private:
    std::string _pathTag;
    RenderContextAction _customAction;
};

} // namespace Tarvok::Battle::FrontEnd
