#include "minigames/puzzles/letter_swap/set_type.h"

#include <algorithm>

#include "base/letters.h"
#include "base/random.h"

namespace {

size_t PickIndex(const std::vector<size_t>& list) {
    return Lark::GameRandBelow(static_cast<int>(list.size()));
}

size_t TakeOut(std::vector<size_t>& list, size_t index) {
    const size_t taken = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

}  // namespace

SetType::SetType(std::u16string_view solution) : target(std::u16string(solution) + u' '), text(target) {
    int word = 0;
    for (const char16_t character : target) {
        words.push_back(Lark::IsLetter(character) ? word : kNoWord);
        if (words.back() == kNoWord) ++word;
    }
}

void SetType::Scramble(float withinWords, float acrossText) {
    std::vector<size_t> ofWord;
    std::vector<size_t> ofText;
    for (size_t place = 0; place < text.size(); ++place) {
        if (Lark::IsLowerCaseLetter(text[place])) {
            ofWord.push_back(place);
            ofText.push_back(place);
        } else if (!Lark::IsLetter(text[place])) {
            Shuffle(std::exchange(ofWord, {}), withinWords);
        }
    }
    withinWordsOnly = acrossText <= 0;
    if (!withinWordsOnly) Shuffle(ofText, acrossText);
    LockRightWords();
}

void SetType::Shuffle(std::vector<size_t> places, float chance) {
    // No place takes part in more than one exchange.
    for (size_t index = 0; index < places.size();) {
        if (static_cast<float>(Lark::GameRandBelow(10'000)) * 0.01f < chance && places.size() >= 2) {
            const size_t first = TakeOut(places, index);
            std::swap(text[first], text[TakeOut(places, PickIndex(places))]);
        } else {
            ++index;
        }
    }
}

bool SetType::CanSwap(size_t first, size_t second) const {
    return IsMovable(first) && IsMovable(second) && (!withinWordsOnly || words[first] == words[second]);
}

bool SetType::Swap(size_t first, size_t second) {
    const int rightBefore = CountCorrectWords();
    std::swap(text[first], text[second]);
    LockRightWords();
    return CountCorrectWords() > rightBefore;
}

void SetType::LockRightWords() {
    std::vector<int> wrongWords;
    for (const size_t place : FindWrongPlaces()) wrongWords.push_back(words[place]);
    for (int& word : words) {
        if (std::ranges::find(wrongWords, word) == wrongWords.end()) word = kNoWord;
    }
}

int SetType::CountCorrectWords() const {
    int count = 0;
    bool right = true;
    for (size_t place = 0; place < text.size(); ++place) {
        right &= text[place] == target[place];
        if (text[place] == u' ' || text[place] == u'\n') count += std::exchange(right, true);
    }
    return count;
}

std::vector<size_t> SetType::FindWrongPlaces() const {
    std::vector<size_t> wrong;
    for (size_t place = 0; place < text.size(); ++place) {
        if (text[place] != target[place]) wrong.push_back(place);
    }
    return wrong;
}

int SetType::CountWrong() const {
    return static_cast<int>(FindWrongPlaces().size());
}

int SetType::GetPercentRight() const {
    const int length = static_cast<int>(target.size());
    return (length - CountWrong()) * 100 / length;
}

std::optional<std::pair<size_t, size_t>> SetType::FindHint() const {
    const std::vector<size_t> wrong = FindWrongPlaces();
    if (wrong.empty()) return {};
    const size_t first = wrong[PickIndex(wrong)];
    std::vector<size_t> candidates;
    for (const size_t other : wrong) {
        if (!CanSwap(first, other)) continue;
        const bool mendsOther = target[other] == text[first];
        const bool mendsFirst = text[other] == target[first];
        if (mendsOther && mendsFirst) return std::pair(first, other);
        if (mendsOther || mendsFirst) candidates.push_back(other);
    }
    if (candidates.empty()) return {};
    return std::pair(first, candidates[PickIndex(candidates)]);
}
