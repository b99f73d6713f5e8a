#pragma once
// The player's testing id, drawn once from 1 to 10 for a new player and kept: ids 1
// to 5 are group A, 6 to 10 group B. It builds the configured gameplay tests.
#include "core/Ref.h"
#include "domain/progress/metadata/TestsCollection.h"

#include <vector>

namespace Nimbra::DataProcess {
class JSON_Writer;
}

namespace Tarvok::Progress {

class Testing {
public:
    static constexpr int MaxBound = 10;
    static constexpr const char* JSON_ID_NAME = "tID";

    Testing(GameProgress& progress, const TestsCollection* tests);

    int id = 0;
    TestingGroup Group() const { return id <= MaxBound / 2 ? TestingGroup::GroupA : TestingGroup::GroupB; }

    void InitNew();
    void Parse(const core::Json& root);
    void Save(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;

    // The first running test of a kind, or none; and all of them.
    template <class T>
    T* Get() const {
        for (const core::Ref<GameplayTest>& test : gameplayTests_)
            if (auto* found = dynamic_cast<T*>(test.Get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const core::Ref<GameplayTest>& test : gameplayTests_)
            if (auto* found = dynamic_cast<T*>(test.Get())) all.push_back(found);
        return all;
    }

private:
    std::vector<core::Ref<GameplayTest>> gameplayTests_;
};

} // namespace Tarvok::Progress
