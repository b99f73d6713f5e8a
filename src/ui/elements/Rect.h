#pragma once
// The plain container of every screen. Drawing elements derive from it, and its
// clip hides a drawing wholly outside its clip and cuts the rest in the shader.
#include "ui/elements/Chain.h"

namespace Nimbra::UI {

class Rect : public Chain<Rect, Element> {
public:
    using Chain::Chain;
    void Crop(const StyleRect& clip) override;
};

} // namespace Nimbra::UI
