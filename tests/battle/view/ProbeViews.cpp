#include "ProbeViews.h"

#include "battle/view/entities/ViewRegistry.h"

namespace view_test {

void DeclareProbes() {
    Tarvok::Battle::FrontEnd::ViewRegistry::Declare<ProbeView>("ProbeView");
    Tarvok::Battle::FrontEnd::ViewRegistry::Declare<OtherProbeView>("OtherProbeView");
}

} // namespace view_test
