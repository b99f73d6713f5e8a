#pragma once
// The sound and music rows of the settings and pause windows: an icon and a 0 to
// 100 slider bound to one volume of the settings document, which is written on
// every change.
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"
#include "ui/elements/Rect.h"

#include <functional>
#include <string>

namespace Nimbra::UI {
class TexturedRect;
}
namespace Tarvok::GUI::Helpers {
class VolumeConfigSlider;
}

namespace Tarvok::Emvironments::Battle {

class VolumeRow : public Nimbra::UI::Chain<VolumeRow, Nimbra::UI::Rect> {
public:
    ~VolumeRow() override;
    GUI::Helpers::VolumeConfigSlider& slider() const { return *volumeSlider_; }

protected:
    VolumeRow(std::string name, std::string iconSprite)
        : name_(std::move(name))
        , iconSprite_(std::move(iconSprite)) {}
    void SetUp() override;
    virtual int CurrentVolume() const = 0;
    virtual void Apply(int volume) = 0;

private:
    std::string name_, iconSprite_;
    core::Ref<Nimbra::UI::TexturedRect> icon_, iconCrossline_;
    core::Ref<GUI::Helpers::VolumeConfigSlider> volumeSlider_;
};

class AudioVolumeSlider : public VolumeRow {
public:
    AudioVolumeSlider()
        : VolumeRow("AudioVolumeSlider", "settings.icon.sound") {}

protected:
    int CurrentVolume() const override;
    void Apply(int volume) override;
};

class MusicVolumeSlider : public VolumeRow {
public:
    MusicVolumeSlider()
        : VolumeRow("MusicVolumeSlider", "settings.icon.music") {}

protected:
    int CurrentVolume() const override;
    void Apply(int volume) override;
};

} // namespace Tarvok::Emvironments::Battle
