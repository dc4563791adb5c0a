// A message box: a panel that can be dragged, with a header, wrapped text, a footer and up to two buttons.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ui/widgets/dialog_button.h"
#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

enum class DialogButtons {
    None = 0,
    YesNo = 1,
    OkCancel = 2,
    Footer = 3,  ///< One button, captioned with the footer.
};

/// The buttons are the dialog's siblings in the manager, not its children; they follow it about.
class Dialog : public Widget, public ButtonListener {
public:
    static constexpr int kYesButtonId = 1000;  ///< Also "OK" and the footer button.
    static constexpr int kNoButtonId = 1001;   ///< Also "CANCEL".
    static constexpr int kNoResult = std::numeric_limits<int>::max();

    // Indices of the colour table.
    static constexpr int kHeaderColor = 0;
    static constexpr int kLinesColor = 1;
    static constexpr int kFooterColor = 2;
    static constexpr int kButtonTextColor = 3;
    static constexpr int kButtonTextOverColor = 4;
    static constexpr int kBackgroundColor = 5;
    static constexpr int kOutlineColor = 6;

    /// Texts are UTF-8. Without images the dialog and its buttons have a plain look.
    Dialog(Image* componentImage, Image* buttonComponentImage, int id, bool modal, std::string header,
           std::string lines, std::string footer, DialogButtons buttonMode);
    ~Dialog() override;

    // These keep a copy of the font.
    virtual void SetButtonFont(Font* font);
    virtual void SetHeaderFont(Font* font);
    virtual void SetLinesFont(Font* font);
    /// Makes system fonts for those that were not set.
    void EnsureFonts();

    virtual int GetPreferredHeight(int forWidth);
    [[nodiscard]] virtual bool IsModal() const { return modal; }
    /// Runs the application until a button answers, the dialog is removed or the application quits.
    virtual int WaitForResult(bool autoKill = true);

    void Draw(Graphics* g) override;
    void SetColor(int index, const Color& color) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnAddedToManager(WidgetManager* manager) override;
    void OnRemovedFromManager(WidgetManager* manager) override;
    void OnZOrderChanged() override;
    void OnMouseDownButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUpButton(int atX, int atY, MouseButton button, int clickCount) override;
    void OnButtonPress(int buttonId) override;
    void OnButtonDepress(int buttonId) override;

    DialogListener* dialogListener;  ///< At first the application.
    Image* componentImage;
    std::unique_ptr<DialogButton> yesButton;
    std::unique_ptr<DialogButton> noButton;
    std::string header;
    std::string footer;
    std::string lines;
    DialogButtons buttonMode;
    std::unique_ptr<Font> headerFont;
    std::unique_ptr<Font> linesFont;
    int linesJustification = 0;
    int lineSpacingOffset = 0;
    int buttonHeight;
    Insets contentInsets;                     ///< From the widget's edge to the background.
    Insets backgroundInsets{24, 24, 24, 24};  ///< From the background's edge to the text and buttons.
    int spaceAfterHeader = 10;
    bool dragging = false;
    int dragGrabX = 0;
    int dragGrabY = 0;
    int id;
    bool modal;
    int result = kNoResult;  ///< The id of the button that answered.
    int buttonSpacing = 8;
    int buttonSidePadding = 0;  ///< Left and right of a pair of buttons.

private:
    struct Wait;

    [[nodiscard]] std::vector<DialogButton*> Buttons() const;
    [[nodiscard]] Rect InnerRect(const Rect& outer) const;
    [[nodiscard]] bool ShowsFooterLine() const;
    [[nodiscard]] int LinesSpacing() const;
    void DrawBackground(Graphics* g) const;

    std::shared_ptr<Wait> wait;
};

}  // namespace Lark
