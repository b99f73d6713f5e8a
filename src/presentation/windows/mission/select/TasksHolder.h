#pragma once
// The four task medals of one difficulty as check-box lines that tick the moment a
// medal is won. The mission window rebinds it whenever the chosen difficulty
// changes; the old difficulty's medals are no longer followed.
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/widgets/CheckBox.h"
#include "ui/elements/Rect.h"

#include <array>
#include <vector>

namespace Nimbra::UI {
class Atlas;
}
namespace Tarvok::Progress {
class DifficultyProgress;
}

namespace Tarvok::GUI::Components {

class TasksHolder : public Nimbra::UI::Chain<TasksHolder, Nimbra::UI::Rect> {
public:
    explicit TasksHolder(const Nimbra::UI::Atlas& mainAtlas)
        : _mainAtlas(mainAtlas) {}
    ~TasksHolder() override;

    void BindTasks(Progress::DifficultyProgress& difProgress);
    void UnbindTasks();

    const std::vector<core::Ref<Helpers::CheckBox>>& targetList() const { return targetList_; }

protected:
    void SetUp() override;

private:
    const Nimbra::UI::Atlas& _mainAtlas;
    core::Ref<Helpers::IconedLabel> _targetsLabel;
    std::vector<core::Ref<Helpers::CheckBox>> targetList_;
    std::array<Nimbra::Common::ObservableBinding<bool>, 4> bindings_;
};

} // namespace Tarvok::GUI::Components
