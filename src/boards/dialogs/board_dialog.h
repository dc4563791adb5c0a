// The base of the dialogs that slide in over a board. Each is described by a file: a `Screen` with its
// "background" and the "shade" that it lays over the board, any number of `Text` elements, and one element
// for each button. Places are measured from the background's corner.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/xml/simple_xml.h"
#include "boards/common_menu_widget.h"

/// A wrapped text, placed and styled by the attributes "font", "color", "x", "y", "w" and "justify".
struct DialogText {
    DialogText(const SimpleXmlNode& node, std::string text);
    void Draw(Lark::Graphics* g) const;

    FontStyle style;
    Lark::Rect box;
    int justification;
    std::string text;
};

/// It covers the screen, so no click gets past it. Its opener owns it, also after it has closed.
class BoardDialog : public CommonMenuWidget {
public:
    /// The pictures of the dialog that the file describes: its background and those of the named buttons.
    static std::vector<std::string> ListPictures(const std::string& path,
                                                 std::span<const char* const> buttons);

    ~BoardDialog() override;

    /// Has the background's corner come to rest there instead of being centred.
    void MoveTo(Lark::Point corner) { anchor = corner; }
    void Open();
    [[nodiscard]] bool IsOpen() const { return widgetManager != nullptr; }
    /// Leaves the screen at once, and reports nothing.
    void Withdraw();
    /// The button or other control that the element of that name describes; null when there is none.
    [[nodiscard]] Lark::Widget* FindControl(std::string_view element) const;

    void Draw(Lark::Graphics* g) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    /// Ignored while the dialog slides, and once it has settled.
    void OnButtonDepress(int id) override;

protected:
    /// A dialog over a board offers its controls once it has slid into place: a button that slides in would
    /// move from under the pointer of a player who aims at it. A screen of the shell shows them as it comes.
    BoardDialog(GameServices& game, const std::string& path, bool controlsAtRestOnly = true);

    void AddButton(const std::string& element, std::string_view labelId, std::function<void()> action);
    void AddControl(const std::string& element, std::unique_ptr<Lark::Widget> widget, Lark::Point place);
    /// Starts the slide out.
    void Close() { closing = true; }
    /// For a choice whose way leads off the board and takes a while: the dialog stays until the board goes,
    /// and takes no other choice meanwhile.
    void Settle() { settled = true; }
    /// The dialog has slid out and left the screen.
    virtual void OnClosed() {}
    // These draw over the background, from its corner: one under the texts and one over them.
    virtual void DrawPictures(Lark::Graphics* /*g*/) const {}
    virtual void DrawContent(Lark::Graphics* /*g*/) {}

    const SimpleXml description;
    std::vector<DialogText> texts;

private:
    struct Control {
        std::string element;
        std::unique_ptr<Lark::Widget> widget;
        Lark::Point place;
        std::function<void()> action;
        bool heldBack = false;  ///< Hidden until the dialog has come to rest.
    };

    void OnTransitionFinished() final;

    int shade;
    const bool controlsAtRestOnly;
    std::vector<Control> controls;
    bool settled = false;
};
