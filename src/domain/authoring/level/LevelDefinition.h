#pragma once
// The root of an authored level scene: the level's id and head values, the objects
// that hold its entities and box groups, its rewards, light and music. The export
// writes level files from it; the running game reads only those files.
#include "core/fields/Field.h"
#include "domain/authoring/level/RewardsConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Light.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::Authoring {

class LevelDefinition : public engine::ComponentOf<LevelDefinition> {
public:
    const std::string& LevelID() const { return _levelID; }
    float LevelScrollSpeed() const { return _levelScrollSpeed; }
    const std::vector<int>& Difficulties() const { return _difficulties; }
    float StarsMultypler() const { return _starsMultypler; }
    int MedalsRequired() const { return _medalsRequired; }
    int StartPosition() const { return _startPosition; }
    engine::Light* DefaultLight() const { return _defaultLight.Get(); }
    engine::SceneObject* Entities() const { return _entities.Get(); }
    engine::SceneObject* BoxGroups() const { return _boxGroups.Get(); }
    RewardsConfig* Rewards() const { return _rewards.Get(); }
    engine::AudioClip* Music() const { return _music.Get(); }

    std::string _levelID;
    float _levelScrollSpeed = 1.0f;
    std::vector<int> _difficulties;
    float _starsMultypler = 1.0f;
    int _medalsRequired = 0;
    int _startPosition = 0;
    core::Weak<engine::Light> _defaultLight;
    core::Weak<engine::SceneObject> _entities;
    core::Weak<engine::SceneObject> _boxGroups;
    core::Weak<RewardsConfig> _rewards;
    core::Ref<engine::AudioClip> _music;

    static constexpr auto kFields =
        core::Fields(core::Field("_levelID", &LevelDefinition::_levelID),
                     core::Field("_levelScrollSpeed", &LevelDefinition::_levelScrollSpeed),
                     core::Field("_difficulties", &LevelDefinition::_difficulties),
                     core::Field("_starsMultypler", &LevelDefinition::_starsMultypler),
                     core::Field("_medalsRequired", &LevelDefinition::_medalsRequired),
                     core::Field("_startPosition", &LevelDefinition::_startPosition));
};

} // namespace Tarvok::Battle::Authoring
