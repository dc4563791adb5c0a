// A single-line text field with a selection, paste, one step of undo and limits on its length.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

class Font;

/// The listener is asked about every key, character and change, and can refuse each.
class EditWidget : public Widget {
public:
    // Indices of the colour table.
    static constexpr int kBackgroundColor = 0;
    static constexpr int kOutlineColor = 1;
    static constexpr int kTextColor = 2;
    static constexpr int kSelectionColor = 3;  ///< Also the cursor bar.
    static constexpr int kSelectedTextColor = 4;

    static constexpr int kNoSelection = -1;
    static constexpr int kNoLimit = -1;

    /// A font in which the text must fit too, because it will be shown in it elsewhere.
    struct WidthCheck {
        std::unique_ptr<Font> font;
        int maxPixels = kNoLimit;  ///< Without a limit of its own, the widget's.
    };

    explicit EditWidget(EditListener* listener);
    ~EditWidget() override;

    /// Keeps copies of the fonts.
    virtual void SetFontWithWidthCheck(Font* newFont, Font* widthCheckFont = nullptr);
    /// Selects the whole of the new text.
    virtual void SetText(std::u16string_view newText, bool leftPosToZero = true);
    virtual void SetTextA(std::string_view utf8, bool leftPosToZero = true);
    [[nodiscard]] std::string GetTextUtf8() const;

    /// Edits by a key (with character 0) or by a typed character (with key 0).
    virtual void ProcessKey(int key, char character);
    virtual void SelectWordAtCursor();
    [[nodiscard]] virtual bool IsWordChar(char16_t character) const;
    virtual int GetCharIndexAt(int atX, int atY);
    virtual void ScrollToCursor(bool bigSteps);

    bool AcceptsFocus() override { return true; }
    void Invalidate() override;
    void Update() override;
    void Draw(Graphics* g) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnKeyChar(char character) override;
    void OnKeyDown(int key) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseUpButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseDrag(int atX, int atY) override;

    int id = 1;
    std::u16string text;
    std::unique_ptr<Font> font;
    std::vector<WidthCheck> widthCheckFonts;
    EditListener* listener;
    bool cursorShown = false;  ///< The phase of the blinking.
    bool showSelectionWhenUnfocused = false;
    int cursorPos = 0;
    int hilitePos = kNoSelection;  ///< The other end of the selection.
    int blinkPeriod = 40;
    int leftPos = 0;  ///< The first character shown.
    int maxChars = kNoLimit;
    int maxPixels = kNoLimit;
    char16_t passwordChar = 0;  ///< When set, shown in place of every character.

private:
    struct State {
        std::u16string text;
        int cursorPos = 0;
        int hilitePos = 0;
    };
    /// What one key did, besides its change to the text and the cursor.
    struct KeyEffect {
        bool startsUndoStep = false;
        bool keepsSelection = false;
    };

    [[nodiscard]] int Length() const;
    [[nodiscard]] bool HasSelection() const;
    [[nodiscard]] bool IsKeyHeld(int key) const;
    [[nodiscard]] std::u16string DisplayText() const;
    [[nodiscard]] int PixelOffset(int index) const;
    [[nodiscard]] Rect CursorStrip() const;
    void EnsureFont();
    void PlaceSystemCaret() const;
    void RestartBlink();

    [[nodiscard]] State GetState() const;
    void Restore(State state);
    KeyEffect ApplyKey(int key, char character);
    KeyEffect Type(char character);
    KeyEffect Paste();
    KeyEffect Undo();
    KeyEffect Backspace();
    KeyEffect Delete();
    bool RemoveSelection();
    bool Accepts(char16_t character);
    void MoveLeft();
    void MoveRight();
    void EnforceLimits();
    void ClampPositions();

    bool wordSelectPending = false;
    int blinkCount = 0;
    State undo;
    int lastModifyPos = 0;  ///< Lets a run of typing or deleting be undone as one step.
};

}  // namespace Lark
