#pragma once
// The translucent veil over the whole screen while a reactor run plays: it takes
// every touch until the run's completion fades it out. Closing it twice is harmless.
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

class ReactorTouchCover : public Nimbra::UI::QuadApi<ReactorTouchCover> {
public:
    static constexpr int kDepth = 700;
    static constexpr float kFadeSeconds = 0.1f;

    // Appended to the GUI root at once.
    static core::Ref<ReactorTouchCover> Open();
    void Close();

protected:
    void SetUp() override;

private:
    bool closing_ = false;
};

} // namespace Tarvok::Emvironments::Base
