// The rules of the word search: pages of random letters, with at most one word hidden in each row.
#pragma once

#include <string>
#include <vector>

#include "display/geometry.h"

/// Neighbouring letters of one row. Both columns are included.
struct LetterRun {
    int page = 0;
    int row = 0;
    int first = 0;
    int last = 0;

    friend bool operator==(const LetterRun&, const LetterRun&) = default;
};

struct WordSeekPlacement {
    std::u16string word;
    LetterRun cells;
    bool found = false;
};

class WordSeekField {
public:
    struct Layout {
        Lark::Rect rect;
        int columns = 0;
        int rows = 0;
        int pages = 0;
        bool tutorialPage = false;  ///< One more page, in front, with the first word alone.
    };

    /// Deals the words to the pages in turn. One that is as long as a row, or finds no free row, is left out.
    WordSeekField(const Layout& layout, const std::vector<std::u16string>& words,
                  const std::u16string& alphabet);

    [[nodiscard]] int GetColumnCount() const { return columns; }
    [[nodiscard]] int GetRowCount() const { return rows; }
    [[nodiscard]] int GetPageCount() const { return static_cast<int>(pages.size()); }
    [[nodiscard]] int GetPage() const { return page; }
    [[nodiscard]] bool IsLastPage() const { return page + 1 == GetPageCount(); }
    void TurnPage() { page += IsLastPage() ? 0 : 1; }

    [[nodiscard]] std::u16string GetText(const LetterRun& run) const;
    /// In the order of the word list.
    [[nodiscard]] const std::vector<WordSeekPlacement>& GetPlacements() const { return placements; }
    /// Of the current page; null when there is none.
    [[nodiscard]] const WordSeekPlacement* GetFirstUnfound() const;

    /// The word that the letters spell, of whichever page. Null for no word, and for letters that have
    /// counted.
    const WordSeekPlacement* Claim(const LetterRun& run);
    [[nodiscard]] int GetFoundCount() const { return static_cast<int>(claimed.size()); }
    [[nodiscard]] int GetWordCount() const { return static_cast<int>(placements.size()); }
    [[nodiscard]] bool IsPageComplete() const;

    /// The column and the row, truncated toward zero; they may lie outside the field.
    [[nodiscard]] Lark::Point GetCellAt(Lark::Point point) const;
    [[nodiscard]] Lark::PointF GetCellCenter(int column, int row) const;
    /// The frame around the letters, which is a little larger than their cells.
    [[nodiscard]] Lark::Rect GetPixelRect(const LetterRun& run) const;

private:
    void FillRandom(int pageCount, const std::u16string& alphabet);
    void PlaceWords(const std::vector<std::u16string>& words, bool tutorialPage);

    int columns;
    int rows;
    Lark::Point origin;
    Lark::PointF cellSize;
    std::vector<std::vector<std::u16string>> pages;
    std::vector<WordSeekPlacement> placements;
    std::vector<LetterRun> claimed;
    int page = 0;
};
