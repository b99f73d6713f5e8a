#include "app/startup/AppIniter.h"

#include "framework/FApplication.h"
#include "framework/bundles/BundleAssetTypes.h"
#include "framework/bundles/BundleManager.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/CameraGUI.h"

namespace app {

App_Initer::App_Initer() = default;
App_Initer::~App_Initer() = default;

void App_Initer::Start() {
    // The window is portrait and paced at 60 frames a second by the platform, so the
    // frame rate and orientation need no setting here. The handler stays for the run;
    // it leaves the music alone, so a resize never silences it.
    Nimbra::FApplication::onScreenSizeChanged().Add(
        {&Nimbra::FApplication::Hooks(), [] { UpdateScreenSize(); }});
    UpdateScreenSize();
    Nimbra::Bundles::BundleManager::Init();
    Nimbra::Bundles::BundleAssetTypes::RegisterEngineTypes();
    Complite();
}

void App_Initer::UpdateScreenSize() {
    Nimbra::UI::Metrics::SetScreenPixelsHigh(static_cast<float>(Nimbra::UI::CameraGUI::height()));
}

} // namespace app
