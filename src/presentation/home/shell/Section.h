#pragma once
// The base of the home screen's pages: a full-size picture on one page of the
// carousel. Each page reacts to being shown and hidden itself.
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

class Section : public Nimbra::UI::QuadApi<Section> {
public:
    Section();
    ~Section() override;

protected:
    void SetUp() override;
};

} // namespace Tarvok::Emvironments::Base
