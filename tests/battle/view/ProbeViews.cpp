/*
 * Registers the probe views and the score component by name, which has to happen before a test
 * looks those names up.
 */
#include "battle/view/ProbeViews.h"

#include "battle/view/RecordingHost.h"

#include "battle/view/entities/ViewRegistry.h"

namespace view_test {

void DeclareProbes() {
    Tarvok::Battle::FrontEnd::ViewRegistry::Declare<ProbeView>("ProbeView");
    Tarvok::Battle::FrontEnd::ViewRegistry::Declare<OtherProbeView>("OtherProbeView");
    engine::ComponentRegistry::Register<ProbeScore>("ProbeScore");
}

} // namespace view_test
