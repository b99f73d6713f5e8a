#pragma once
// A GL ES 3 context with no window, for tests that draw offscreen. It is made
// once and stays current for the rest of the process: tearing the driver down
// and up again per test is slow and leaves the leak checker blind. Available()
// is false where the machine offers no GL ES (the tests then skip).
#include <string>

namespace render_test {

class EglTestContext {
public:
    // Makes the shared context current on first use, and again whenever another was.
    static const EglTestContext& Get();

    bool Available() const { return context_ != nullptr; }
    const std::string& Why() const { return why_; }

private:
    EglTestContext();
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string why_;
};

} // namespace render_test
