/*
 * Builds the configured gameplay tests and draws, reads or writes the id that decides the player's
 * group.
 */
#include "domain/progress/metadata/Testing.h"

#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"

#include <random>

namespace Tarvok::Progress {

// Tests are built before InitNew or Parse sets the id, so they must ask for the group when they
// act, not when constructed.
Testing::Testing(GameProgress& progress, const TestsCollection* tests) {
    if (!tests) return;
    for (const core::Ref<GameplayTestPrefab>& prefab : tests->Tests())
        gameplayTests_.push_back(prefab->Build(progress));
}

void Testing::InitNew() {
    // Seeded afresh: the draw must not follow the battle's seeded sequence.
    std::random_device device;
    std::mt19937 generator(device());
    id = std::uniform_int_distribution<int>(1, MaxBound)(generator);
}

void Testing::Parse(const core::Json& root) {
    id = root.Get(JSON_ID_NAME).AsInt(0);
    // A missing id reads as 0 and is drawn anew, as is one above the bound, such as 11.
    if (id < 1 || id > MaxBound) InitNew();
}

void Testing::Save(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.WriteInt(JSON_ID_NAME, id);
    writer.EndMap();
}

} // namespace Tarvok::Progress
