#pragma once
// The player's settings: vibration, sound and music volumes, the battle control type
// and the agreement record, kept as a JSON document in the "prefs" save file. Loading
// applies them at once to vibration, sounds and music; values outside the ranges the
// game offers are brought into them.
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/ProgressFiles.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Tarvok::Game {

enum class ControllType { Swipes = 0, Direct = 1 };

class Config {
public:
    void Load(const core::Json& data);
    void Save(Nimbra::DataProcess::JSON_Writer& serializer, const std::string& name) const;
    void InitNew();
    void ChangeAudio(int valume);
    void ChangeMusic(int valume);
    void ChangeControllType(ControllType controllType);
    void ChangeVibration(bool enabled);
    void Apply() {}

    bool vibration = false;
    int audioValume = 0;
    int musicValume = 0;
    ControllType ControlType = ControllType::Swipes;
};

class Legal {
public:
    void Load(const core::Json& data);
    void Save(Nimbra::DataProcess::JSON_Writer& serializer, const std::string& name) const;
    bool CheckAgreement(int version) const { return agreementAccepted && agreementVersion >= version; }
    void AcceptAgreement(int version) {
        agreementAccepted = true;
        agreementVersion = version;
    }

    bool agreementAccepted = false;
    int agreementVersion = 0;
};

class GamePrefs {
public:
    GamePrefs();
    // From the "prefs" file, or its backup when the file is damaged, or new.
    static std::unique_ptr<GamePrefs> TryLoadOrCreate();
    bool TryLoad(const std::string& rawData);
    // Whether a body reads whole: both sections there, every value of its type and
    // in the range the game offers. A JSON object holding nothing of them is read as
    // empty sections when nothing better is there.
    static Nimbra::DataProcess::BodyVerdict Verdict(std::span<const uint8_t> body);
    // Throws std::runtime_error when the disk refuses; the old file stays, and the
    // settings count as unsaved until a save goes through.
    void Save();
    bool Unsaved() const { return unsaved_; }
    // The file was read or written and is gone now: the next save writes it again.
    bool Gone() const;
    void InitNew() { config.InitNew(); }
    // The document as Save writes it.
    const std::string& Document();
    // No file read whole and the settings hold what could be read of a damaged one.
    bool WasRebuilt() const { return rebuilt_; }

    Config config;
    Legal legal;

private:
    void Load(core::Json& document);

    std::string saveBuffer_;
    bool rebuilt_ = false;
    bool unsaved_ = false;
    bool existed_ = false;
    Nimbra::DataProcess::JSON_Writer serializer_;
};

} // namespace Tarvok::Game
