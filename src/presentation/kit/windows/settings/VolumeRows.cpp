/*
 * Builds a row with an icon and a slider from 0 to 100, and leaves it to the derived rows where
 * the volume is read and written. SetUp asks CurrentVolume once for the starting value; from then
 * on each slider change goes to Apply, which updates the config and saves.
 */
#include "presentation/kit/windows/settings/VolumeRows.h"

#include "framework/game/GamePrefs.h"
#include "presentation/kit/services/KitServices.h"
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using GUI::KitServices;

namespace {
// Without preferences the slider stands at its upper end.
constexpr int kNoPrefsVolume = 100;
constexpr float kCrosslineDegrees = -20.0f;
} // namespace

VolumeRow::~VolumeRow() = default;

void VolumeRow::SetUp() {
    Chain::SetUp();
    Style("width:1050;height:120;").SetName(name_);
    const UI::Atlas& main = UI::Atlas::Get("main");
    icon_ = UI::New<UI::TexturedRect>()
                ->SetSprite(main[iconSprite_])
                .Style("middle:0sh;left:0sh;")
                .SetName("_icon")
                .AppendTo(*this)
                .Ref();
    // Lies over the icon at the same place and starts fully transparent. It ignores events, so it
    // cannot take a tap meant for what is under it.
    iconCrossline_ = UI::New<UI::TexturedRect>()
                         ->SetSprite(main["icon.crossline"])
                         .Style("middle:0sh;left:0sh;opacity:0;z-index:5;")
                         .SetName("_iconCrossline")
                         .SetRotation(kCrosslineDegrees)
                         .IgnoreEvents(true)
                         .AppendTo(*this)
                         .Ref();
    // CurrentVolume is the derived row's, so setup must not run from the base constructor. Values
    // from 0 to 100 fit the narrower type.
    volumeSlider_ = UI::New<GUI::Helpers::VolumeConfigSlider>(int16_t(0), int16_t(100),
                                                              static_cast<int16_t>(CurrentVolume()), 1);
    volumeSlider_->Style("width:950;left:100;middle:0sh;").SetName("_volumeSlider").AppendTo(*this);
    // The row holds the slider, so the handler holds the row weakly and drops a change that comes
    // after the row is gone.
    volumeSlider_->onChange.Connect(
        [weak = core::Weak<VolumeRow>(this)](UI::Advanced::SimpleSlider<int16_t>&, int16_t value) {
            if (VolumeRow* self = weak.Get()) self->Apply(value);
        });
}

int AudioVolumeSlider::CurrentVolume() const {
    const Game::GamePrefs* prefs = KitServices::Prefs();
    return prefs ? prefs->config.audioValume : kNoPrefsVolume;
}

void AudioVolumeSlider::Apply(int volume) {
    // Preferences are looked up at each change, so the row keeps no pointer to them; when there
    // are none, the new value is dropped.
    if (Game::GamePrefs* prefs = KitServices::Prefs()) prefs->config.ChangeAudio(volume);
    KitServices::SavePrefs();
}

int MusicVolumeSlider::CurrentVolume() const {
    const Game::GamePrefs* prefs = KitServices::Prefs();
    return prefs ? prefs->config.musicValume : kNoPrefsVolume;
}

void MusicVolumeSlider::Apply(int volume) {
    if (Game::GamePrefs* prefs = KitServices::Prefs()) prefs->config.ChangeMusic(volume);
    KitServices::SavePrefs();
}

} // namespace Tarvok::Emvironments::Battle
