#pragma once
// The kit's frame loop with a profile of the shipped configuration published as the
// game's state, its screens presented by the game's windows, and a save folder of
// its own. Live objects are counted at the start so a test can see they come back.
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/support/KitFixture.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace windows_test {

class WindowsFixture : public kit_test::KitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Tarvok::Progress::GameProgress& Profile() const { return *profile; }
    // The element of that name anywhere under the GUI root, or null.
    Nimbra::UI::Element* Find(const std::string& name) const;
    // Taps the centre of the element.
    void TapOn(const Nimbra::UI::Element& element);
    // The device back key, handled in the next frame.
    void BackKey();

    testing_support::TempFolder temp{"windows"};
    std::filesystem::path folder = temp.Path();
    core::Ref<Tarvok::Progress::GameProgress> profile;
};

} // namespace windows_test
