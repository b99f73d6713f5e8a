/*
 * Prepares what the kit's widgets share, first the atlases and then the parameters, styles and
 * digits, and gives the atlases back on release.
 */
#include "gui/kit/KitStartup.h"

#include "gui/kit/notices/SaveNotices.h"

#include "gui/kit/buttons/ButtonStyles.h"
#include "gui/kit/labels/TitleLine.h"
#include "gui/kit/params/UIParams.h"
#include "gui/kit/scene/Digits3DArray.h"
#include "gui/kit/slots/ItemSlot.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;

void KitStartup::Init() {
    Components::SaveNotices::Start();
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
    // Atlases that are not present are passed over, so a second Release does nothing.
    for (const char* atlas : kAtlases)
        if (UI::Atlas::ContainsAtlas(atlas)) UI::Atlas::UnlockTemporary(atlas);
}

} // namespace Tarvok::GUI
