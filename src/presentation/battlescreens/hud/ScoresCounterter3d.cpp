/*
 * Shows the score on a row of digit models instantiated from a template under the battle camera's
 * scene object. SetUp creates the row and binds it to the score; each change passes through
 * SetText, which hands every position its digit. If the template, the camera or the digits
 * component is missing, SetUp logs it and leaves the score unbound.
 */
#include "presentation/battlescreens/hud/ScoresCounterter3d.h"

#include "core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/level/BattleCameraController.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/level/PlayerProgresView.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/scene/Digits3DArray.h"

namespace Tarvok::Emvironments::Battle {

ScoresCounterter3d::ScoresCounterter3d(Tarvok::Battle::FrontEnd::LevelFrontEnd& level)
    : levelFr(&level) {}

ScoresCounterter3d::~ScoresCounterter3d() = default;

void ScoresCounterter3d::SetUp() {
    Chain::SetUp();
    SetAs3D();
    SetName("ScoresCounterter3d");
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = levelFr.Get();
    Nimbra::UI::Camera3D* camera = level ? level->CameraController().camera() : nullptr;
    engine::SceneObject* cameraObject = camera ? camera->sceneObject() : nullptr;
    core::Ref<engine::Template> source =
        Nimbra::Common::Utillities::LoadResource<engine::Template>(kTemplate);
    // A missing level also leaves cameraObject null, so this return guards the use of level in the
    // binding below.
    if (!source || !cameraObject) {
        core::Log::Error("score counter: no template '{}' or no battle camera", kTemplate);
        return;
    }
    _counter = engine::Instantiate(*source, cameraObject);
    if (!Digits()) {
        core::Log::Error("score counter: '{}' carries no Digits3DArray", kTemplate);
        return;
    }
    SetText("0000000000");
    Tarvok::GUI::BindWhileAlive(*this, level->PlayerProgress().Scores(),
                                [this](int score) { SetText(std::to_string(score)); });
}

Tarvok::GUI::Helpers::Digits3DArray* ScoresCounterter3d::Digits() const {
    return _counter ? _counter->GetComponent<Tarvok::GUI::Helpers::Digits3DArray>() : nullptr;
}

// Reads the text from its end: "1250" puts 0, 5, 2 and 1 at positions 0 to 3 and zeros beyond.
// Characters other than digits, such as a minus sign, show as 0, and text longer than the row
// loses its leading characters.
void ScoresCounterter3d::SetText(const std::string& text) {
    Tarvok::GUI::Helpers::Digits3DArray* digits = Digits();
    if (!digits) return;
    const int length = static_cast<int>(text.size());
    for (int p = 0; p < digits->CharPosCount(); ++p) {
        int digit = 0;
        if (p < length) {
            const char c = text[static_cast<size_t>(length - 1 - p)];
            if (c >= '0' && c <= '9') digit = c - '0';
        }
        digits->SetDigitAtPosition(p, digit);
    }
}

void ScoresCounterter3d::OnRemove() {
    Chain::OnRemove();
    // The digits hang under the camera and not under this element, so they are destroyed here by
    // hand, unless they are already gone.
    if (_counter && _counter->IsAlive()) engine::Destroy(*_counter);
    _counter = nullptr;
}

} // namespace Tarvok::Emvironments::Battle
