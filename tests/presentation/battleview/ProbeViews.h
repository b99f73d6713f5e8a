#pragma once
// Views that note what the front end called on them, placed in the probe template.
#include "presentation/battleview/entities/ComponentView.h"

#include <string>
#include <vector>

namespace view_test {

using Tarvok::Battle::FrontEnd::ComponentView;
using Tarvok::Battle::FrontEnd::ViewOf;

class ProbeView : public ViewOf<ProbeView> {
public:
    static constexpr int kComponentType = 9001;
    std::vector<std::string> calls;
    int lastPuidAtPrepire = -1;
    void SimpleAction() override { calls.push_back("simple"); }
    void PrepireResources() override {
        calls.push_back("prepire");
        lastPuidAtPrepire = PrefabUID();
    }
    void ProcessEvent(const Tarvok::Battle::Core::ComponentEvent& e) override {
        calls.push_back("event " + std::to_string(e.EventNumber()));
    }
};

class OtherProbeView : public ViewOf<OtherProbeView> {
public:
    static constexpr int kComponentType = 9002;
};

// Declares the probes for templates; safe to call from every test.
void DeclareProbes();

} // namespace view_test
