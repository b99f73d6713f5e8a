/*
 * Declares the section that owns both the storage and the fitting, forwards loading, saving and
 * updates to them, and listens to the storage as its resource journal.
 */
#pragma once
// The "inventory" section: the storage of owned items and the jet's fitting.
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/ProgressComponent.h"

namespace Tarvok::Progress {

class Inventory : public ProgressComponent, public IResourceJournal {
public:
    // These keys are used for writing and reading alike, so changing one makes Parse reject
    // existing saves.
    static constexpr const char* STORAGE_KEY = "storage";
    static constexpr const char* FITTING_KEY = "fitting";

    explicit Inventory(GameProgress& progress);

    // The accessor has the same name as its type and hides it inside the class, hence the
    // qualified type names here and on the fields.
    Tarvok::Progress::Storage& Storage() { return storage_; }
    const Tarvok::Progress::Storage& Storage() const { return storage_; }
    Tarvok::Progress::Fitting& Fitting() { return fitting_; }

    void PlayerCreated() override;
    void InitNew() override;
    void Parse(const core::Json& map) override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    void Update() override;
    std::string ClassName() const override { return "Tarvok::Progress::Inventory"; }

    // Resource gains and spendings go to the statistics section's analytics.
    void ResourceAdded(const ItemResourse& resource, int delta, std::string_view source) override;
    void ResourceSpent(const ItemResourse& resource, int delta, std::string_view target) override;

private:
    // Must stay declared before fitting_, which receives a reference to it on construction;
    // members are built in this order and destroyed in reverse.
    Tarvok::Progress::Storage storage_;
    Tarvok::Progress::Fitting fitting_;
};

} // namespace Tarvok::Progress
