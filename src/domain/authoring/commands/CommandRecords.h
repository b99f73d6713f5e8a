#pragma once
// How authored commands are kept in a scene: each command as a plain record of what
// its view holds, in plain lists and in timed lists for the command timeline.
#include "domain/authoring/commands/CommandView.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Battle::Authoring::Commands {

struct CommandSerializedData {
    BehaviourID Id = BehaviourID::effect_ShakeCamera;
    std::vector<core::Weak<engine::SceneObject>> Target;
    std::vector<int> IntData;
    float FloatData = 0.0f;
    std::string CustomData;
    core::Vec3 Vector3Data{0.0f};
};

struct CommandFrameSerializedData {
    CommandSerializedData CommandData;
    float Time = 0.0f;
};

class CommandsCollectionView {
public:
    std::vector<CommandSerializedData> _serializeData;
};

class TimelineCommandsCollectionView {
public:
    std::vector<CommandFrameSerializedData> _serializeData;
};

// One command at a moment of the timeline.
class CommandFrameView {
public:
    CommandFrameView(float time, std::unique_ptr<CommandView> commandView)
        : _time(time)
        , _commandView(std::move(commandView)) {}

    float Time() const { return _time; }
    CommandView* View() const { return _commandView.get(); }

private:
    float _time;
    std::unique_ptr<CommandView> _commandView;
};

} // namespace Tarvok::Battle::Authoring::Commands
