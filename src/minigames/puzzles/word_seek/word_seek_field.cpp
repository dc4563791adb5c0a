#include "minigames/puzzles/word_seek/word_seek_field.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "minigames/puzzles/timed_board/take_random.h"

namespace {

/// For the columns, the rows and the pages alike.
constexpr int kMostOfEach = 64;
constexpr Lark::Point kFrameShift{-3, -1};
constexpr int kFrameGrowth = 6;

}  // namespace

WordSeekField::WordSeekField(const Layout& layout, const std::vector<std::u16string>& words,
                             const std::u16string& alphabet)
    : columns(std::clamp(layout.columns, 1, kMostOfEach)),
      rows(std::clamp(layout.rows, 1, kMostOfEach)),
      origin{layout.rect.x, layout.rect.y},
      cellSize{static_cast<float>(layout.rect.width) / static_cast<float>(columns),
               static_cast<float>(layout.rect.height) / static_cast<float>(rows)} {
    FillRandom(std::clamp(layout.pages, 1, kMostOfEach) + (layout.tutorialPage ? 1 : 0),
               alphabet.empty() ? u" " : alphabet);
    PlaceWords(words, layout.tutorialPage);
}

void WordSeekField::FillRandom(int pageCount, const std::u16string& alphabet) {
    pages.assign(pageCount, std::vector(rows, std::u16string(columns, u' ')));
    for (auto& lines : pages) {
        for (std::u16string& line : lines)
            std::ranges::generate(
                line, [&] { return alphabet[Lark::GameRandBelow(static_cast<int>(alphabet.size()))]; });
    }
}

void WordSeekField::PlaceWords(const std::vector<std::u16string>& words, bool tutorialPage) {
    std::vector<int> allRows(rows);
    std::iota(allRows.begin(), allRows.end(), 0);
    std::vector freeRows(pages.size(), allRows);

    int target = 0;
    for (const std::u16string& word : words) {
        const int length = static_cast<int>(word.size());
        if (length == 0 || length >= columns || freeRows[target].empty()) continue;
        const int row = TakeRandom(freeRows[target]);
        const int column = Lark::GameRandBelow(columns - length);
        pages[target][row].replace(column, length, word);
        placements.push_back({word, {target, row, column, column + length - 1}});
        if (++target == GetPageCount()) target = tutorialPage ? 1 : 0;
    }
}

std::u16string WordSeekField::GetText(const LetterRun& run) const {
    return pages[run.page][run.row].substr(run.first, run.last - run.first + 1);
}

const WordSeekPlacement* WordSeekField::GetFirstUnfound() const {
    const auto found = std::ranges::find_if(
        placements, [this](const WordSeekPlacement& each) { return each.cells.page == page && !each.found; });
    return found == placements.end() ? nullptr : &*found;
}

const WordSeekPlacement* WordSeekField::Claim(const LetterRun& run) {
    const std::u16string text = GetText(run);
    const auto word = std::ranges::find(placements, text, &WordSeekPlacement::word);
    if (word == placements.end() || std::ranges::count(claimed, run) > 0) return nullptr;
    claimed.push_back(run);
    for (WordSeekPlacement& each : placements) each.found |= each.cells.page == page && each.word == text;
    return &*word;
}

bool WordSeekField::IsPageComplete() const {
    return GetFoundCount() >= std::ranges::count_if(placements, [this](const WordSeekPlacement& each) {
               return each.cells.page <= page;
           });
}

Lark::Point WordSeekField::GetCellAt(Lark::Point point) const {
    const Lark::PointF inside = ToPointF(point) - ToPointF(origin);
    return {Lark::Trunc(inside.x / cellSize.x), Lark::Trunc(inside.y / cellSize.y)};
}

Lark::PointF WordSeekField::GetCellCenter(int column, int row) const {
    const Lark::PointF cell = Lark::ToPointF({column, row});
    return ToPointF(origin) + Lark::PointF{cellSize.x * (cell.x + 0.5f), cellSize.y * (cell.y + 0.5f)};
}

Lark::Rect WordSeekField::GetPixelRect(const LetterRun& run) const {
    const Lark::Rect cells(cellSize.x * static_cast<float>(run.first),
                           cellSize.y * static_cast<float>(run.row),
                           cellSize.x * static_cast<float>(run.last - run.first + 1), cellSize.y);
    const Lark::Point shift = origin + kFrameShift;
    return {cells.x + shift.x, cells.y + shift.y, cells.width + kFrameGrowth, cells.height + kFrameGrowth};
}
