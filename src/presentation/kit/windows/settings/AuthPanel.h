#pragma once
// The sign-in part of the settings: a title and one row per account connector,
// whose single button follows the connector's state (red off, blue remembered,
// green signed in) and acts on it.
#include "domain/progress/social/SocialConnector.h"
#include "ui/elements/Rect.h"

#include <vector>

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::GUI::Components {
class LabelButton;
}

namespace Tarvok::GUI {

class SocialPanel : public Nimbra::UI::Chain<SocialPanel, Nimbra::UI::Rect> {
public:
    static constexpr const char* kServiceNameKey = "settings.service.cloud";
    static constexpr const char* kServiceIcon = "icon.cloud";

    explicit SocialPanel(core::Ref<Progress::SocialConnector> connector)
        : _connector(std::move(connector)) {}
    ~SocialPanel() override;

    Components::LabelButton* button() const { return button_.Get(); }

protected:
    void SetUp() override;

private:
    void ShowState(Progress::ConnectorState state);

    core::Ref<Progress::SocialConnector> _connector;
    core::Ref<Nimbra::UI::Label> title_;
    core::Ref<Components::LabelButton> button_;
};

class AuthPanel : public Nimbra::UI::Chain<AuthPanel, Nimbra::UI::Rect> {
public:
    explicit AuthPanel(std::vector<core::Ref<Progress::SocialConnector>> connectors)
        : connectors_(std::move(connectors)) {}

protected:
    void SetUp() override;

private:
    std::vector<core::Ref<Progress::SocialConnector>> connectors_;
};

} // namespace Tarvok::GUI
