/*
 * Runs the kit's start-up steps in a fixed order: notices, atlases, then parameters, styles and
 * the digits. Release gives back only the atlases and leaves the rest as it is.
 */
#include "presentation/kit/KitStartup.h"

#include "presentation/kit/notices/SaveNotices.h"

#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/scene/Digits3DArray.h"
#include "presentation/kit/slots/ItemSlot.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;

void KitStartup::Init() {
    Components::SaveNotices::Start();
    // Each name gives both the folder and the key: "main" is locked from "ui/atlas/main/" under
    // the name "main".
    for (const char* atlas : kAtlases)
        if (!UI::Atlas::ContainsAtlas(atlas))
            UI::Atlas::LockTemporary(std::string("ui/atlas/") + atlas + "/", atlas);
    UIParams::Init();
    Components::ButtonStyles::Init();
    Helpers::TitleLineStyle::Init();
    Components::ItemSlotStyle::Init();
    Helpers::Digits3DArray::Register();
}

void KitStartup::Release() {
    // Atlases that aren't present are skipped, so a second Release in a row finds nothing to
    // unlock.
    for (const char* atlas : kAtlases)
        if (UI::Atlas::ContainsAtlas(atlas)) UI::Atlas::UnlockTemporary(atlas);
}

} // namespace Tarvok::GUI
