#include "presentation/home/shell/BaseGuiController.h"

#include "core/Log.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/home/shell/screens/ScreenManager.h"

namespace Tarvok::Emvironments::Base {

BaseGuiController::BaseGuiController(BaseEnvironment& baseEnv, Nimbra::UI::Camera3D& camera)
    : GUI("BaseEnvironment", camera)
    , baseEnv_(&baseEnv) {}

BaseGuiController::~BaseGuiController() = default;

void BaseGuiController::SetUp() {
    GUI::SetUp();
    // Built here, inside the environment's construction: the home screen with its
    // pages, top bar and bottom menu exists before the environment is pushed.
    screenManager_ = core::Make<Tarvok::GUI::Screen::ScreenManager>(
        *this, *baseEnv_.Get(),
        [] { return core::Ref<Tarvok::GUI::Screen::Screen>(core::Make<HomeScreen>()); },
        &BaseGuiController::TryQuit);
}

void BaseGuiController::CustomUpdate() {
    GUI::CustomUpdate();
    if (screenManager_) screenManager_->Update();
}

void BaseGuiController::Remove() {
    if (screenManager_ && !screenManager_->IsRemoved()) screenManager_->Remove();
    GUI::Remove();
}

void BaseGuiController::TryQuit() { core::Log::Message("TryQuit"); }

} // namespace Tarvok::Emvironments::Base
