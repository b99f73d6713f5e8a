#pragma once
// The environment the application starts in until the game's own start-up sequence
// takes its place: it owns the flight showcase for as long as it lives.
#include "app/FlightShowcase.h"
#include "framework/environments/Environment.h"

#include <memory>

namespace app {

class ShowcaseEnvironment : public Nimbra::Environments::Environment {
public:
    ShowcaseEnvironment(engine::Engine& engine, std::filesystem::path contentFolder)
        : engine_(engine)
        , contentFolder_(std::move(contentFolder)) {}
    FlightShowcase* Showcase() const { return showcase_.get(); }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void Build() override { showcase_ = std::make_unique<FlightShowcase>(engine_, contentFolder_); }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override { showcase_.reset(); }
    void UpdateAction() override {}

private:
    engine::Engine& engine_;
    std::filesystem::path contentFolder_;
    std::unique_ptr<FlightShowcase> showcase_;
};

} // namespace app
