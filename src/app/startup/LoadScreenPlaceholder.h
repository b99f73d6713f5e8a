#pragma once
// The loading picture: shown full height, centred, above everything while the game
// starts, then carried over to the first environment's GUI and faded out there.
#include "ui/drawables/TexturedRect.h"

namespace app {

class LoadScreenPlaceholder : public Nimbra::UI::QuadApi<LoadScreenPlaceholder> {
public:
    static constexpr const char* kTexturePath = "ui/main_screen_loader";
    static constexpr const char* kStyle = "height:1sh;width:0.568sh;z-index:700;center:0;";
    static constexpr const char* kName = "StartupScreen";

    // Built with its texture, style and name; a missing texture leaves a plain dark card.
    static core::Ref<LoadScreenPlaceholder> Create();
};

} // namespace app
