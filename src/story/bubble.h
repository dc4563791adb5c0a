// What speech bubbles and tooltips share: they grow out of a point, show a text and take a while to "type"
// it.
#pragma once

#include <string>

#include "services/game_look.h"
#include "services/game_widget.h"

class SimpleXmlNode;

struct BubbleStyle {
    /// From a `tooltip` element.
    static BubbleStyle Load(const SimpleXmlNode& node);

    float appearTime = 0;
    float charDelay = 0;  ///< Seconds of typing for each character.
    Lark::Insets insets;  ///< Around the text.
};

/// Hands its clicks and mouse moves to an owner, in screen coordinates.
class ForwardingWidget : public GameWidget {
public:
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

    Lark::Widget* owner = nullptr;
};

/// The whole text shows as soon as the bubble has grown; typing is only a sound and the time for which a
/// click does not move on.
class Bubble : public ForwardingWidget {
public:
    [[nodiscard]] bool IsTyping() const;
    virtual void FinishTyping();
    /// Called at each update, it plays the sound of keys at an uneven pace for as long as the typing lasts.
    void PlayTypingSound();

    void SkipAppearance() { time = style.appearTime; }

    [[nodiscard]] const std::string& GetText() const { return text; }

    void Update() override;
    void Draw(Lark::Graphics* g) override;
    /// Without an owner, a click ends the typing.
    void OnMouseDown(int atX, int atY, int clicks) override;

protected:
    Bubble(ImageHandle picture, const FontStyle& lettering, const BubbleStyle& style, std::string text,
           Lark::Point anchor);

    [[nodiscard]] bool HasGrown() const { return time >= style.appearTime; }
    /// The size that the text and its insets take in a bubble of that width.
    [[nodiscard]] Lark::Point Measure(int bubbleWidth) const;
    /// Grows, downwards or upwards, until the text fits.
    void FitText(int extraHeight, bool keepTop);

    BubbleStyle style;
    Lark::Point anchor;    ///< What it points at, on the screen.
    Lark::Point seedSize;  ///< From which it grows.
    int textMargin = 0;

private:
    ImageHandle picture;
    FontStyle lettering;
    std::string text;
    float time = 0;
    int updatesSinceKey = 0;
};

/// The tail that points from a bubble to its anchor. It fades in while the bubble grows.
class BubbleArrow : public ForwardingWidget {
public:
    enum class Turn { None, Mirrored, UpsideDown };

    void Show(ImageHandle newPicture, Lark::Point corner, Turn newTurn, float appearTime);
    void SkipAppearance() { time = fadeTime; }
    void Update() override;
    void Draw(Lark::Graphics* g) override;

private:
    ImageHandle picture;
    Turn turn = Turn::None;
    float fadeTime = 0;
    float time = 0;
};
