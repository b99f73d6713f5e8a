#include "framework/game/GamePrefs.h"

#include "core/Log.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/device/VibrationManager.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"

namespace Tarvok::Game {

using Nimbra::DataProcess::DictionaryExtension;

void Config::Load(const core::Json& data) {
    vibration = DictionaryExtension::GetInt(data, "vibration", 1) != 0;
    Nimbra::Common::VibrationManager::SetEnabled(vibration);
    ChangeAudio(DictionaryExtension::GetInt(data, "sndValume", 100));
    ChangeMusic(DictionaryExtension::GetInt(data, "musicValume", 100));
    ChangeControllType(static_cast<ControllType>(DictionaryExtension::GetInt(data, "controll", 0)));
}

void Config::Save(Nimbra::DataProcess::JSON_Writer& w, const std::string& name) const {
    w.BeginMap(name);
    w.WriteInt("vibration", vibration ? 1 : 0);
    w.WriteInt("sndValume", audioValume);
    w.WriteInt("musicValume", musicValume);
    w.WriteInt("controll", static_cast<int>(ControlType));
    w.EndMap();
}

void Config::InitNew() {
    vibration = false;
    Nimbra::Common::VibrationManager::SetEnabled(false);
    ChangeMusic(100);
    ChangeAudio(100);
    ControlType = ControllType::Swipes;
}

void Config::ChangeAudio(int valume) {
    audioValume = valume;
    Nimbra::Common::SoundManager::masterVolume(static_cast<float>(valume) * 0.01f);
}

void Config::ChangeMusic(int valume) {
    musicValume = valume;
    Nimbra::Common::MusicManager::globalVolume(static_cast<float>(valume) * 0.01f);
}

void Config::ChangeControllType(ControllType controllType) {
    if (ControlType != controllType) ControlType = controllType;
}

void Config::ChangeVibration(bool enabled) {
    vibration = enabled;
    Nimbra::Common::VibrationManager::SetEnabled(enabled);
}

void Legal::Load(const core::Json& data) {
    agreementAccepted = DictionaryExtension::GetInt(data, "accepted", 0) != 0;
    agreementVersion = DictionaryExtension::GetInt(data, "version", 0);
}

void Legal::Save(Nimbra::DataProcess::JSON_Writer& w, const std::string& name) const {
    w.BeginMap(name);
    w.WriteInt("accepted", agreementAccepted ? 1 : 0);
    w.WriteInt("version", agreementVersion);
    w.EndMap();
}

GamePrefs::GamePrefs()
    : serializer_(saveBuffer_) {
    saveBuffer_.reserve(10240);
}

std::unique_ptr<GamePrefs> GamePrefs::TryLoadOrCreate() {
    using Nimbra::DataProcess::ProgressReader;
    using Nimbra::DataProcess::ReadState;
    auto read = ProgressReader::Read("prefs");
    auto prefs = std::make_unique<GamePrefs>();
    if (read.state == ReadState::Success) {
        if (prefs->TryLoad(std::string(read.rawData.begin(), read.rawData.end()))) return prefs;
        using Nimbra::Statistic::CustomEventParam;
        using Nimbra::Statistic::MetricsController;
        MetricsController::LogError(
            "PlayerState", "GamePrefs error: cannot load or Create this instance: Tarvok.Game.GamePrefs",
            "TryLoadOrCreate");
        MetricsController::LogCustomEvent("issue", CustomEventParam("GamePrefs", "TryLoadOrCreate"));
    }
    prefs->config.InitNew();
    return prefs;
}

bool GamePrefs::TryLoad(const std::string& rawData) {
    core::Json document = Nimbra::DataProcess::Json::Parse(rawData);
    if (!document.IsObject()) return false;
    config.Load(DictionaryExtension::GetJSON(document, "Config", 0));
    legal.Load(DictionaryExtension::GetJSON(document, "legal", 0));
    return true;
}

const std::string& GamePrefs::Document() {
    serializer_.BeginDocument();
    config.Save(serializer_, "Config");
    legal.Save(serializer_, "legal");
    serializer_.EndDocument();
    return saveBuffer_;
}

void GamePrefs::Save() { Nimbra::DataProcess::ProgressWriter::Write(std::string_view(Document()), "prefs"); }

} // namespace Tarvok::Game
