#include "app/ShowcaseEnvironment.h"

#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"

namespace app {

core::Ref<Nimbra::Environments::IEnvironmentGui> ShowcaseEnvironment::CreateGUI() {
    return core::Make<Nimbra::UI::GUI>(TypeName());
}

void ShowcaseEnvironment::Build() {
    showcase_ = std::make_unique<FlightShowcase>(engine_, contentFolder_, flyLevel_);
    auto& gui = static_cast<Nimbra::UI::GUI&>(*Gui);
    overlay_ = std::make_unique<ShowcaseOverlay>(gui.RootNode(), [this](bool held) {
        if (showcase_) showcase_->SetHeld(held);
    });
}

// The showcase draws through a scene camera of its own, not a game camera, so the
// GUI goes over its picture rather than clearing it.
// Its scene is built with the environment, so it is ready as soon as it is shown.
void ShowcaseEnvironment::ActivationAction() {
    Nimbra::UI::CameraGUI::Camers3DEnabled();
    SceneReady();
}

void ShowcaseEnvironment::DeleteAction() {
    overlay_.reset();
    showcase_.reset();
}

} // namespace app
