#pragma once
// A bare picture reserved for a level's summary card; it adds nothing to the quad yet.
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

class LevelData final : public Nimbra::UI::QuadApi<LevelData> {};

} // namespace Tarvok::Emvironments::Base
