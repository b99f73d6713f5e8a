/*
 * Keeps the community connections as one process-wide state, reached through the static accessors
 * of CommunityManager, which return references into it. Each provider owns an observable
 * connection flag, named after its kind.
 */
#include "services/community/CommunityProvider.h"

#include "core/Statics.h"

namespace Nimbra::Community {

namespace {
struct State {
    bool inited = false;
    core::Ref<IUpdatableObject> updater;
    std::vector<core::Ref<CommunityProvider>> connectors;
};
State& S() {
    static State state;
    return state;
}
// Assigning a fresh State releases the updater and the connectors together, so a field added to
// the struct is covered by the reset as well.
const core::ResetHook kReset([] { S() = State(); });
} // namespace

const char* CommunityProviderName(CommunityProviderID id) {
    switch (id) {
    case CommunityProviderID::editorDummy:
        return "editorDummy";
    case CommunityProviderID::platformGames:
        return "platformGames";
    case CommunityProviderID::gameCentre:
        return "gameCentre";
    case CommunityProviderID::socialNetwork:
        return "socialNetwork";
    case CommunityProviderID::unknown:
        break;
    }
    return "unknown";
}

// setConnected is declared before isConnected_ and so already exists when the observable's
// constructor receives it; the two members must keep that order.
CommunityProvider::CommunityProvider(CommunityProviderID providerId)
    : id(providerId)
    , isConnected_(core::Make<Common::ObservableValuePrivate<bool>>(
          std::string("communityProvider.") + CommunityProviderName(providerId), false, setConnected)) {}

bool CommunityManager::inited() { return S().inited; }
core::Ref<IUpdatableObject>& CommunityManager::updater() { return S().updater; }
std::vector<core::Ref<CommunityProvider>>& CommunityManager::connectors() { return S().connectors; }

void CommunityManager::Init() {
    if (S().inited) return;
    S().connectors.clear();
}

} // namespace Nimbra::Community
