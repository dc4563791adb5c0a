// The panel in which the seer's words appear with a wipe. A text too long for it can be scrolled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphic/text_reveal_effect.h"
#include "services/game_look.h"
#include "services/game_widget.h"
#include "ui/widgets/listeners.h"

class IFaceButton;
class SimpleXml;

class QvTrickPanel : public GameWidget, public Lark::ButtonListener {
public:
    enum ButtonId { kScrollUp = 301, kScrollDown = 302 };

    QvTrickPanel();
    ~QvTrickPanel() override;

    /// From the top-level element `TrickPanel`.
    void Load(const SimpleXml& interfaceDocument);
    void SetText(const std::string& newText);
    [[nodiscard]] const std::string& GetText() const { return text; }
    /// The y of the first line, in the panel.
    [[nodiscard]] int GetTextTop() const { return unscrolledTop - scroll; }
    /// While the old text gives way to the new one.
    [[nodiscard]] bool IsWiping() const { return effect && effect->IsActive(); }
    /// Whole, and no longer being wiped in.
    [[nodiscard]] bool IsTextShown() const { return !effect || effect->HasRevealed(); }
    /// The text is too long for the panel, and shows a part at a time.
    [[nodiscard]] bool Scrolls() const { return maxScroll > 0; }

    void Draw(Lark::Graphics* g) override;
    void UpdateFraction(float fraction) override;
    void OnButtonPress(int id) override;

    /// The wipe waits while this is set.
    bool frozen = true;

private:
    void LayOutText();
    void RefreshScrollButtons();
    /// As in the panel, moved by `shift`.
    void DrawText(Lark::Graphics& g, Lark::Point shift) const;
    [[nodiscard]] ImageHandle RenderText() const;

    ImageHandle background;
    std::vector<ImageHandle> foregrounds;
    FontStyle style;
    Lark::Rect textRect;
    /// Where lines show. A text that scrolls shows as many whole lines as the box holds, and nothing else.
    Lark::Rect textWindow;
    std::string text;
    int unscrolledTop = 0;
    int scroll = 0;
    int maxScroll = 0;
    std::unique_ptr<IFaceButton> scrollUp;
    std::unique_ptr<IFaceButton> scrollDown;
    std::optional<TextRevealEffect> effect;
};
