/*
 * Control runs through Build, then Start, with AddEntity for entities that join later.
 * Registration fills two containers together: _entities holds the references in order, a parent
 * ahead of its children, while _entitiesTable maps instance ids to plain pointers to the same
 * objects. The derived level supplies the steps through virtual hooks. EntityRegistred is called
 * for parsed and added entities alike, and AddEntity then calls EntityAdded as well.
 */
#pragma once
// The level model that the simulation and the view both derive from: it builds its
// entities from the level file, registers them with their children, starts them and
// looks them up by instance id. Building is a second phase (Build) after
// construction, so that the derived level's overrides are in place.
#include "core/Object.h"
#include "core/Ref.h"
#include "domain/model/Difficulty.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/LoadError.h"
#include "domain/simulation/core/StartLevelData.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tarvok::Battle::Core {

class LevelModel : public core::Object {
public:
    static constexpr float BATTLE_PLANE_HEIGHT = 100.0f;

    int32_t GetNextEntitiID() { return _nextEntityID++; }
    void SetNextEntityID(int32_t nextID) { _nextEntityID = nextID; }

    int32_t Difficulty = 1;
    Model::Difficulty DifficultyTier = Model::Difficulty::Normal;

protected:
    int32_t _nextEntityID = 0;
};

template <class TEntity>
class Level : public LevelModel {
public:
    const std::string& LevelID() const { return _levelID; }

    TEntity* GetEntity(int32_t iid) const {
        auto it = _entitiesTable.find(iid);
        return it == _entitiesTable.end() ? nullptr : it->second;
    }
    bool TryGetEntity(int32_t iid, TEntity*& entity) const {
        entity = GetEntity(iid);
        return entity != nullptr;
    }
    bool IsItBoss(int32_t uniqID) const {
        return std::find(_bossList.begin(), _bossList.end(), uniqID) != _bossList.end();
    }
    const std::vector<core::Ref<TEntity>>& Entities() const { return _entities; }
    bool Started() const { return _started; }

    // Registers an entity made after the level was built, with its subtree.
    void AddEntity(const core::Ref<TEntity>& entity) {
        RegisterEntity(entity);
        // Before Start the entity only waits in the list, since Start's own loop will reach it;
        // starting it here as well would run its start action twice.
        if (_started) entity->Start();
        EntityAdded(*entity);
        for (const auto& child : entity->Children())
            AddEntity(child);
    }

    void Start() {
        _started = true;
        // Entities added while starting are started by AddEntity itself.
        const size_t count = _entities.size();
        // Indexing survives a start action that adds entities and makes the vector reallocate.
        // With 10 entities the loop ends at index 9 even if an eleventh joins.
        for (size_t i = 0; i < count; ++i)
            _entities[i]->Start();
        CustomStartAction();
    }

protected:
    // Runs the construction steps; the derived level calls it once it is complete.
    void Build(const StartLevelData& startData) {
        Difficulty = 1;
        // The containers are prepared before parsing fills them. Difficulty is still 1 at this
        // point, as the level's own value is read in Parse.
        CreateComponents(startData);
        Parse(startData);
    }

    virtual void CreateComponents(const StartLevelData&) { InitEntities(); }
    virtual void ParseComponentsData() {}
    // Children must hang on the returned entity and stay unregistered, because the caller walks
    // Children() and a second registration of an id throws.
    virtual core::Ref<TEntity> ParseEntity(const Json& entityJSON) = 0;
    virtual void EntityAdded(TEntity& entity) = 0;
    virtual void EntityRegistred(TEntity& entity) = 0;
    virtual void CustomStartAction() = 0;

    void InitEntities() {
        _activeEntities.clear();
        _activeEntities.reserve(30);
        _entities.clear();
        _entities.reserve(100);
        _entitiesTable.clear();
        _entitiesTable.reserve(100);
        _bossList.clear();
    }

    void RegisterEntity(const core::Ref<TEntity>& entity) {
        // The table refuses a taken id before the list or the hook sees the entity, so a duplicate
        // leaves both containers unchanged.
        if (!_entitiesTable.emplace(entity->InstanceID, entity.Get()).second) {
            throw LoadError(fmt::format("duplicate instance id {}", entity->InstanceID));
        }
        _entities.push_back(entity);
        EntityRegistred(*entity);
    }

    std::vector<core::Ref<TEntity>> _entities;
    std::unordered_map<int32_t, TEntity*> _entitiesTable;
    std::vector<TEntity*> _activeEntities;
    std::vector<int32_t> _bossList;
    bool _started = false;
    std::string _levelID;

private:
    void Parse(const StartLevelData& startData) {
        _levelID = startData.LevelID;
        // Set before the entities are parsed, so that ParseEntity can already read the difficulty
        // from the level.
        Difficulty = startData.GetDifficulty();
        DifficultyTier = startData.DifficultyTier;
        ParseComponentsData();
        ParseEntities(startData.Config);
    }

    void ParseEntities(const Json& root) {
        Json list = RequiredArray(root, "entities");
        int32_t maxIID = 0;
        for (size_t i = 0; i < list.Size(); ++i) {
            const Json& element = list.At(i);
            try {
                if (!element.IsObject()) throw LoadError("not an object");
                core::Ref<TEntity> entity = ParseEntity(element);
                RegisterEntityRecurent(entity, maxIID);
            } catch (const std::exception& e) {
                // The index and the object name are added so that a bad element can be found in a
                // long list.
                throw LoadError(
                    fmt::format("entities[{}] ('{}'): {}", i, ReadString(element, "object"), e.what()));
            }
        }
        // Children count towards the maximum too. Ids 3, 7 and 5 give 8 as the next one; an empty
        // list gives 1.
        _nextEntityID = maxIID + 1;
        // This waits until the whole list is registered, so an entity's modifications can look up
        // any other entity of the file by id.
        for (size_t i = 0; i < _entities.size(); ++i)
            _entities[i]->ApplyModiffications();
    }

    void RegisterEntityRecurent(const core::Ref<TEntity>& entity, int32_t& maxIID) {
        RegisterEntity(entity);
        maxIID = std::max(maxIID, entity->InstanceID);
        for (const auto& child : entity->Children())
            RegisterEntityRecurent(child, maxIID);
    }
};

} // namespace Tarvok::Battle::Core
