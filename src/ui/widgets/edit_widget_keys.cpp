// What each key and typed character does to an edit field.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/text.h"
#include "display/font.h"
#include "platform/keys.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

/// The character that a letter types while Ctrl is held.
constexpr char Control(char letter) {
    return static_cast<char>(letter - 'A' + 1);
}

void CutToWidth(std::u16string& text, Font& font, int maxPixels) {
    while (maxPixels > 0 && !text.empty() && font.StringWidth(text) > maxPixels) text.pop_back();
}

}  // namespace

void EditWidget::OnKeyChar(char character) {
    ProcessKey(platform::kKeyNone, character);
}

void EditWidget::OnKeyDown(int key) {
    // Letters arrive as characters.
    const bool isLetter = key >= 'A' && key <= 'Z';
    if (!isLetter && listener->AllowKey(id, key)) ProcessKey(key, 0);
    Widget::OnKeyDown(key);
}

bool EditWidget::IsKeyHeld(int key) const {
    return widgetManager && widgetManager->keyDown[key];
}

void EditWidget::ProcessKey(int key, char character) {
    if (key == platform::kKeyShift || key == platform::kKeyControl) return;
    EnsureFont();
    ClampPositions();
    const bool extending = IsKeyHeld(platform::kKeyShift);
    if (extending && !HasSelection()) hilitePos = cursorPos;
    State before = GetState();

    const KeyEffect effect = ApplyKey(key, character);
    EnforceLimits();
    ClampPositions();
    if (cursorPos != before.cursorPos) RestartBlink();
    ScrollToCursor(true);
    if (!(extending || effect.keepsSelection) || !HasSelection()) hilitePos = kNoSelection;

    // The listener judges texts, so moving about in an unchanged one is never refused.
    if (!listener->AllowText(id, text) && text != before.text) {
        Restore(std::move(before));
        ScrollToCursor(false);
    } else if (effect.startsUndoStep) {
        undo = std::move(before);
    }
    Invalidate();
}

EditWidget::KeyEffect EditWidget::ApplyKey(int key, char character) {
    // Neither copying nor cutting puts anything on the clipboard.
    switch (character) {
        case Control('C'): return {.keepsSelection = true};
        case Control('X'): return {.startsUndoStep = RemoveSelection()};
        case Control('V'): return Paste();
        case Control('Z'): return Undo();
        default: break;
    }
    switch (key) {
        case platform::kKeyBackspace: return Backspace();
        case platform::kKeyDelete: return Delete();
        case platform::kKeyReturn: listener->OnEditEnter(id, text); break;
        case platform::kKeyHome: cursorPos = 0; break;
        case platform::kKeyEnd: cursorPos = Length(); break;
        case platform::kKeyLeft: MoveLeft(); break;
        case platform::kKeyRight: MoveRight(); break;
        default: return Type(character);
    }
    return {};
}

// Changing the text

bool EditWidget::Accepts(char16_t character) {
    return font->CharWidth(character) != 0 && listener->AllowChar(id, character);
}

bool EditWidget::RemoveSelection() {
    if (!HasSelection()) return false;
    const int count = std::abs(cursorPos - hilitePos);
    cursorPos = std::min(cursorPos, hilitePos);
    hilitePos = kNoSelection;
    text.erase(cursorPos, count);
    return true;
}

EditWidget::KeyEffect EditWidget::Type(char character) {
    const char16_t typed = MultiByteToWide({&character, 1}, CodePage::Ansi).front();
    if (typed < u' ' || !Accepts(typed)) return {.keepsSelection = true};

    const bool startsUndoStep = RemoveSelection() || std::exchange(lastModifyPos, cursorPos) + 1 != cursorPos;
    text.insert(cursorPos++, 1, typed);
    hilitePos = kNoSelection;
    ScrollToCursor(false);
    return {.startsUndoStep = startsUndoStep};
}

EditWidget::KeyEffect EditWidget::Paste() {
    const std::string clipboard = WidgetHost::Current()->GetClipboardText();
    if (clipboard.empty()) return {.keepsSelection = true};

    std::u16string pasted;
    const std::string firstLine = clipboard.substr(0, clipboard.find_first_of("\r\n"));
    for (const char16_t character : MultiByteToWide(firstLine, CodePage::Ansi)) {
        if (Accepts(character)) pasted += character;
    }
    RemoveSelection();
    text.insert(cursorPos, pasted);
    cursorPos += static_cast<int>(pasted.size());
    hilitePos = kNoSelection;
    return {.startsUndoStep = true};
}

EditWidget::KeyEffect EditWidget::Backspace() {
    if (RemoveSelection()) return {.startsUndoStep = true};
    if (cursorPos == 0) return {};
    const bool continuesRun = cursorPos == lastModifyPos + 1;
    text.erase(--cursorPos, 1);
    hilitePos = kNoSelection;
    lastModifyPos = cursorPos - 1;
    return {.startsUndoStep = !continuesRun};
}

EditWidget::KeyEffect EditWidget::Delete() {
    if (RemoveSelection()) return {.startsUndoStep = true};
    if (cursorPos == Length()) return {};
    text.erase(cursorPos, 1);
    return {.startsUndoStep = std::exchange(lastModifyPos, cursorPos) != cursorPos};
}

/// Swaps, so that undoing again redoes.
EditWidget::KeyEffect EditWidget::Undo() {
    Restore(std::exchange(undo, GetState()));
    lastModifyPos = -1;
    return {.keepsSelection = true};
}

EditWidget::State EditWidget::GetState() const {
    return {text, cursorPos, hilitePos};
}

void EditWidget::Restore(State state) {
    text = std::move(state.text);
    cursorPos = state.cursorPos;
    hilitePos = state.hilitePos;
}

void EditWidget::EnforceLimits() {
    if (maxChars >= 0 && Length() > maxChars) text.resize(maxChars);
    if (widthCheckFonts.empty()) CutToWidth(text, *font, maxPixels);
    for (const WidthCheck& check : widthCheckFonts) {
        CutToWidth(text, *check.font, check.maxPixels > 0 ? check.maxPixels : maxPixels);
    }
}

// Moving the cursor

void EditWidget::ClampPositions() {
    cursorPos = std::clamp(cursorPos, 0, Length());
    hilitePos = std::clamp(hilitePos, kNoSelection, Length());
}

void EditWidget::MoveLeft() {
    if (IsKeyHeld(platform::kKeyControl)) {
        while (cursorPos > 0 && !IsWordChar(text[cursorPos - 1])) --cursorPos;
        while (cursorPos > 0 && IsWordChar(text[cursorPos - 1])) --cursorPos;
    } else if (IsKeyHeld(platform::kKeyShift) || !HasSelection()) {
        --cursorPos;
    } else {
        cursorPos = std::min(cursorPos, hilitePos);
    }
}

void EditWidget::MoveRight() {
    const bool collapsesSelection = HasSelection() && !IsKeyHeld(platform::kKeyShift);
    if (IsKeyHeld(platform::kKeyControl)) {
        while (cursorPos + 1 < Length() && IsWordChar(text[cursorPos + 1])) ++cursorPos;
        while (cursorPos + 1 < Length() && !IsWordChar(text[cursorPos + 1])) ++cursorPos;
    }
    cursorPos = collapsesSelection ? std::max(cursorPos, hilitePos) : cursorPos + 1;
}

}  // namespace Lark
