/*
 * Builds one check box for each row of a fixed table and ties the boxes to the medals of one
 * difficulty at a time. BindTasks drops the previous bindings before making new ones, and the same
 * UnbindTasks serves the destructor and the callback registered in SetUp. Box i, binding i and
 * table row i belong together.
 */
#include "presentation/windows/mission/select/TasksHolder.h"

#include "core/Deferred.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <optional>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Helpers::CheckBox;
using Progress::TaskID;

namespace {

struct TaskLine {
    TaskID id;
    const char* icon;
    const char* key;
    // The percentage put into the text; the two kill rows share one key and differ only here. Rows
    // without it show plain text.
    std::optional<int> share;
    float top;
};

// The order must follow the numbers of TaskID, because BindTasks works out the id from the row's
// position and does not read the id field. A further row would also need a larger bindings_, which
// holds four.
constexpr TaskLine kLines[] = {
    {TaskID::Kill70, "icon.scull2", "select.mission.target.destroyenemies", 70, 69.0f},
    {TaskID::Kill100, "icon.scull", "select.mission.target.destroyenemies", 100, 191.0f},
    {TaskID::NoHit, "icon.shield", "select.mission.target.donttakedamage", std::nullopt, 313.0f},
    {TaskID::AllResque, "icon.agent", "select.mission.target.agents", std::nullopt, 435.0f},
};

} // namespace

TasksHolder::~TasksHolder() { UnbindTasks(); }

void TasksHolder::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:585;").SetName("TasksHolder");
    _targetsLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), UI::Unit(48.0f, UI::UnitType::points),
                                                  UI::TextAlign::center, UI::TextVAlign::top);
    _targetsLabel->SetIconedTextByID("select.mission.targets", "<icon>string", _mainAtlas["icon.target"],
                                     UI::Unit(0.0f, UI::UnitType::points),
                                     UI::Unit(-10.0f, UI::UnitType::points));
    _targetsLabel->Style("width:100%;top:0;center:0;z-index:5;").SetName("_targetsLabel").AppendTo(*this);
    for (const TaskLine& line : kLines) {
        auto box = UI::New<CheckBox>(false);
        box->SetIcon(_mainAtlas[line.icon]);
        if (line.share) {
            box->SetFormatedText(line.key, {*line.share});
        } else {
            box->SetText(line.key);
        }
        box->Center(0.0f).Top(line.top).AppendTo(*this);
        targetList_.push_back(box);
    }
    // The weak reference makes this callback do nothing once the holder is gone.
    RegisterUsing([weak = core::Weak<TasksHolder>(this)] {
        if (TasksHolder* self = weak.Get()) self->UnbindTasks();
    });
}

void TasksHolder::BindTasks(Progress::DifficultyProgress& difProgress) {
    // Without this, a box would go on hearing the medals of the difficulty shown before.
    UnbindTasks();
    for (size_t i = 0; i < targetList_.size(); ++i) {
        // Held weakly and checked again in the observer, so that a change arriving after the box
        // has gone or been removed is ignored.
        core::Weak<CheckBox> line(targetList_[i].Get());
        Nimbra::Common::IObservableValueProvider<bool>::Observer observer(
            static_cast<const void*>(targetList_[i].Get()),
            [line](Nimbra::Common::ObservableValueChanged<bool>& e) {
                if (CheckBox* box = line.Get(); box && !box->IsRemoved()) box->SetChecked(e.Value());
            });
        // Row 0 asks for the task with value 1 and row 3 for the one with value 4.
        difProgress.TasksComplited(static_cast<TaskID>(i + 1))
            .BindObserver(std::move(observer), bindings_[i]);
    }
}

// Can be called repeatedly: each binding is replaced by an empty one after its release, and the
// first BindTasks already runs this on empty ones.
void TasksHolder::UnbindTasks() {
    for (auto& binding : bindings_) {
        binding.Release();
        binding = {};
    }
}

} // namespace Tarvok::GUI::Components
