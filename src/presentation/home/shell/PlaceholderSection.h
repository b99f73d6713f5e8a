#pragma once
// A page for a menu button that leads nowhere yet: one title line near the top,
// so a page wired to such a button shows what it is rather than an empty frame.
#include "presentation/home/shell/Section.h"

#include <string>

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::Emvironments::Base {

class PlaceholderSection : public Section {
public:
    static constexpr float kCaptionPoints = 50.0f;

    explicit PlaceholderSection(std::string caption);
    ~PlaceholderSection() override;

    Nimbra::UI::Label& caption() const { return *caption_; }

protected:
    void SetUp() override;

private:
    std::string text_;
    core::Ref<Nimbra::UI::Label> caption_;
};

class RanksSection final : public PlaceholderSection {
public:
    RanksSection()
        : PlaceholderSection("Ranks") {}
};

class OnlineSection final : public PlaceholderSection {
public:
    OnlineSection()
        : PlaceholderSection("Online") {}
};

} // namespace Tarvok::Emvironments::Base
