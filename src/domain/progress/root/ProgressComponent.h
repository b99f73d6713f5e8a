#pragma once
// One section of the profile: a named member of the saved document that reads
// itself, starts new, writes itself and hears the profile's life steps. Sections
// reach one another only through their profile.
#include "core/Object.h"
#include "core/json/Json.h"
#include "domain/progress/root/IPlayerProgress.h"
#include "framework/json/JSON_Writer.h"

#include <string>

namespace Tarvok::Progress {

class GameProgress;
class NotificationRequest;

class ProgressComponent : public core::Object, public IPlayerProgress {
public:
    ProgressComponent(GameProgress& progress, std::string name);

    void MarkAsDirty() override;
    void ReadDamaged(const std::string& problem) override;
    // Runs once the profile is loaded or started new.
    virtual void PlayerReady() {}
    // Runs once every section exists, before loading.
    virtual void PlayerCreated() {}
    // Reads the section from its saved object. Data it cannot take (a value of the
    // wrong type or range) throws, or is left out and told through ReadDamaged; either
    // way the file did not read whole, and the profile reads the backup instead, or
    // starts this section new when nothing reads whole.
    virtual void Parse(const core::Json& map) = 0;
    virtual void InitNew() = 0;
    virtual void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) = 0;
    // Every tick of the one-second clock, before the profile checks for a save.
    virtual void EarlyUpdate() {}
    // Every tick of the one-second clock, after the save.
    virtual void Update() {}
    virtual void PushRequest(NotificationRequest& request) { (void)request; }

    // The section as a named map of the document.
    void Save(Nimbra::DataProcess::JSON_Writer& writer);

    GameProgress& Progress() const { return progress_; }
    const std::string& Name() const { return name_; }
    // The class name that reports about this section carry.
    virtual std::string ClassName() const = 0;

private:
    GameProgress& progress_;
    std::string name_;
};

} // namespace Tarvok::Progress
