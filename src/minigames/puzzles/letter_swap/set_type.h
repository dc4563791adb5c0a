// The rules of the printer's forme: a text whose letters are exchanged until it is right again.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Characters are addressed by their place in the text.
class SetType {
public:
    /// A space is added, so that the last word ends like the others.
    explicit SetType(std::u16string_view solution = {});

    /// Exchanges lower-case letters with these chances in percent, and locks the words that are still right.
    /// Letters may leave their words, in play too, only when the second chance is above 0.
    void Scramble(float withinWords, float acrossText);
    /// Locks the words that it puts right. True when more words are right than before.
    bool Swap(size_t first, size_t second);

    [[nodiscard]] const std::u16string& GetText() const { return text; }
    /// It is a letter of a word that is not locked.
    [[nodiscard]] bool IsMovable(size_t place) const { return words[place] != kNoWord; }
    [[nodiscard]] bool CanSwap(size_t first, size_t second) const;
    [[nodiscard]] bool IsSolved() const { return text == target; }
    [[nodiscard]] int CountWrong() const;
    [[nodiscard]] int GetPercentRight() const;
    /// Two wrong letters whose exchange puts both right or, failing that, one.
    [[nodiscard]] std::optional<std::pair<size_t, size_t>> FindHint() const;

private:
    static constexpr int kNoWord = -1;

    void Shuffle(std::vector<size_t> places, float chance);
    void LockRightWords();
    [[nodiscard]] int CountCorrectWords() const;
    [[nodiscard]] std::vector<size_t> FindWrongPlaces() const;

    std::u16string target;
    std::u16string text;
    std::vector<int> words;  ///< For each place, the number of its word.
    bool withinWordsOnly = true;
};
