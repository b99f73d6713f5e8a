#pragma once
// The saved player model: twelve sections in a fixed order that is also the order of
// the document, the profile's event bus and the dirty flag. A change only marks the
// profile dirty; the next tick of the one-second clock writes the whole document,
// and so do closing the game and losing focus. After a local write the same plain
// document may go to the cloud slot, at most once every 300 s.
#include "core/Ref.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "domain/progress/root/ProgressComponent.h"
#include "domain/progress/root/ProgressEvent.h"
#include "framework/statistic/CustomEventParam.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nimbra {
class ApplicationFocusChanged;
}
namespace Nimbra::CloudSave {
class ISaveGamesClient;
}
namespace Nimbra::Notifications {
class NotificationRequest;
}

namespace Tarvok::Progress {

class GameProgress;
class IProgressPresenter;
struct RewardLookup;
// The sections, and the configurations a profile is built from: a unit includes the
// header of each one it uses.
class AchievementCollectionConfig;
class AdsOffersCollectionPrefab;
class ChestsCollection;
class ChestsCollectionPrefab;
class Consumables;
class Features;
class Hangar;
class InappCollectionData;
class Inventory;
class ItemRegistry;
class Journay;
class JourneyStructure;
class OffersCollection;
class Pilot;
class PilotPathConfig;
class PlayerMetadataComponent;
class Premium;
class ShipCollectionPrefab;
class SocialNetworks;
class Statistic;
class StoreState;
class TestsCollection;

// A section whose writer threw: the document is not written without it.
class SaveSectionError : public std::runtime_error {
public:
    SaveSectionError(const std::string& section, const std::string& className, const std::string& failure);
    const std::string& Section() const { return section_; }
    const std::string& ClassName() const { return className_; }
    const std::string& Failure() const { return failure_; }

private:
    std::string section_, className_, failure_;
};

// What a profile is built from. The registry is shared by the profiles of a run.
struct ProgressSetup {
    // Made and let go where the configurations' classes are whole.
    ProgressSetup();
    ProgressSetup(const ProgressSetup& other);
    ProgressSetup(ProgressSetup&& other) noexcept;
    ProgressSetup& operator=(const ProgressSetup& other);
    ProgressSetup& operator=(ProgressSetup&& other) noexcept;
    ~ProgressSetup();

    core::Ref<ItemRegistry> items;
    core::Ref<ShipCollectionPrefab> ships;
    core::Ref<JourneyStructure> journey;
    core::Ref<ChestsCollectionPrefab> crates;
    core::Ref<PilotPathConfig> pilotPath;
    core::Ref<AchievementCollectionConfig> achievements;
    core::Ref<OffersCollection> offers;
    core::Ref<InappCollectionData> inaps;
    core::Ref<AdsOffersCollectionPrefab> adsOffers;
    core::Ref<TestsCollection> tests;
    // The platform's games service, for signing in; may stay empty.
    core::Ref<Nimbra::CloudSave::ISaveGamesClient> gamesClient;
    // The screens above the profile; empty runs headless.
    std::shared_ptr<IProgressPresenter> presenter;
    std::string saveName = "progress";
    // The saved-games service, when the player is signed in; both may stay empty. The
    // copy goes to the profile's slot and carries the play time in game seconds.
    std::function<bool()> cloudReady;
    std::function<void(std::span<const uint8_t> document, std::string_view slot, int32_t playedSeconds)>
        cloudWrite;
    // Starts the tutorials once the player is ready; they live above the profile.
    std::function<void(GameProgress&)> tutorialStart;
    // Holds interstitial adverts back until a Unix second.
    std::function<void(int32_t until)> suppressInterstitials;
};

// Every configuration asset a profile needs, read from one source; throws ConfigError.
ProgressSetup LoadProgressSetup(const ConfigSource& source);

class GameProgress : public core::Object, public IPlayerProgress {
public:
    static constexpr int kCloudSaveIntervalSeconds = 300;
    static constexpr const char* CLOUD_SAVE_FILE = "progress00.sav";

    // Reads the save, builds the profile, hands it to onCreated before the sections
    // exist (so their constructors can already reach it), then loads or starts new.
    static core::Ref<GameProgress>
    TryLoadOrCreate(ProgressSetup setup, const std::function<void(core::Ref<GameProgress>)>& onCreated);
    ~GameProgress() override;

    void MarkAsDirty() override { needSave_ = true; }
    // Noted while a save is read; the file then did not read whole.
    void ReadDamaged(const std::string& problem) override { readDamage_.push_back(problem); }
    bool IsDirty() const { return needSave_; }
    void ClearDurty() { needSave_ = false; }
    // Writes at once when dirty, without a cloud copy.
    void SaveImmedeate();
    // The document as it would be written now. Throws SaveSectionError when a section
    // cannot write itself, since a document without it would reset that section.
    std::string GetSaveBlob();

    ProgressBus& EventBus() { return *eventBus_; }
    const ItemRegistry& Items() const;
    const ShipCollectionPrefab& Ships() const;
    const JourneyStructure& JourneyData() const;
    const ChestsCollectionPrefab& CratesData() const;
    IProgressPresenter& Presenter() const;
    // What reward JSON refers to.
    RewardLookup Lookup() const;
    const std::vector<core::Ref<ProgressComponent>>& Components() const { return components_; }
    ProgressComponent* Component(std::string_view name) const;

    Tarvok::Progress::Consumables& Consumables() const;
    Tarvok::Progress::Inventory& Inventory() const;
    Tarvok::Progress::Features& Features() const;
    Tarvok::Progress::Hangar& Hangar() const;
    Journay& Journey() const;
    Tarvok::Progress::Premium& Premium() const;
    ChestsCollection& Crates() const;
    Tarvok::Progress::Pilot& Pilot() const;
    StoreState& Store() const;
    Statistic& Stat() const;
    SocialNetworks& Social() const;
    PlayerMetadataComponent& Metadata() const;
    // The common analytics group of every event, as it stands now.
    std::vector<Nimbra::Statistic::CustomEventParam> CommonEventParams() const;
    const ProgressSetup& Setup() const { return setup_; }

    // One tick of the one-second clock: save when dirty, then tick every section.
    void Update();
    void PushNotificationsRequest(class NotificationRequest& request);
    // Fills the notification manager's request when the game loses focus.
    void OnNotificationRequest(Nimbra::Notifications::NotificationRequest& request);
    // Whether the last load came from the save (false: started new).
    bool WasLoaded() const { return loaded_; }
    // The save did not read whole and what could be read of it was loaded.
    bool WasRebuilt() const { return rebuilt_; }

    // Builds nothing; TryLoadOrCreate is the way a profile comes into being.
    explicit GameProgress(ProgressSetup setup);

private:
    void Init();
    // Reads every section of the document. What did not read whole is returned, and
    // the sections that hold nothing read are in `failed`, not yet started new.
    std::vector<std::string> ParseAll(const core::Json& document, std::vector<ProgressComponent*>& failed);
    // Reads a document that did not read whole, each damaged value taking its default.
    void ParseRescued(std::span<const uint8_t> body, std::vector<ProgressComponent*>& failed);
    // The load's last step: the sections that did not read start new, then every
    // section hears that the player is ready.
    void FinishLoad(const std::vector<ProgressComponent*>& failed);
    void InitNewAll();
    // Empty when the section read whole; startNew tells that it holds nothing read (it
    // was missing, or its reading threw), as against data it had to leave out.
    std::string ParseSection(ProgressComponent& section, const core::Json& document, bool& startNew);
    void CheckSave();
    void OnFocusChanged(Nimbra::ApplicationFocusChanged& change);
    void SaveOnLeave();
    bool SaveAction(std::vector<uint8_t>& bytes);
    void TryCloudSave(std::span<const uint8_t> bytes);
    template <class T>
    core::Ref<T> AddSection(core::Ref<T> section);

    ProgressSetup setup_;
    std::unique_ptr<ProgressBus> eventBus_;
    std::vector<core::Ref<ProgressComponent>> components_;
    core::Ref<Tarvok::Progress::Consumables> consumables_;
    core::Ref<Tarvok::Progress::Inventory> inventory_;
    core::Ref<Tarvok::Progress::Features> features_;
    core::Ref<Tarvok::Progress::Hangar> hangar_;
    core::Ref<Journay> journey_;
    core::Ref<Tarvok::Progress::Premium> premium_;
    core::Ref<ChestsCollection> crates_;
    core::Ref<Tarvok::Progress::Pilot> pilot_;
    core::Ref<StoreState> store_;
    core::Ref<Statistic> statistic_;
    core::Ref<SocialNetworks> social_;
    core::Ref<PlayerMetadataComponent> metadata_;
    int32_t nextCloudSave_ = 0;
    bool needSave_ = false;
    // The last save stopped at a section that could not write itself.
    bool saveBlocked_ = false;
    // The last write failed.
    bool writeFailing_ = false;
    // A save file was read or written, so one belongs in the data folder.
    bool fileExpected_ = false;
    bool loaded_ = false;
    bool rebuilt_ = false;
    bool parsed_ = false;
    bool bound_ = false;
    std::vector<std::string> readDamage_;
};

} // namespace Tarvok::Progress
