#pragma once
// Tells the player what becomes of their files. While saves keep failing, or another
// copy of the game holds the data folder, a plain band at the top of every screen says
// that progress is not being saved and why, and it goes once a save goes through; it
// lets taps through to what lies under it. When the game's progress or the settings
// could not be read, the first screen opens a pop-up that says which and where the
// unreadable files are kept.
// Both read what the writers and readers report to the save health record.
#include "framework/IUpdatableObject.h"
#include "framework/save/ProgressFiles.h"
#include "framework/save/SaveHealth.h"
#include "presentation/kit/windows/MessageWindow.h"
#include "ui/drawables/TexturedRect.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::GUI::Components {

// The band shown while saves fail.
class SaveFailingBand : public Nimbra::UI::QuadApi<SaveFailingBand> {
public:
    static constexpr int kDepth = 900;

    // Where the band lies: the home's strip above its top bar, which holds no control,
    // or, in a battle, under the stars, clear of the score and the level's bar.
    static constexpr float kHomeTop = 2.0f;
    static constexpr float kBattleTop = 440.0f;

    SaveFailingBand(Nimbra::DataProcess::WriteFault fault, float top);
    ~SaveFailingBand() override;
    Nimbra::DataProcess::WriteFault Fault() const { return fault_; }
    float TopPoints() const { return top_; }
    Nimbra::UI::Label& label() const { return *label_; }
    // The string key of the band's text for a fault.
    static const char* TextKey(Nimbra::DataProcess::WriteFault fault);

protected:
    void SetUp() override;

private:
    Nimbra::DataProcess::WriteFault fault_;
    float top_;
    core::Ref<Nimbra::UI::Label> label_;
};

// The pop-up that tells the player which of their files could not be read (the
// game's progress, the settings or both), whether the game goes on from an older
// copy, the version of a newer game's file, and where the unreadable files are kept.
class SaveUnreadableWindow : public MessageWindow {
public:
    static constexpr int kWidth = 1150;
    static constexpr int kHeight = 1100;
    static constexpr int kShortHeight = 860;
    // The longest line of the folder's name, in characters.
    static constexpr size_t kFolderLineChars = 34;

    SaveUnreadableWindow(std::vector<Nimbra::DataProcess::UnreadableNews> news, std::filesystem::path folder);
    // The string key of what the player is told of one file, or of both at once.
    static const char* TextKey(const Nimbra::DataProcess::UnreadableNews& news);
    static const char* TextKey(const std::vector<Nimbra::DataProcess::UnreadableNews>& news);
    // The whole text in the player's language: each file's lines, then the folder.
    static std::string Text(const std::vector<Nimbra::DataProcess::UnreadableNews>& news,
                            const std::filesystem::path& folder);
    // A folder's name in lines of at most `width` characters, broken after a '/'
    // where it can be, so a long name is never cut.
    static std::string FolderLines(const std::string& folder, size_t width);
    ~SaveUnreadableWindow() override;
    Nimbra::UI::Label& text() const { return textLabel(); }
    // The frame's height for what it tells.
    static int HeightFor(const std::vector<Nimbra::DataProcess::UnreadableNews>& news);

protected:
    void SetUp() override;

private:
    std::vector<Nimbra::DataProcess::UnreadableNews> news_;
    std::filesystem::path folder_;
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
