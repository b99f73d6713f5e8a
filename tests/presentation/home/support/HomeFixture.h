#pragma once
// The kit's frame loop with a fresh profile over the shipped configuration and the
// home environment pushed on it, its map scope instantiated from the baked template.
#include "presentation/kit/support/KitFixture.h"

#include "domain/progress/root/GameProgress.h"
#include "presentation/home/shell/BaseEnvironment.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace Tarvok::Emvironments {
class BaseEnvironment;
namespace Base {
class HomeScreen;
class MapSection;
} // namespace Base
} // namespace Tarvok::Emvironments

namespace home_test {

class HomeFixture : public kit_test::KitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pushes a new home environment and runs the frame that activates it.
    void OpenHome();
    Tarvok::Emvironments::BaseEnvironment& Home() const;
    Tarvok::Emvironments::Base::HomeScreen& Screen() const;
    Tarvok::Emvironments::Base::MapSection& Map() const;
    Tarvok::Progress::GameProgress& Profile() const { return *profile; }

    testing_support::TempFolder temp{"home"};
    std::filesystem::path folder = temp.Path();
    core::Ref<Tarvok::Progress::GameProgress> profile;
    core::Ref<Tarvok::Emvironments::BaseEnvironment> home;
};

} // namespace home_test
