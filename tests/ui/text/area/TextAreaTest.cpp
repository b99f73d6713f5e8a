/*
 * Checks a text field by typing into it and by pressing keys: what text it keeps, where the caret
 * stands and which events it raises; a last test covers the shaping of Arabic letters. Keys and
 * frame time are shared state, so a test writes them, calls UpdateInput and clears the keys again
 * before the next step. Blinking runs on a hand-moved clock, so no test waits for real time.
 */
#include "ui/text/TextFixture.h"

#include "core/text/Utf8.h"
#include "engine/TimeClock.h"
#include "engine/render/ShaderLibrary.h"
#include "framework/common/Clocks.h"
#include "support/LogGuard.h"
#include "ui/input/GuiFrame.h"
#include "ui/render/RenderPools.h"
#include "ui/text/area/TextArea.h"
#include "ui/text/area/TextCursor.h"
#include "ui/text/label/Label.h"
#include "ui/text/rtl/FarsiCharacterPreprocess.h"

#include <gtest/gtest.h>

using namespace Nimbra::UI;

namespace {

class TextAreaTest : public text_test::TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        Nimbra::Common::Clocks::Use(&clock);
        engine::ShaderLibrary::SetContentRoot(std::filesystem::path(TARVOK_SOURCE_DIR) / "content");
        // Simple metrics keep the sums easy: a visible character advances the pen by 5, a space by
        // 3, and at label size 10 over base 10 nothing is scaled.
        std::vector<text_test::GlyphLine> glyphs;
        for (int c = 33; c < 127; ++c)
            glyphs.push_back({c, 0, 0, 4, 6, 0.5f, 1, 5});
        glyphs.push_back({' ', 0, 0, 0, 0, 0, 0, 3});
        WriteSet("area", 10, glyphs);
        Boot();
        Font::SetDefault(Font::CreateDistanceFeildFont({"area"}));
        Label::Init();
        RenderPools::PrepareCash();
        area = core::Make<TextArea>(core::Make<Label>(Unit(10.0f)), 5, Unit(12.0f));
        area->OnChange([this](Element&, Event&) { ++changes; }).OnEnter([this](Element&, Event&) {
            ++enters;
        });
    }
    void TearDown() override {
        // The clock is a member of this fixture and was handed over by address, so it is withdrawn
        // before the fixture dies.
        Nimbra::Common::Clocks::Use(nullptr);
        TextTest::TearDown();
    }
    engine::ManualClock clock;
    core::Ref<TextArea> area;
    int changes = 0, enters = 0;
};

TEST_F(TextAreaTest, TypingEditsTheTextWithinItsLimits) {
    area->InsertString("abc\n");
    EXPECT_EQ(area->text(), "abc");
    EXPECT_EQ(enters, 1);
    // The line break ends up as an enter event: it is neither stored in the text nor counted as a
    // change.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(area->label().text(), "abc");
    // Three characters of advance 5 put the pen at 15, and the caret stands one unit further, at
    // 16.
    EXPECT_EQ(area->cursor().left(), Unit(16.0f)) << "just after the pen of the last character";
    area->InsertString("def");
    EXPECT_EQ(area->text(), "abcde") << "at most five";
    area->Clear();
    // The character after each '<' is replaced by a space, so neither "<*" nor "</" can form.
    area->InsertString("<*</");
    EXPECT_EQ(area->text(), "< < ") << "typed text never opens or closes a tag";
    area->Clear();
    area->InsertString("ab");
    TextInputKeys::Current().home.wentDown = true;
    area->UpdateInput();
    TextInputKeys::Current() = {};
    area->InsertString("\b");
    EXPECT_EQ(area->text(), "ab") << "backspace at the start does nothing";
    TextInputKeys::Current().del.wentDown = true;
    area->UpdateInput();
    TextInputKeys::Current() = {};
    EXPECT_EQ(area->text(), "b");
    // The letter takes two bytes in UTF-8, and one backspace must remove both.
    area->InsertString("Ж\b");
    EXPECT_EQ(area->text(), "b");
    EXPECT_EQ(area->cursorPosition(), 0);
}

TEST_F(TextAreaTest, HeldArrowRepeatsAfterADelay) {
    area->SetText("abcde");
    TextInputKeys::Current().home.wentDown = true;
    area->UpdateInput();
    TextInputKeys::Current() = {};
    // A binary fraction of a second, so the repeat times fall clear of frame edges.
    GuiFrame::Current().deltaSeconds = 1.0f / 64;
    std::vector<int> moves;
    for (int frame = 0; frame < 40; ++frame) {
        // The first value says the key is held, the second that it went down in this very frame.
        TextInputKeys::Current().right = {true, frame == 0};
        const int before = area->cursorPosition();
        area->UpdateInput();
        if (area->cursorPosition() != before) moves.push_back(frame);
    }
    // At once, after 0.3 s, then every 0.03 s until the end of the text.
    EXPECT_EQ(moves, (std::vector<int>{0, 20, 22, 24, 26}));
    TextInputKeys::Current() = {};
}

TEST_F(TextAreaTest, EmulatedEnterAndShorterLimit) {
    area->SetText("abcde");
    changes = enters = 0;
    area->Enter_Emul();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(changes, 0);
    area->maxLength(2);
    EXPECT_EQ(area->text(), "ab");
    EXPECT_EQ(area->label().text(), "abcde") << "the label keeps its text until the next edit";
    EXPECT_EQ(area->cursorPosition(), 2) << "the caret stays inside the text";
    // The text is already full, so "x" is dropped, yet the attempt brings the label up to date.
    area->InsertString("x");
    EXPECT_EQ(area->label().text(), "ab");

    area->OnChange([](Element&, Event&) { throw std::runtime_error("handler broke"); });
    testing_support::ExpectLog report(core::LogLevel::Warning, "TextArea nChange exception handler broke");
    area->Change_Emul();
}

TEST_F(TextAreaTest, CaretBlinksWhileFocused) {
    area->SetFocus(true);
    area->Update(0.016f);
    EXPECT_TRUE(area->cursor().bVisible());
    clock.Advance(0.6);
    // The argument of Update does not drive the blinking: the caret is hidden 0.6 s after focus
    // and back at 1.1 s by the clock.
    area->Update(0.016f);
    EXPECT_FALSE(area->cursor().bVisible());
    clock.Advance(0.5);
    area->Update(0.016f);
    EXPECT_TRUE(area->cursor().bVisible());
    area->SetFocus(false);
    area->Update(0.016f);
    EXPECT_FALSE(area->cursor().bVisible());
}

TEST(FarsiCharacterPreprocessTest, LettersTakeTheirContextualForms) {
    FarsiCharacterPreprocess::Init();
    EXPECT_EQ(FarsiCharacterPreprocess::VariantCount(), 82u);
    const struct {
        std::u32string in, out;
    } cases[] = {
        {U"\u0628\u0628\u0628", U"\uFE91\uFE92\uFE90"},
        {U"\u0627\u0628\u0628", U"\u0627\uFE91\uFE90"},
        {U"\u0628", U"\u0628"},
        {U"\uFE8F\uFE8F", U"\uFE91\uFE90"},
        {U"\u0628\u0628 12 \u0628\u0628", U"\uFE91\uFE90 21 \uFE91\uFE90"},
        {U"ab<* c:fff;>\u0628</>", U"ba<* c:fff;>\u0628</>"},
    };
    // A letter's form depends on its neighbours: three in a row become initial, medial and final,
    // while alef does not join onward, so the letter after it starts afresh. Ready-made forms are
    // shaped again, Latin and digit runs come out reversed, and tags pass unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(core::DecodeUtf8(FarsiCharacterPreprocess::ProcessString(core::EncodeUtf8(c.in))), c.out);
}

} // namespace
