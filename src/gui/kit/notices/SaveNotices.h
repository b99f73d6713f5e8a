#pragma once
// Tells the player what becomes of their files. While saves keep failing, a plain
// band near the top of every screen says that progress is not being saved and why,
// and it goes once a save goes through. When the game's progress or the settings
// could not be read, the first screen opens a pop-up that says which and where the
// unreadable files are kept.
// Both read what the writers and readers report to the save health record.
#include "framework/IUpdatableObject.h"
#include "framework/save/ProgressFiles.h"
#include "framework/save/SaveHealth.h"
#include "gui/kit/windows/MessageWindow.h"
#include "ui/drawables/TexturedRect.h"

#include <filesystem>
#include <vector>

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::GUI::Components {

// The band shown while saves fail.
class SaveFailingBand : public Nimbra::UI::QuadApi<SaveFailingBand> {
public:
    static constexpr int kDepth = 900;

    explicit SaveFailingBand(Nimbra::DataProcess::WriteFault fault);
    ~SaveFailingBand() override;
    Nimbra::DataProcess::WriteFault Fault() const { return fault_; }
    Nimbra::UI::Label& label() const { return *label_; }
    // The string key of the band's text for a fault.
    static const char* TextKey(Nimbra::DataProcess::WriteFault fault);

protected:
    void SetUp() override;

private:
    Nimbra::DataProcess::WriteFault fault_;
    core::Ref<Nimbra::UI::Label> label_;
};

// The pop-up that tells the player which of their files could not be read (the
// game's progress, the settings or both) and where the unreadable files are kept.
class SaveUnreadableWindow : public MessageWindow {
public:
    static constexpr int kWidth = 1150;
    static constexpr int kHeight = 860;

    SaveUnreadableWindow(const std::vector<Nimbra::DataProcess::SavedFile>& files,
                         std::filesystem::path folder);
    // The string key of the text that names the files.
    static const char* TextKey(const std::vector<Nimbra::DataProcess::SavedFile>& files);
    ~SaveUnreadableWindow() override;
    Nimbra::UI::Label& text() const { return textLabel(); }
    Nimbra::UI::Label& where() const { return *where_; }

protected:
    void SetUp() override;

private:
    std::filesystem::path folder_;
    core::Ref<Nimbra::UI::Label> where_;
};

class SaveNotices : public Nimbra::IUpdatableObject {
public:
    // Starts watching the record, once for the run.
    static void Start();
    void BeforeUpdate(float) override {}
    void AfterUpdate(float) override;

private:
    core::Weak<SaveFailingBand> band_;
};

} // namespace Tarvok::GUI::Components
