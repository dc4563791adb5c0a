// The letters of the word search on the screen: their colours, and the fade from one page to the next.
#pragma once

#include <memory>
#include <vector>

#include "graphic/text_graphic.h"
#include "minigames/puzzles/word_seek/word_seek_field.h"

class WordSeekFieldDrawer {
public:
    static constexpr Lark::Color kLetterColor{0, 0, 0};

    /// Each letter takes `blendTime` to fade, and starts `letterDelay` after the one before it.
    WordSeekFieldDrawer(WordSeekField& field, Lark::Font* font, float blendTime, float letterDelay);

    /// Fades the page out, turns it and fades the next one in. Does nothing while that is under way.
    void StartTransition();
    /// The letters take the first colour and then the second, within a second.
    void Colorize(const LetterRun& run, const Lark::Color& passing, const Lark::Color& lasting);
    [[nodiscard]] bool IsIdle() const { return AreGraphicsFinished(letters); }

    /// Row by row.
    [[nodiscard]] const std::vector<std::unique_ptr<graphic::NonScaledText>>& GetLetters() const {
        return letters;
    }
    /// From the first letter's top-left corner to the last one's bottom-right.
    [[nodiscard]] Lark::Rect GetFieldRect() const;

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const { DrawGraphicList(letters, g); }

private:
    void BuildPage();
    void Fade(int from, int to);

    WordSeekField& field;
    Lark::Font* font;
    float blendTime;
    float letterDelay;
    std::vector<std::unique_ptr<graphic::NonScaledText>> letters;
    bool fadingOut = false;
};
