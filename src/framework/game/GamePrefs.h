#pragma once
// The player's settings: vibration, sound and music volumes, the battle control type
// and the agreement record, kept as a JSON document in the "prefs" save file. Loading
// applies them at once to vibration, sounds and music; values outside the ranges the
// game offers are brought into them.
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"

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
    // Empty when a body is a settings document (a JSON object with at least one of
    // its sections), else what is wrong with it; the document goes to *out.
    static std::string DocumentProblem(std::span<const uint8_t> body, core::Json* out);
    // Throws std::runtime_error when the disk refuses; the old file stays.
    void Save();
    void InitNew() { config.InitNew(); }
    // The document as Save writes it.
    const std::string& Document();

    Config config;
    Legal legal;

private:
    void Load(core::Json& document);

    std::string saveBuffer_;
    Nimbra::DataProcess::JSON_Writer serializer_;
};

} // namespace Tarvok::Game
