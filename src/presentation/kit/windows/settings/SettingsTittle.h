#pragma once
// A section title of the settings and pause windows: a pale-gold heading led by
// the block mark, over a thin line.
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::UI {
class TexturedRect;
}

namespace Tarvok::Emvironments::Battle {

class SettingsTittle : public Nimbra::UI::Chain<SettingsTittle, Nimbra::UI::Rect> {
public:
    static constexpr const char* kBlockPrefix = "<* c:FDF9C5;>\u2588</> ";
    static constexpr core::Vec4 kTitleColor{0.9922f, 0.9647f, 0.6078f, 1.0f};

    explicit SettingsTittle(std::string localStringID,
                            std::optional<std::vector<Nimbra::UI::LabelArg>> obj = std::nullopt)
        : _formatedObj(std::move(obj))
        , localStringID_(std::move(localStringID)) {}
    ~SettingsTittle() override;

    Nimbra::UI::Label& label() const { return *levelLabel_; }

protected:
    void SetUp() override;

private:
    std::optional<std::vector<Nimbra::UI::LabelArg>> _formatedObj;
    std::string localStringID_;
    core::Ref<Nimbra::UI::Label> levelLabel_;
    core::Ref<Nimbra::UI::TexturedRect> levelLine_;
};

} // namespace Tarvok::Emvironments::Battle
