/*
 * Edits a UTF-8 string and shows it through a label, with a caret element on top. Typed text
 * arrives in InsertString and editing keys in UpdateInput; both change resultText_ and
 * cursorPosition_, pass the text to the label and let UpdateCursorPos place the caret and scroll.
 * The caret position and the length limit count UTF-16 units, while the string is cut and extended
 * by bytes, so CaretByte converts before an edit. Events go through Raise, which keeps a handler's
 * exception from stopping the edit.
 */
#include "ui/text/area/TextArea.h"

#include "ui/input/GuiFrame.h"
#include "ui/text/area/TextCursor.h"
#include "ui/text/label/Label.h"

#include "core/text/Utf8.h"
#include "framework/common/Clocks.h"
#include "framework/develop/DevTools.h"

#include <cmath>

namespace Nimbra::UI {

namespace {
constexpr char32_t kBackspace = 8;
const core::Vec4 kEnabledColor{1.0f};
const core::Vec4 kDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
} // namespace

TextArea::TextArea(core::Ref<Label> label, int maxLength, Unit cursorHeight)
    : label_(std::move(label)) {
    label_->Style("width:100%;height:100%;left:0px;top:0px;");
    label_->IgnoreEvents(true);
    // UpdateCursorPos reads the caret's place from this map.
    label_->fontParams.generatePositionMap = true;
    label_->SetMultyline(false);
    label_->SetAutosize(false, true);
    Append(*label_);
    maxLength_ = maxLength;
    cursor_ = core::Make<TextCursor>();
    cursor_->Style("width:2px;top:3px;color:#fff;z-index:3");
    cursor_->SetName("textCursor").IgnoreEvents(true).SetName("pointer");
    Append(*cursor_);
    cursor_->Height(cursorHeight);
    SetCursor(CursorType::text);
}

void TextArea::text(std::string value) {
    resultText_ = std::move(value);
    // The label gets the text before UpdateCursorPos, which reads the label's positions.
    label_->SetText(resultText_);
    cursorPosition_ = Length();
    UpdateCursorPos();
    Raise(EventType::change, "TextArea nChange exception ");
}

void TextArea::multyline(bool value) {
    multiline_ = value;
    label_->SetMultyline(value);
}

void TextArea::maxLength(int value) {
    maxLength_ = value;
    if (Length() > value) resultText_.resize(core::Utf16IndexToByte(resultText_, static_cast<size_t>(value)));
    cursorPosition_ = std::min(cursorPosition_, Length());
}

void TextArea::enable(bool value) {
    enabled_ = value;
    label_->SetColor(value ? kEnabledColor : kDisabledColor);
}

// Unlike setting an empty text, this raises no change event.
TextArea& TextArea::Clear() {
    cursorPosition_ = 0;
    resultText_.clear();
    label_->SetText("");
    UpdateCursorPos();
    return *this;
}

TextArea& TextArea::OnChange(Handler h, const void* owner) {
    onChange.Connect(std::move(h), owner);
    return *this;
}

TextArea& TextArea::OnEnter(Handler h, const void* owner) {
    onEnter.Connect(std::move(h), owner);
    return *this;
}

TextArea& TextArea::OnChange_Remove(const void* owner) {
    onChange.DisconnectOwner(owner);
    return *this;
}

TextArea& TextArea::OnEnter_Remove(const void* owner) {
    onEnter.DisconnectOwner(owner);
    return *this;
}

TextArea& TextArea::Change_Emul() {
    Raise(EventType::change, "TextArea nChange exception ");
    return *this;
}

TextArea& TextArea::Enter_Emul() {
    Raise(EventType::enter, "TextArea onEnter exception ");
    return *this;
}

// Sends the event through HandleEvent, so an override sees it too. Only exceptions derived from
// std::exception are caught and reported.
void TextArea::Raise(EventType type, const char* failure) {
    try {
        UI::Event e;
        e.eventType(type);
        HandleEvent(e);
    } catch (const std::exception& e) {
        Develop::DevTools::Report(std::string(failure) + e.what(), std::string("Stack:") + e.what(),
                                  Develop::ReportLevel::warning, "Common");
    }
}

void TextArea::HandleEvent(UI::Event& e) {
    if (e.eventType() == EventType::enter) {
        onEnter.Raise(*this, e);
        return;
    }
    if (e.eventType() == EventType::change) {
        onChange.Raise(*this, e);
        return;
    }
    Rect::HandleEvent(e);
}

void TextArea::ApplySize(const core::Vec2& size) {
    Rect::ApplySize(size);
    // A new width can put the caret out of view, so the scroll is worked out again.
    UpdateCursorPos();
}

void TextArea::Update(float deltaSeconds) {
    Rect::Update(deltaSeconds);
    if (!cursor_ || cursor_->IsRemoved()) return;
    const double since = Common::Clocks::RealTime() - lastCursorUpdate_;
    // Even half-seconds show the caret: 0.3 s gives 0 and is on, 0.7 s gives 1 and is off.
    // UpdateCursorPos restarts the clock, so the caret stays lit just after a move.
    const bool on = focused_ && static_cast<long long>(std::floor(since / kBlinkSeconds)) % 2 == 0;
    if (on != cursor_->bVisible()) on ? cursor_->Show() : cursor_->Hide();
}

int TextArea::Length() const { return static_cast<int>(core::Utf16Length(resultText_)); }

size_t TextArea::CaretByte() const {
    return core::Utf16IndexToByte(resultText_, static_cast<size_t>(cursorPosition_));
}

void TextArea::UpdateCursorPos() {
    if (!cursor_) return;
    const auto& map = label_->fontParams.charPosition;
    float left = 3.0f;
    // A caret at index n uses entry n - 1, the character before it. Index 0 has no such entry and
    // keeps the left margin of 3.
    if (cursorPosition_ > 0 && static_cast<size_t>(cursorPosition_) <= map.size()) {
        const core::Vec2 at = map[static_cast<size_t>(cursorPosition_ - 1)];
        left = std::floor(at.x) + 1.0f;
        cursor_->Top(Unit(std::floor(at.y) + 3.0f));
    }
    cursor_->Left(Unit(left));
    const float width = v2Size().x;
    if (width > 0.0f) {
        // Scrolls just far enough: with a width of 200 and no scroll, a caret at 250 scrolls by
        // 50. Going back to 30 gives x = -20 and a scroll of 30. A remainder below 4 snaps to 0,
        // so the left margin shows again.
        const float x = left - scrollX();
        if (x > width) {
            SetScrollX(scrollX() + x - width);
        } else if (x < 0.0f) {
            SetScrollX(scrollX() + x);
            if (scrollX() < 4.0f) SetScrollX(0.0f);
        }
    }
    lastCursorUpdate_ = Common::Clocks::RealTime();
}

// The counter starts at -0.3 on a press and UpdateInput adds the frame time; a held key fires when
// it reaches 0, then about every 0.03 s. The keys share one counter, so a new press restarts the
// delay for the others.
bool TextArea::Repeat(const TextInputKeys::Key& key) {
    if (key.wentDown) {
        buttonDeley_ = -kRepeatDelaySeconds;
        return true;
    }
    if (key.held && buttonDeley_ >= 0.0f) {
        buttonDeley_ = -kRepeatSeconds;
        return true;
    }
    return false;
}

void TextArea::UpdateInput() {
    if (!enabled_) return;
    const TextInputKeys& keys = TextInputKeys::Current();
    buttonDeley_ += GuiFrame::Current().deltaSeconds;
    const int before = cursorPosition_;
    const int length = Length();
    if (Repeat(keys.left)) cursorPosition_ = std::max(0, cursorPosition_ - 1);
    if (Repeat(keys.right)) cursorPosition_ = std::min(length, cursorPosition_ + 1);
    if (keys.home.wentDown) cursorPosition_ = 0;
    if (keys.end.wentDown) cursorPosition_ = length;
    if (Repeat(keys.del) && cursorPosition_ < length) {
        const size_t at = CaretByte();
        size_t next = at;
        // Moves next past one whole code point, so a two-byte character at byte 3 erases bytes 3
        // and 4. The caret index stays.
        core::DecodeUtf8At(resultText_, next);
        resultText_.erase(at, next - at);
        label_->SetText(resultText_);
        UpdateCursorPos();
    }
    if (cursorPosition_ != before) UpdateCursorPos();
    Raise(EventType::change, "TextArea nChange exception ");
}

void TextArea::InsertString(const std::string& insStr) {
    if (!enabled_) return;
    bool enter = false;
    size_t pos = 0;
    while (pos < insStr.size()) {
        char32_t c = core::DecodeUtf8At(insStr, pos);
        if (c == '\r') c = '\n';
        if (c == kBackspace) {
            if (cursorPosition_ == 0 || resultText_.empty()) continue;
            // Steps back over one code point; a pair counts two units.
            size_t start = 0, prev = 0;
            const size_t caret = CaretByte();
            // UTF-8 is walked from the start until prev is the character before the caret. For
            // "aé" with the caret at byte 3, prev ends at 1 and two bytes go, but only one unit.
            while (start < caret) {
                prev = start;
                core::DecodeUtf8At(resultText_, start);
            }
            const int units =
                static_cast<int>(core::Utf16Length(std::string_view(resultText_).substr(prev, caret - prev)));
            resultText_.erase(prev, caret - prev);
            cursorPosition_ -= units;
            continue;
        }
        // In a single-line field a line break is not inserted. It is remembered, and one enter
        // event follows after the loop in place of the change event.
        if (c == '\n' && !multiline_) {
            enter = true;
            continue;
        }
        // Skips the character instead of leaving the loop, so a later backspace or line break in
        // the same input still counts.
        if (Length() >= maxLength_) continue;
        // A typed "<*" or "</" would open or close a label tag.
        const size_t caret = CaretByte();
        // Comparing a single byte is enough, since '<' never occurs inside a multi-byte UTF-8
        // character.
        if ((c == '*' || c == '/') && caret > 0 && resultText_[caret - 1] == '<') c = ' ';
        std::string encoded;
        core::AppendUtf8(encoded, c);
        resultText_.insert(caret, encoded);
        cursorPosition_ += static_cast<int>(core::Utf16Units(c));
    }
    // Handlers run before the label is updated, so if one calls Clear, the label receives the
    // emptied text.
    if (enter)
        Raise(EventType::enter, "TextArea onEnter exception ");
    else
        Raise(EventType::change, "TextArea nChange exception ");
    label_->SetText(resultText_, true);
    UpdateCursorPos();
}

} // namespace Nimbra::UI
