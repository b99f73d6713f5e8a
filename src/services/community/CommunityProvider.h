#pragma once
// Connections to player communities beside the saved-games service. No community is
// offered in this build: the manager starts with no connectors and no provider kind
// is implemented; the types stand ready for the first one.
#include "core/Ref.h"
#include "framework/IUpdatableObject.h"
#include "framework/events/FEvent.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <functional>
#include <string>
#include <vector>

namespace Nimbra::Community {

enum class CommunityProviderID : int {
    unknown = 0,
    editorDummy = 1,
    platformGames = 2,
    gameCentre = 3,
    socialNetwork = 4
};

const char* CommunityProviderName(CommunityProviderID id);

class ConenctionSuccess : public Events::FEvent {
public:
    ConenctionSuccess()
        : FEvent("ConnectionSuccess") {}
};

class ConenctionFailed : public Events::FEvent {
public:
    ConenctionFailed()
        : FEvent("ConenctionFailed") {}
};

class CommunityProvider : public core::Object {
public:
    explicit CommunityProvider(CommunityProviderID providerId);

    const CommunityProviderID id;
    bool isInited() const { return inited_; }
    Common::IObservableValueProvider<bool>& isConnected() const { return *isConnected_; }
    void SetConencted(bool inited) { setConnected(inited); }

    virtual void Connect(std::function<void(ConenctionSuccess&)> onSuccess,
                         std::function<void(ConenctionFailed&)> onFailed) = 0;

protected:
    bool inited_ = false;

private:
    Common::ObservableValuePrivate<bool>::Setter setConnected;
    core::Ref<Common::ObservableValuePrivate<bool>> isConnected_;
};

class CommunityManager {
public:
    static bool inited();
    static core::Ref<IUpdatableObject>& updater();
    static std::vector<core::Ref<CommunityProvider>>& connectors();
    // Starts with no connectors; it stays uninitialised until a provider kind exists.
    static void Init();
};

} // namespace Nimbra::Community
