#pragma once
// The caret of a text area: a solid quad as large as the element, tinted by its colour.
#include "ui/render/MeshRendererElement.h"

namespace Nimbra::UI {

class TextCursor : public MeshChain<TextCursor> {
public:
    TextCursor();

protected:
    void ApplySize(const core::Vec2& size) override;
};

} // namespace Nimbra::UI
