// The word lists of the falling-words game: those to be found, and the decoys.
#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "display/color.h"
#include "hidden_object_boards/earlier/text_fall_names.h"

class SimpleXml;

namespace textfall {

/// Null for an empty list.
template <class T>
const T* PickUniformly(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[Lark::GameRandBelow(static_cast<int>(list.size()))];
}

struct WordRecord {
    std::string text;
    bool correct = false;
    Lark::Color color{0, 0, 0};
};

/// As a word source it gives the words that remain. Its records live as long as it does; a pick from an empty
/// list is null.
class Words : public TextFallAbstractWordsGetter {
public:
    explicit Words(const SimpleXml& config);
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    [[nodiscard]] int GetTotal() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] int GetCount() const override { return static_cast<int>(remaining.size()); }
    [[nodiscard]] std::string GetWord(int index) const override { return remaining[index]->word.text; }
    /// False when no remaining word has that text.
    bool RemoveRemaining(const std::string& text);
    /// A listed word that has not been found yet; never a twin or a decoy.
    [[nodiscard]] bool IsRemaining(const WordRecord& word) const;
    /// Of a listed word and its twin.
    void SetWordColor(int index, const Lark::Color& color);

    [[nodiscard]] const WordRecord* PickCandidate() const;
    /// A general wrong word, or one of a candidate's own.
    [[nodiscard]] const WordRecord* PickWrongWord() const;
    /// A wrong word with a candidate's text.
    [[nodiscard]] const WordRecord* PickTwin() const;

    int window = 1;  ///< How many of the first remaining words are candidates.

private:
    struct Entry {
        WordRecord word;
        WordRecord twin;
        std::vector<WordRecord> wrong;
    };

    /// A candidate's, or the first when none remains.
    [[nodiscard]] const Entry* PickEntry() const;

    std::vector<Entry> entries;
    std::vector<const Entry*> remaining;
    std::vector<WordRecord> generalWrong;
    float generalChance;
};

}  // namespace textfall
