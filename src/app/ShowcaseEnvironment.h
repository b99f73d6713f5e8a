#pragma once
// The environment the application starts in until the game's own start-up sequence
// takes its place: it owns the flight showcase and the interface over it for as
// long as it lives.
#include "app/FlightShowcase.h"
#include "app/ShowcaseOverlay.h"
#include "framework/environments/Environment.h"

#include <filesystem>
#include <memory>

namespace app {

class ShowcaseEnvironment : public Nimbra::Environments::Environment {
public:
    // flyLevel: the showcase plays the first baked level rather than posing the models.
    ShowcaseEnvironment(engine::Engine& engine, std::filesystem::path contentFolder, bool flyLevel = false)
        : engine_(engine)
        , contentFolder_(std::move(contentFolder))
        , flyLevel_(flyLevel) {}
    FlightShowcase* Showcase() const { return showcase_.get(); }
    ShowcaseOverlay* Overlay() const { return overlay_.get(); }
    std::string TypeName() const override { return "ShowcaseEnvironment"; }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override;
    void Build() override;
    void ActivationAction() override;
    void DeactivationAction() override {}
    void DeleteAction() override;
    void UpdateAction() override {}

private:
    engine::Engine& engine_;
    std::filesystem::path contentFolder_;
    bool flyLevel_;
    std::unique_ptr<FlightShowcase> showcase_;
    std::unique_ptr<ShowcaseOverlay> overlay_;
};

} // namespace app
