// One spoken line of a story dialog, and the speech bubble that shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "story/bubble.h"

namespace story {
struct DialogLine;
}
class Characters;

struct DialogFrame {
    static DialogFrame FromXml(const SimpleXmlNode& node);
    static DialogFrame FromLine(const story::DialogLine& line, const Characters& stage);

    Lark::Point anchor;  ///< What the bubble's arrow points at.
    int widthLimit = 0;
    std::string text;
    int character = 0;
    bool mirrored = false;
    bool vertical = false;  ///< The bubble is above its anchor.
    int xOffset = 0;
    std::string buttons;  ///< "next", "yesno" or nothing.
    bool solo = false;    ///< The others leave the stage.
    bool swapNext = false;
    std::string swapName;
    float swapValue = 0;
};

/// Frames whose bubbles stay open together.
struct DialogFrames {
    Lark::Rect spot;
    std::vector<DialogFrame> frames;
};

class DialogFrameDiag : public Bubble {
public:
    /// `onReadyForButtons` is called once, when the bubble has grown.
    DialogFrameDiag(const DialogFrame& frame, const BubbleStyle& style,
                    std::function<void()> onReadyForButtons);

    void PlaceArrow(BubbleArrow& arrow) const;
    void FinishTyping() override;
    void Update() override;

private:
    void Layout(const DialogFrame& frame);
    void ReportReady();

    bool vertical;
    bool mirrored;
    std::function<void()> onReadyForButtons;
};
