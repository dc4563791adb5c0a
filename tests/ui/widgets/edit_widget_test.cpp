#include "ui/widgets/edit_widget.h"

#include <gtest/gtest.h>

#include "support/test_font.h"
#include "support/widget_stage.h"

namespace Lark {
namespace {

using namespace platform;

constexpr std::string_view kCopy = "\x03", kPaste = "\x16", kCut = "\x18", kUndo = "\x1A";

class EditField : public testing::Test, public EditListener {
protected:
    EditField() {
        edit.SetFontWithWidthCheck(&font);
        stage.Add(edit, {0, 0, 208, 20});
        stage.manager.SetFocus(&edit);
    }

    /// The text with "|" at the cursor and "^" at the other end of the selection.
    std::string Shown() const {
        std::string shown = edit.GetTextUtf8();
        shown.insert(edit.cursorPos, "|");
        if (edit.hilitePos >= 0) shown.insert(edit.hilitePos + (edit.hilitePos > edit.cursorPos), "^");
        return shown;
    }
    static Point Before(int index) { return {4 + 8 * index, 10}; }

    bool AllowChar(int /*id*/, char16_t character) override { return character != u'#'; }
    bool AllowText(int /*id*/, const std::u16string& /*text*/) override { return !readOnly; }
    void OnEditEnter(int /*id*/, const std::u16string& text) override { entered = text; }

    test::WidgetStage stage;
    test::BlockFont font;
    EditWidget edit{this};
    bool readOnly = false;
    std::u16string entered;
};

TEST_F(EditField, KeysMoveSelectAndDelete) {
    stage.Type("one, two_2 #end");
    const struct {
        int key, modifier;
        const char* shown;
    } steps[] = {
        {kKeyLeft, kKeyControl, "one, two_2 |end"},
        {kKeyLeft, kKeyControl, "one, |two_2 end"},
        {kKeyHome, kKeyShift, "|one, ^two_2 end"},
        {kKeyRight, kKeyNone, "one, |two_2 end"},
        {kKeyHome, kKeyNone, "|one, two_2 end"},
        {kKeyLeft, kKeyNone, "|one, two_2 end"},
        {kKeyBackspace, kKeyNone, "|one, two_2 end"},
        {kKeyRight, kKeyControl, "one, |two_2 end"},
        {kKeyDelete, kKeyNone, "one, |wo_2 end"},
        {kKeyBackspace, kKeyNone, "one,|wo_2 end"},
        {kKeyEnd, kKeyShift, "one,^wo_2 end|"},
        {kKeyDelete, kKeyNone, "one,|"},
        {kKeyDelete, kKeyNone, "one,|"},
        {kKeyReturn, kKeyNone, "one,|"},
    };
    for (const auto& [key, modifier, shown] : steps) {
        stage.Tap(key, modifier);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_EQ(entered, u"one,");
}

TEST_F(EditField, ARunOfTypingIsOneUndoStep) {
    stage.Type("abc");
    stage.Type(kUndo);
    EXPECT_EQ(Shown(), "|");
    stage.Type(kUndo);
    EXPECT_EQ(Shown(), "abc|");

    edit.SetTextA("old");
    stage.Type(kCopy);
    stage.Type("\x80");
    EXPECT_EQ(edit.text, u"€");
    stage.Type(kUndo);
    EXPECT_EQ(Shown(), "^old|");
    stage.Type(kCut);
    EXPECT_EQ(Shown(), "|");
}

TEST_F(EditField, PasteTakesOneFilteredLineWithinTheLimits) {
    stage.clipboard = "a#b\r\nc";
    stage.Type(kPaste);
    EXPECT_EQ(Shown(), "ab|");
    stage.clipboard = "0123456789012";
    edit.maxChars = 11;
    stage.Type(kPaste);
    EXPECT_EQ(Shown(), "ab012345678|");

    edit.SetTextA("far too long for the limit");
    edit.maxPixels = 5 * 8;
    stage.Tap(kKeyHome, kKeyShift);
    stage.Tap(kKeyEnd);
    EXPECT_EQ(Shown(), "far t|");
}

TEST_F(EditField, ARefusingListenerMakesItReadOnly) {
    stage.Type("abc");
    readOnly = true;
    stage.Type("d");
    stage.Tap(kKeyLeft);
    stage.Tap(kKeyBackspace);
    EXPECT_EQ(Shown(), "ab|c");
}

TEST_F(EditField, TheMouseSelectsRangesAndWords) {
    edit.SetTextA("one two three");
    stage.Drag(Before(1), Before(6));
    EXPECT_EQ(Shown(), "o^ne tw|o three");
    stage.Click(Before(5), 2 * kLeftClick);
    EXPECT_EQ(Shown(), "one ^two| three");
    EXPECT_EQ(stage.ColorAt(Before(4) + Point{1, 0}), 0xFFFFFFu);
    EXPECT_EQ(stage.ColorAt(Before(0) + Point{1, 0}), 0x000000u);

    edit.passwordChar = u'x';
    stage.Click(Before(5), 2 * kLeftClick);
    EXPECT_EQ(Shown(), "^one two three|") << "the mask hides where words end";
}

TEST_F(EditField, ScrollsToKeepTheCursorInView) {
    edit.Resize(0, 0, 48, 20);
    stage.Type("abcdefghij");
    EXPECT_EQ(edit.leftPos, 6);
    stage.Tap(kKeyHome);
    EXPECT_EQ(edit.leftPos, 0);
    edit.Resize(0, 0, 10, 20);  // Narrower than one character.
    stage.Tap(kKeyEnd);
    EXPECT_EQ(edit.leftPos, 9);
}

TEST_F(EditField, TheCursorBlinksOnlyWithTheFocus) {
    stage.Update(40);
    EXPECT_EQ(stage.ColorAt(Before(0)), 0x000000u);
    stage.Update(1);
    EXPECT_EQ(stage.ColorAt(Before(0)), 0xFFFFFFu);
    stage.manager.SetFocus(nullptr);
    stage.Update(41);
    EXPECT_FALSE(edit.cursorShown);
}

}  // namespace
}  // namespace Lark
