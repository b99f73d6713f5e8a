#pragma once
// The editing keys a focused text area reads this frame: held, and pressed this
// frame. The application fills it from the engine's input; tests fill it by hand.
namespace Nimbra::UI {

struct TextInputKeys {
    struct Key {
        bool held = false;
        bool wentDown = false;
    };
    Key left, right, home, end, del;

    static TextInputKeys& Current();
};

} // namespace Nimbra::UI
