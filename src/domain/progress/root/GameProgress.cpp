#include "domain/progress/root/GameProgress.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/hangar/ShipCollectionPrefab.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/metadata/PlayerMetadataComponent.h"
#include "domain/progress/metadata/TestsCollection.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/premium/Premium.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "domain/progress/root/NotificationRequest.h"
#include "domain/progress/root/ProgressNotification.h"
#include "domain/progress/social/SocialNetworks.h"
#include "domain/progress/statistics/Statistic.h"
#include "domain/progress/store/StoreState.h"
#include "engine/device/DataFolder.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "framework/save/ProgressFiles.h"
#include "framework/save/SaveHealth.h"
#include "framework/save/SavedFields.h"
#include "framework/statistic/MetricsController.h"
#include "services/cloud/ISaveGamesClient.h"
#include "services/notifications/NotificationManager.h"

namespace Tarvok::Progress {
namespace {
using Nimbra::FApplication;
using Nimbra::DataProcess::JSON_Writer;
using Nimbra::DataProcess::ProgressWriter;
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

using Nimbra::DataProcess::ProgressReader;

// The member text of one section: its named map without the braces around it.
std::string SectionMember(ProgressComponent& section) {
    std::string buffer;
    JSON_Writer writer(buffer);
    writer.BeginDocument();
    section.Save(writer);
    writer.EndDocument();
    return buffer.substr(1, buffer.size() - 2);
}

// The sections every profile has held since the first one was written: a file
// without one of them is damaged. The others came later, and a file written before
// them simply has none; a name that lost a letter is damage either way.
constexpr std::string_view kAlwaysWritten[] = {"journay", "hangar", "inventory", "consumables", "features"};

// A body is a profile when it is a JSON object holding at least one section as an
// object: anything else (cut short, scrambled, another shape) is a damaged file and
// the backup is read instead. Empty when it is; the document goes to *out.
std::string DocumentProblem(std::span<const uint8_t> body,
                            const std::vector<core::Ref<ProgressComponent>>& sections, core::Json* out) {
    core::JsonError error;
    core::Json document =
        core::ParseJson(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), &error);
    if (error.Failed()) return "the profile is not JSON: " + error.Text();
    if (!document.IsObject())
        return std::string("the profile is a JSON ") + document.KindName() + ", not an object";
    for (const core::Ref<ProgressComponent>& section : sections) {
        const core::Json* member = document.Find(section->Name());
        if (member && member->IsObject()) {
            if (out) *out = std::move(document);
            return {};
        }
    }
    return "the profile holds no section";
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems)
        text += (text.empty() ? "" : "; ") + problem;
    return text;
}
} // namespace

SaveSectionError::SaveSectionError(const std::string& section, const std::string& className,
                                   const std::string& failure)
    : std::runtime_error("section '" + section + "' could not be saved: " + failure)
    , section_(section)
    , className_(className)
    , failure_(failure) {}

ProgressSetup LoadProgressSetup(const ConfigSource& source) {
    ProgressSetup setup;
    setup.items = ItemRegistry::Load(source);
    setup.ships = ShipCollectionPrefab::Load(source);
    setup.journey = JourneyStructure::Load(source);
    setup.crates = ChestsCollectionPrefab::Load(source, *setup.items, *setup.ships);
    const RewardPrefabContext context{*setup.items, setup.ships.Get(), setup.crates.Get()};
    setup.pilotPath = PilotPathConfig::Load(source, context);
    setup.achievements = AchievementCollectionConfig::Load(source, context);
    setup.offers = OffersCollection::Load(source, context);
    setup.inaps = InappCollectionData::Load(source);
    setup.adsOffers = AdsOffersCollectionPrefab::Load(source, context);
    setup.tests = TestsCollection::Load(source);
    return setup;
}

ProgressSetup::ProgressSetup() = default;
ProgressSetup::ProgressSetup(const ProgressSetup& other) = default;
ProgressSetup::ProgressSetup(ProgressSetup&& other) noexcept = default;
ProgressSetup& ProgressSetup::operator=(const ProgressSetup& other) = default;
ProgressSetup& ProgressSetup::operator=(ProgressSetup&& other) noexcept = default;
ProgressSetup::~ProgressSetup() = default;

GameProgress::GameProgress(ProgressSetup setup)
    : setup_(std::move(setup)) {}

GameProgress::~GameProgress() {
    // After a reset of the application the handlers are gone with it.
    if (!bound_ || !FApplication::HasEnvironments()) return;
    FApplication::Time().OnTick.Remove({this, &GameProgress::Update});
    FApplication::applicationClosed().Remove({this, &GameProgress::SaveOnLeave});
    FApplication::onFocusChanged().Remove({this, &GameProgress::OnFocusChanged});
    Nimbra::Notifications::NotificationManager::onNotifictionRequest().Remove(
        {this, &GameProgress::OnNotificationRequest});
}

core::Ref<GameProgress>
GameProgress::TryLoadOrCreate(ProgressSetup setup,
                              const std::function<void(core::Ref<GameProgress>)>& onCreated) {
    if (!setup.items || !setup.ships || !setup.journey || !setup.crates || !setup.pilotPath ||
        !setup.achievements || !setup.offers || !setup.inaps || !setup.adsOffers)
        throw std::invalid_argument("a profile needs every configuration asset (LoadProgressSetup)");
    if (!setup.presenter) setup.presenter = std::make_shared<IProgressPresenter>();
    core::Ref<GameProgress> published;
    auto build = [&] {
        published = core::Make<GameProgress>(setup);
        if (onCreated) onCreated(published);
        published->Init();
        return published;
    };
    // Each document read goes into a profile of its own, so one that does not read
    // whole leaves nothing behind in the one that is kept.
    core::Ref<GameProgress> current = build();
    std::vector<ProgressComponent*> failed;
    // The reader may build the profile anew for a second file, which lets the first go:
    // the name it reads under must not be the first profile's own.
    const std::string saveName = current->setup_.saveName;
    const Nimbra::DataProcess::ProgressReadResult read = ProgressReader::Read(
        saveName, [&](std::span<const uint8_t> body) -> Nimbra::DataProcess::BodyVerdict {
            core::Json document;
            std::string problem = DocumentProblem(body, current->components_, &document);
            if (!problem.empty()) return problem;
            if (current->parsed_) current = build();
            failed.clear();
            const std::vector<std::string> damage = current->ParseAll(document, failed);
            if (damage.empty()) return {};
            Nimbra::DataProcess::BodyVerdict verdict(Joined(damage));
            verdict.partial = true;
            return verdict;
        });
    for (const Nimbra::DataProcess::DamagedFile& damaged : read.damaged)
        if (damaged.bodyRefused) ProgressReader::ReportInvalid(damaged.problem);
    // The player is told of every file kept aside, and whether the game goes on from
    // an older copy.
    const bool readWhole = read.state == Nimbra::DataProcess::ReadState::Success && read.whole;
    if (!read.damaged.empty())
        Nimbra::DataProcess::SaveHealth::Unreadable(Nimbra::DataProcess::SavedFile::Progress, read.damaged,
                                                    readWhole);

    core::Ref<GameProgress> progress;
    if (read.state != Nimbra::DataProcess::ReadState::Success) {
        progress = current->parsed_ ? build() : current;
        progress->InitNewAll();
    } else if (read.whole) {
        // Sections an older file did not have yet start new.
        progress = current;
        progress->FinishLoad(failed);
    } else {
        // No file read whole: the document that lost least is read again, and now a
        // damaged value costs only itself; what no value of it can give starts new,
        // and the profile is written at once. The file itself was kept aside.
        progress = current->parsed_ ? build() : current;
        core::Log::Warning("Save file {} did not read whole ({}): what did not read starts new",
                           read.file.string(), read.problem);
        failed.clear();
        progress->ParseRescued(read.rawData, failed);
        progress->FinishLoad(failed);
        progress->rebuilt_ = true;
        progress->MarkAsDirty();
    }
    if (published != progress && onCreated) onCreated(progress);
    return progress;
}

void GameProgress::ParseRescued(std::span<const uint8_t> body, std::vector<ProgressComponent*>& failed) {
    core::Json document;
    if (!DocumentProblem(body, components_, &document).empty()) {
        for (const core::Ref<ProgressComponent>& section : components_)
            failed.push_back(section.Get());
        return;
    }
    const Nimbra::DataProcess::Saved::Rescue rescue(
        [](const std::string& problem) { core::Log::Warning("Saved value left out: {}", problem); });
    ParseAll(document, failed);
}

template <class T>
core::Ref<T> GameProgress::AddSection(core::Ref<T> section) {
    components_.push_back(section);
    return section;
}

void GameProgress::Init() {
    eventBus_ = std::make_unique<ProgressBus>();
    pilot_ = AddSection(core::Make<Tarvok::Progress::Pilot>(*this));
    journey_ = AddSection(core::Make<Journay>(*this));
    hangar_ = AddSection(core::Make<Tarvok::Progress::Hangar>(*this));
    inventory_ = AddSection(core::Make<Tarvok::Progress::Inventory>(*this));
    consumables_ = AddSection(core::Make<Tarvok::Progress::Consumables>(*this));
    crates_ = AddSection(core::Make<ChestsCollection>(*this));
    features_ = AddSection(core::Make<Tarvok::Progress::Features>(*this));
    premium_ = AddSection(core::Make<Tarvok::Progress::Premium>(*this));
    store_ = AddSection(core::Make<StoreState>(*this));
    statistic_ = AddSection(core::Make<Statistic>(*this));
    social_ = AddSection(core::Make<SocialNetworks>(*this));
    metadata_ = AddSection(core::Make<PlayerMetadataComponent>(*this));
    for (const core::Ref<ProgressComponent>& section : std::vector(components_))
        section->PlayerCreated();
    FApplication::Time().OnTick.Add({this, &GameProgress::Update});
    FApplication::applicationClosed().Add({this, &GameProgress::SaveOnLeave});
    FApplication::onFocusChanged().Add({this, &GameProgress::OnFocusChanged});
    Nimbra::Notifications::NotificationManager::onNotifictionRequest().Add(
        {this, &GameProgress::OnNotificationRequest});
    bound_ = true;
}

const ItemRegistry& GameProgress::Items() const { return *setup_.items; }
const ShipCollectionPrefab& GameProgress::Ships() const { return *setup_.ships; }
const JourneyStructure& GameProgress::JourneyData() const { return *setup_.journey; }
const ChestsCollectionPrefab& GameProgress::CratesData() const { return *setup_.crates; }
IProgressPresenter& GameProgress::Presenter() const { return *setup_.presenter; }
RewardLookup GameProgress::Lookup() const { return {setup_.items.Get(), setup_.crates.Get()}; }

Tarvok::Progress::Consumables& GameProgress::Consumables() const { return *consumables_; }
Tarvok::Progress::Inventory& GameProgress::Inventory() const { return *inventory_; }
Tarvok::Progress::Features& GameProgress::Features() const { return *features_; }
Tarvok::Progress::Hangar& GameProgress::Hangar() const { return *hangar_; }
Journay& GameProgress::Journey() const { return *journey_; }
Tarvok::Progress::Premium& GameProgress::Premium() const { return *premium_; }
ChestsCollection& GameProgress::Crates() const { return *crates_; }
Tarvok::Progress::Pilot& GameProgress::Pilot() const { return *pilot_; }
StoreState& GameProgress::Store() const { return *store_; }
Statistic& GameProgress::Stat() const { return *statistic_; }
SocialNetworks& GameProgress::Social() const { return *social_; }
PlayerMetadataComponent& GameProgress::Metadata() const { return *metadata_; }

std::vector<Nimbra::Statistic::CustomEventParam> GameProgress::CommonEventParams() const {
    return statistic_->ParamsProvider().GetCommonEventParams();
}

ProgressComponent* GameProgress::Component(std::string_view name) const {
    for (const core::Ref<ProgressComponent>& section : components_)
        if (section->Name() == name) return section.Get();
    return nullptr;
}

void GameProgress::InitNewAll() {
    for (const core::Ref<ProgressComponent>& section : components_)
        section->InitNew();
    needSave_ = false;
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PlayerReady();
}

std::vector<std::string> GameProgress::ParseAll(const core::Json& document,
                                                std::vector<ProgressComponent*>& failed) {
    parsed_ = true;
    std::vector<std::string> damage;
    for (const core::Ref<ProgressComponent>& section : components_) {
        bool startNew = false;
        std::string problem = ParseSection(*section, document, startNew);
        if (startNew) failed.push_back(section.Get());
        if (!problem.empty()) damage.push_back(std::move(problem));
    }
    return damage;
}

void GameProgress::FinishLoad(const std::vector<ProgressComponent*>& failed) {
    for (ProgressComponent* section : failed) {
        try {
            section->InitNew();
        } catch (const std::exception& failure) {
            core::Log::Error("Component init error {}: {}", section->ClassName(), failure.what());
        }
    }
    // Cleared before the ready step, so what the sections decide there (a daily
    // redraw, an offer fired) is written on the first tick and not redone next start.
    needSave_ = false;
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PlayerReady();
    loaded_ = true;
    fileExpected_ = true;
}

std::string GameProgress::ParseSection(ProgressComponent& section, const core::Json& document,
                                       bool& startNew) {
    const std::string& name = section.Name();
    const core::Json* member = document.Find(name);
    startNew = !member || !member->IsObject();
    if (!member) {
        if (const std::string* damaged = Nimbra::DataProcess::Saved::DamagedName(document, name))
            return "section '" + name + "' is missing and '" + *damaged + "' stands in its place";
        for (std::string_view always : kAlwaysWritten)
            if (always == name) return "section '" + name + "' is missing";
        // A section an older profile did not have yet is no damage.
        return {};
    }
    if (!member->IsObject())
        return "section '" + name + "' is " + Nimbra::DataProcess::Saved::Describe(*member) +
               ", not an object";
    readDamage_.clear();
    try {
        section.Parse(*member);
    } catch (const std::exception& failure) {
        core::Log::Error("Component parse error {}: {}", section.ClassName(), failure.what());
        startNew = true;
        readDamage_.push_back("section '" + name + "': " + failure.what());
    }
    std::string problem = Joined(readDamage_);
    readDamage_.clear();
    return problem;
}

std::string GameProgress::GetSaveBlob() {
    std::string document = "{";
    for (const core::Ref<ProgressComponent>& section : components_) {
        std::string member;
        try {
            member = SectionMember(*section);
        } catch (const std::exception& failure) {
            throw SaveSectionError(section->Name(), section->ClassName(), failure.what());
        }
        if (document.size() > 1) document += ',';
        document += member;
    }
    document += '}';
    return document;
}

bool GameProgress::SaveAction(std::vector<uint8_t>& bytes) {
    // Another copy of the game writes this folder: this one keeps its changes to itself.
    if (engine::DataFolderInUse()) {
        Nimbra::DataProcess::SaveHealth::Written(setup_.saveName, Nimbra::DataProcess::WriteFault::InUse);
        return false;
    }
    std::string document;
    try {
        document = GetSaveBlob();
    } catch (const SaveSectionError& failure) {
        // Written without that section, the profile would start it new on the next
        // load: nothing is written, the last good file stays, and the flag stays set
        // so the next tick tries again. One report for each run of failed saves.
        if (!saveBlocked_) {
            core::Log::Error("Progress not saved: {}", failure.what());
            MetricsController::LogError("SaveProgress", failure.Failure(), failure.ClassName());
            MetricsController::LogCustomEvent(
                "issue", CustomEventParam("SaveProgress", std::vector<CustomEventParam>{}));
        }
        saveBlocked_ = true;
        return false;
    }
    saveBlocked_ = false;
    bytes.assign(document.begin(), document.end());
    try {
        ProgressWriter::Write(
            std::span<const uint8_t>(bytes), setup_.saveName,
            [&](std::span<const uint8_t> body) { return DocumentProblem(body, components_, nullptr); });
    } catch (const std::exception& failure) {
        // The flag stays set, so the next tick tries again; the tick goes on. One line
        // for each run of failures: the screens tell the player while it lasts.
        if (!writeFailing_) core::Log::Error("Progress could not be written: {}", failure.what());
        writeFailing_ = true;
        return false;
    }
    if (writeFailing_) core::Log::Message("Progress is saved again");
    writeFailing_ = false;
    fileExpected_ = true;
    needSave_ = false;
    return true;
}

void GameProgress::SaveImmedeate() {
    if (!needSave_) return;
    std::vector<uint8_t> bytes;
    SaveAction(bytes);
}

void GameProgress::CheckSave() {
    if (!needSave_) return;
    std::vector<uint8_t> bytes;
    if (SaveAction(bytes)) TryCloudSave(bytes);
}

void GameProgress::SaveOnLeave() {
    // The play time since its last write is a change too.
    needSave_ = true;
    CheckSave();
}

void GameProgress::OnFocusChanged(Nimbra::ApplicationFocusChanged& change) {
    if (!change.FocusState) SaveOnLeave();
}

void GameProgress::TryCloudSave(std::span<const uint8_t> bytes) {
    if (!setup_.cloudWrite || !setup_.cloudReady || !setup_.cloudReady()) return;
    const int32_t now = FApplication::Time().LocalTime();
    if (now < nextCloudSave_) return;
    nextCloudSave_ = now + kCloudSaveIntervalSeconds;
    setup_.cloudWrite(bytes, CLOUD_SAVE_FILE, statistic_->IngameTime());
}

void GameProgress::Update() {
    for (const core::Ref<ProgressComponent>& section : std::vector(components_))
        section->EarlyUpdate();
    // A save file gone while the game runs (its folder removed) is written again at once.
    std::error_code ec;
    if (fileExpected_ && !needSave_ &&
        !std::filesystem::exists(Nimbra::Common::PersistentData::Folder() / (setup_.saveName + ".sav"), ec))
        MarkAsDirty();
    CheckSave();
    for (const core::Ref<ProgressComponent>& section : std::vector(components_))
        section->Update();
}

void GameProgress::PushNotificationsRequest(NotificationRequest& request) {
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PushRequest(request);
}

void GameProgress::OnNotificationRequest(Nimbra::Notifications::NotificationRequest& request) {
    NotificationRequest wanted;
    PushNotificationsRequest(wanted);
    for (const PushNotification& record : wanted.Notifications())
        request.Add(core::Make<ProgressNotification>(record));
}

} // namespace Tarvok::Progress
