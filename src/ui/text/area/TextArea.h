#pragma once
// An editable text field of one or more lines, made of a label and a blinking caret.
// While it has the GUI's keyboard focus it takes typed text and the editing keys,
// keeps the edited string itself, places the caret from the label's pen positions,
// scrolls sideways to keep the caret in view, and raises change and enter events.
#include "ui/elements/Rect.h"
#include "ui/gui/GUI.h"
#include "ui/text/area/TextInputKeys.h"

#include <string>

namespace Nimbra::UI {

class Label;
class TextCursor;

class TextArea : public Chain<TextArea, Rect>, public IFocusElement {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kRepeatDelaySeconds = 0.3f;
    static constexpr float kRepeatSeconds = 0.03f;

    TextArea(core::Ref<Label> label, int maxLength, Unit cursorHeight);

    const std::string& text() const { return resultText_; }
    void text(std::string value);
    TextArea& SetText(std::string value) {
        text(std::move(value));
        return *this;
    }
    bool multyline() const { return multiline_; }
    void multyline(bool value);
    int maxLength() const { return maxLength_; }
    // Cuts a longer text (the label shows it until the next edit) and the caret with it.
    void maxLength(int value);
    bool enable() const { return enabled_; }
    void enable(bool value);
    int cursorPosition() const { return cursorPosition_; }
    Label& label() const { return *label_; }
    TextCursor& cursor() const { return *cursor_; }
    bool focused() const { return focused_; }

    TextArea& Clear();
    using Handler = std::function<void(UI::Element&, UI::Event&)>;
    EventHandler onChange, onEnter;
    // Handlers added with an owner leave with that owner's others.
    TextArea& OnChange(Handler h, const void* owner = nullptr);
    TextArea& OnEnter(Handler h, const void* owner = nullptr);
    TextArea& OnChange_Remove(const void* owner);
    TextArea& OnEnter_Remove(const void* owner);
    TextArea& Change_Emul();
    TextArea& Enter_Emul();

    void HandleEvent(UI::Event& e) override;
    void Update(float deltaSeconds) override;

    void SetFocus(bool focus) override { focused_ = focus; }
    void InsertString(const std::string& insStr) override;
    void UpdateInput() override;
    UI::Element& Element() override { return *this; }

protected:
    void ApplySize(const core::Vec2& size) override;

private:
    void UpdateCursorPos();
    void Raise(EventType type, const char* failure);
    // The byte offset of the caret's UTF-16 index in the text.
    size_t CaretByte() const;
    int Length() const;
    // A key that went down, or is held past its repeat delay.
    bool Repeat(const TextInputKeys::Key& key);

    core::Ref<Label> label_;
    core::Ref<TextCursor> cursor_;
    int cursorPosition_ = 0;
    std::string resultText_;
    bool multiline_ = false;
    int maxLength_ = 0;
    bool enabled_ = true;
    double lastCursorUpdate_ = 0.0;
    bool focused_ = false;
    float buttonDeley_ = 0.0f;
};

} // namespace Nimbra::UI
