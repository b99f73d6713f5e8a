#pragma once
// The window over a paused battle: the level's title, the four medals of its
// difficulty as earned so far, the control type and the volumes, and a quit that
// asks first. Closing it, by its back button or the device back key, takes back the
// pause request, and the battle runs on.
#include "presentation/kit/widgets/CheckBox.h"
#include "presentation/kit/widgets/selection/Switcher.h"
#include "presentation/kit/windows/FullScreenWindow.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}
namespace Nimbra::UI {
class Panel;
}

namespace Tarvok::Emvironments::Battle {

class SettingsTittle;
class MusicVolumeSlider;
class AudioVolumeSlider;

class PauseWindow : public GUI::Components::FullScreenWindow {
public:
    static constexpr int kDepth = 800;
    static constexpr const char* kQuitKey = "window.quit.confirm";

    explicit PauseWindow(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);
    ~PauseWindow() override;

    std::string WindowsName() const override { return {}; }
    void QuitConfirm();
    void Quit();

    // The level's place in the journey, counted from 1 over every chapter; 0 when the
    // journey does not hold it.
    static int LevelNumber(const std::string& levelID);

    int levelNumber() const { return _levelNum; }
    SettingsTittle& levelTitle() const;
    const std::vector<core::Ref<GUI::Helpers::CheckBox>>& targets() const { return targetList; }
    GUI::Helpers::Switcher& controlsSwitcher() const { return *_controlsSwitcher; }
    Nimbra::UI::Element& quitButton() const { return *_quitButton; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateTargets();
    void CreateControls();
    void CreateSound();

    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    int _levelNum = 1;
    core::Ref<SettingsTittle> _levelTitle;
    core::Ref<Nimbra::UI::Label> _targetsLabel;
    std::vector<core::Ref<GUI::Helpers::CheckBox>> targetList;
    core::Ref<Nimbra::UI::Panel> _controlsGlow_1, _controlsGlow_2;
    core::Ref<Nimbra::UI::TexturedRect> _controlsImage_1, _controlsImage_2;
    core::Ref<GUI::Helpers::Switcher> _controlsSwitcher;
    core::Ref<SettingsTittle> _controlsTitle, _settingsTitle;
    core::Ref<MusicVolumeSlider> _musicVolumeSlider;
    core::Ref<AudioVolumeSlider> _audioVolumeSlider;
    core::Ref<Nimbra::UI::Element> _quitButton;
};

} // namespace Tarvok::Emvironments::Battle
