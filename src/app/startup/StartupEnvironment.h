#pragma once
// The first environment of every run: it shows the loading picture and runs the
// start-up steps one after another (application settings, the loading picture,
// then from the next frame on the interface, language, outside services, game
// data), then hands over to the first real environment, moving the loading
// picture onto it until that environment's scene is ready.
#include "app/startup/ConfigurationProvider.h"
#include "app/startup/Initializer.h"
#include "app/startup/StartupServices.h"
#include "framework/environments/Environment.h"

#include <deque>
#include <memory>

namespace Tarvok::Model {
class StartEnvironmentRequest;
}

namespace app {

class LoadScreenPlaceholder;

class StartupEnvironment : public Nimbra::Environments::Environment {
public:
    static constexpr float kLoadScreenFadeSeconds = 0.7f;
    // Frames of the first environment the picture stays whole for before it fades.
    static constexpr int kLoadScreenHeldFrames = 3;
    static constexpr const char* kLaterContentTimerName = "later content";
    // How long the reason of a failed start-up stays on screen before the game closes.
    static constexpr float kFailureShownSeconds = 12.0f;
    static constexpr int kFailedExitCode = 3;
    // The lines of a shader's compiler errors the failure screen shows.
    static constexpr int kShownCompilerLines = 3;

    StartupEnvironment(IConfigurationProvider& config, StartupServices services);
    ~StartupEnvironment() override;

    // Takes the next step off the queue and starts it; hands over when none is left.
    void CheckNextInitializer();
    // A step failed in a part it ran later from a queue.
    void StepFailed(const Initializer& step, const std::exception& e);
    std::string TypeName() const override { return "StartupEnvironment"; }

    const StartupServices& Services() const { return services_; }
    LoadScreenPlaceholder* LoadScreen() const;
    // The step running now, or null before the first and after the last.
    const Initializer* CurrentStep() const { return current_.Get(); }
    bool HandedOver() const { return handedOver_; }
    // Why the start-up stopped, or empty while it goes on.
    const std::string& Failure() const { return failure_; }
    // The start request, once raised.
    Tarvok::Model::StartEnvironmentRequest* Request() const { return request_.get(); }
    // The first real environment, once handed over.
    Nimbra::Environments::Environment* FirstEnvironment() const { return first_.Get(); }

    // The first picture: the loading screen, drawn before anything heavy is loaded.
    void ShowLoadScreen();
    // The interface step: atlases, fonts, music, style tables.
    void InitUI();
    // Compiles every shader of the content; logs each that fails and throws with the
    // first, since a shader that does not compile leaves what it draws (lit models,
    // the jet) unseen.
    void CompileShaders();

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override;
    void Build() override;
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}

private:
    void InitComplited();
    void ReportFailure(const char* step, const std::exception& e);
    // An essential step failed: says why in the log and on screen, then ends the run.
    void Abandon(const char* step, const char* task, const std::exception& e);

    IConfigurationProvider& _config;
    StartupServices services_;
    std::deque<core::Ref<Initializer>> initializers;
    core::Ref<Initializer> current_;
    core::Ref<LoadScreenPlaceholder> loadScreen;
    core::Ref<Nimbra::Environments::Environment> first_;
    std::unique_ptr<Tarvok::Model::StartEnvironmentRequest> request_;
    bool handedOver_ = false;
    std::string failure_;
};

} // namespace app
