/*
 * Turns a tab index into a newly made tab bound to the given section, with one concrete class for
 * each index from 0 to 2. The result comes back as the common base type, so the caller works with
 * it through StorageSubsection.
 */
#include "presentation/home/storage/StorageTabs.h"

#include "presentation/home/storage/ReactorSection.h"
#include "presentation/home/storage/ResourcesSection.h"
#include "presentation/home/storage/StorageSubsection.h"
#include "presentation/home/storage/crates/CratesSection.h"
#include "presentation/kit/labels/TitleLine.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {

// A tab with its title alone, for a tab whose own content is built elsewhere.
class TitledTab : public Nimbra::UI::Chain<TitledTab, StorageSubsection> {
public:
    TitledTab(StorageSection& section, std::string elementName, std::string titleKey, std::string name)
        : Chain(section)
        , elementName_(std::move(elementName))
        , titleKey_(std::move(titleKey))
        , name_(std::move(name)) {}

    std::string SubsectionName() const override { return name_; }

protected:
    void SetUp() override {
        Chain::SetUp();
        SetName(elementName_);
        titleLine().SetText(titleKey_);
    }

private:
    std::string elementName_, titleKey_, name_;
};

} // namespace

core::Ref<StorageSubsection> CreateStorageTab(int index, StorageSection& section) {
    switch (index) {
    case 0:
        return UI::New<CratesSection>(section);
    case 1:
        return UI::New<ResourcesSection>(section);
    case 2:
        return UI::New<ReactorSection>(section);
    default:
        // An index outside 0 to 2, such as -1 or 3, yields an empty reference, so the result has
        // to be checked before it is dereferenced.
        return {};
    }
}

} // namespace Tarvok::Emvironments::Base
