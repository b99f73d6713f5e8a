#pragma once
// The score in 3-D digits hanging in front of the battle camera, right-aligned and
// padded with zeros. The element only keeps it; the digits live under the camera and
// go when the element is removed.
#include "ui/render/MeshRendererElement.h"

#include <string>

namespace engine {
class SceneObject;
}
namespace Tarvok::GUI::Helpers {
class Digits3DArray;
}
namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

class ScoresCounterter3d : public Nimbra::UI::Chain<ScoresCounterter3d, Nimbra::UI::MeshRendererElement> {
public:
    static constexpr const char* kTemplate = "ui/ScoreCounter3d";

    explicit ScoresCounterter3d(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);
    ~ScoresCounterter3d() override;

    // Position 0 shows the text's last character; missing positions show 0.
    void SetText(const std::string& text);
    Tarvok::GUI::Helpers::Digits3DArray* Digits() const;

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> levelFr;
    core::Ref<engine::SceneObject> _counter;
};

} // namespace Tarvok::Emvironments::Battle
