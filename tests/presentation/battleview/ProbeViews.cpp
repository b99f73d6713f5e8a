/*
 * Ties the probe classes to the type names under which templates can place them, views through
 * ViewRegistry and the score through engine::ComponentRegistry.
 */
#include "presentation/battleview/ProbeViews.h"

#include "presentation/battleview/RecordingHost.h"

#include "presentation/battleview/entities/ViewRegistry.h"

namespace view_test {

void DeclareProbes() {
    Tarvok::Battle::FrontEnd::ViewRegistry::Declare<ProbeView>("ProbeView");
    Tarvok::Battle::FrontEnd::ViewRegistry::Declare<OtherProbeView>("OtherProbeView");
    engine::ComponentRegistry::Register<ProbeScore>("ProbeScore");
}

} // namespace view_test
