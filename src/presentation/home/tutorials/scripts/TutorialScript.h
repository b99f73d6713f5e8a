#pragma once
// The base of a tutorial: one small script that listens to navigation and progress
// events, points at one element at a time, and completes once. Completion is
// idempotent: it drops the highlight, unsubscribes, releases the value bindings, logs
// "TutorialComplited" and runs the derived action (setting the script's flag).
//
// Guided steps go through ShowDialog, which remembers the step before the current
// one: when the current target leaves the screen (a window closed by the back key),
// the highlight goes with it and the step before is shown again, so the overlay never
// blocks the screen around nothing.
#include "core/Object.h"
#include "core/Ref.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/observables/IObservableValueProvider.h"

#include <functional>
#include <string>
#include <vector>

namespace Nimbra::UI {
class Element;
}

namespace Tarvok::GUI::Tutorial {

class ElementHighliter;
class TutorialManager;

class TutorialScript : public core::Object {
public:
    static constexpr const char* kCompletedEvent = "TutorialComplited";

    TutorialScript(TutorialManager& tutorialManager, std::string id);
    ~TutorialScript() override;

    TutorialManager& Manager() const { return manager_; }
    const std::string& Id() const { return Id_; }
    // Null before the events are bound and once the profile is gone.
    Progress::GameProgress* GameState() const { return gameState_.Get(); }
    ElementHighliter* Hint() const { return hint_.Get(); }
    bool Complited() const { return complited_; }

    virtual void BindEvents(Progress::GameProgress& gameState) { gameState_ = &gameState; }
    virtual void UnbindEvents() = 0;
    // What the manager calls when it goes: every subscription that outlives completion.
    virtual void Dispose();

    void SetHighlighter(core::Ref<ElementHighliter> hint);
    void ClearHighlighter();
    void Complite();

    // Binds an observer (called at once with the current value) until completion. A
    // script that completes inside that first call keeps no binding.
    template <class T>
    void BindData(Nimbra::Common::IObservableValueProvider<T>& value,
                  typename Nimbra::Common::IObservableValueProvider<T>::Observer observer) {
        if (complited_) return;
        Nimbra::Common::ObservableBinding<T> binding;
        value.BindObserver(std::move(observer), binding);
        if (complited_) {
            binding.Release();
            return;
        }
        _usings.push_back([binding]() mutable { binding.Release(); });
    }

protected:
    virtual void CompliteAction() {}

    // Shows a highlight dialog on the target with a localised message.
    void ShowDialog(Nimbra::UI::Element& target, const std::string& messageID, float dialogPosition);

private:
    struct Step {
        core::Weak<Nimbra::UI::Element> target;
        std::string messageID;
        float position = 0.0f;
    };
    void TargetLost();
    void ReleaseUsings();

    TutorialManager& manager_;
    std::string Id_;
    std::vector<std::function<void()>> _usings;
    core::Weak<Progress::GameProgress> gameState_;
    core::Ref<ElementHighliter> hint_;
    bool complited_ = false;
    Step current_, previous_;
};

} // namespace Tarvok::GUI::Tutorial
