// The page that says what the player has to do.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphic/text_reveal_effect.h"
#include "hidden_object_boards/panel/tab_button.h"

class SimpleXml;
namespace ispy {
class SubLocationBase;
}

class QvGoal : public PanelPage {
public:
    /// From the `Goal` element. The wipe that reveals the text waits for `holdReveal` to be cleared.
    void Load(const SimpleXml& document, const std::string& levelGoal);
    /// Wipes from the present text to this one.
    void RenderText(const std::string& newText);
    /// Shows the text at once.
    void SkipReveal();
    /// Draws the pictures of these texts now, ready for the screen, so that a close-up that brings its own
    /// goal opens without drawing text. It keeps those pictures, one for each text, for its life.
    void DrawAhead(const std::vector<std::string>& texts);
    /// Follows the topmost close-up; null is the scene itself. One without a goal changes nothing.
    void ShowSubLocationGoal(const ispy::SubLocationBase* subLocation);
    [[nodiscard]] const std::string& GetText() const { return text; }
    /// While the old text gives way to the new one.
    [[nodiscard]] bool IsWiping() const { return reveal && reveal->IsActive(); }

    void UpdateFraction(float fraction) override;

    bool holdReveal = false;

private:
    struct Entry {
        std::string text;
        const ispy::SubLocationBase* subLocation;
    };

    void DrawContents(Lark::Graphics* g) override;
    /// Halfway down a box of the text's size.
    void DrawText(Lark::Graphics* g, Lark::Point corner) const;
    /// One drawn ahead, or else a new one.
    [[nodiscard]] ImageHandle PictureOfText() const;

    FontStyle style;
    Lark::Rect textRect;
    std::string text;
    std::optional<TextRevealEffect> reveal;
    std::vector<Entry> goalStack;
    /// The level's goal and those of its close-ups, as `DrawAhead` drew them.
    std::vector<std::pair<std::string, ImageHandle>> drawnAhead;
};
