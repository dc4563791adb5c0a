// The list of the falling-words game. A cell whose word is found flips to the next word that is not listed.
#pragma once

#include <string>
#include <vector>

#include "graphic/text_graphic.h"
#include "hidden_object_boards/earlier/slot_flips.h"

class SimpleXml;

class TextFallAbstractWordsGetter {
public:
    virtual ~TextFallAbstractWordsGetter() = default;
    [[nodiscard]] virtual int GetCount() const = 0;
    [[nodiscard]] virtual std::string GetWord(int index) const = 0;
};

class TextFallNames : private AnimationFinishedHandler {
public:
    /// From the elements `Names` and `NamesAnimation`. The cells start closed.
    TextFallNames(const SimpleXml& document, const TextFallAbstractWordsGetter& source, Lark::Font* font);

    [[nodiscard]] int GetSlotCount() const { return static_cast<int>(names.size()); }
    [[nodiscard]] bool Contains(const std::string& word) const;

    /// Opens six cells at once, and each further one when a flip ends.
    void RevealAll();
    void OnWordFound(const std::string& word);

    void Update(float seconds) { flips.animations.Update(seconds); }
    void Draw(Lark::Graphics* g) const;

private:
    void OnAnimationFinished() override;
    void FlipToNext(int slot);
    /// Empty when all are listed.
    [[nodiscard]] std::string FindUnlistedWord() const;

    const TextFallAbstractWordsGetter& source;
    std::vector<std::string> names;
    SlotFlips flips;
    graphic::NonScaledText text;  ///< The cells show only what the flips have rendered from this.
    int openedSlots = 0;
};
