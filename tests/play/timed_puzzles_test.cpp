// The puzzles that run against a clock: won with the mouse, and lost when the time runs out.

#include <algorithm>
#include <set>

#include "base/diag/warning.h"
#include "base/random.h"
#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "graphic/geometry_helpers.h"
#include "minigames/puzzles/joining_jigsaw/jigsaw_board.h"
#include "minigames/puzzles/placing_jigsaw/normal_jigsaw_board.h"
#include "minigames/puzzles/swap_puzzle/swap_puzzle_board.h"
#include "minigames/puzzles/text_fall/text_fall_board.h"
#include "minigames/puzzles/word_seek/word_seek_board.h"
#include "play/play_driver.h"
#include "services/player_profile.h"

namespace {

constexpr int kSeeds[] = {1, 2, 3};
constexpr Lark::Point kHintButton{215, 560};
constexpr Lark::Point kClueButton{512, 539};
/// Two clicks so far apart are no double click.
constexpr int kClickGap = 600;

void Seed(int seed) {
    Lark::SeedRandom(seed);
    Lark::SeedGameRand(seed);
}

/// The places that a hint lights. A button that has not come back gives none.
std::vector<Lark::Rect> AskForHint(test::AppDriver& driver, BaseBoard& board) {
    driver.Click(kHintButton);
    return board.GetGeneralHint().IsShown() ? board.GetGeneralHint().rectangles : std::vector<Lark::Rect>();
}

void TurnUpright(test::AppDriver& driver, const JigsawPicture& picture, Lark::Point at) {
    for (int turns = 0; turns < 3 && !picture.IsUpright(); ++turns) {
        driver.DoubleClick(at);
    }
}

void Carry(test::AppDriver& driver, Lark::Point from, Lark::Point to) {
    driver.Drag(from, to, 2);
    driver.FastForward(kClickGap);
}

void DragOver(test::AppDriver& driver, const WordSeekField& field, const LetterRun& run,
              bool backwards = false) {
    const Lark::Point first = ToPoint(field.GetCellCenter(run.first, run.row));
    const Lark::Point last = ToPoint(field.GetCellCenter(run.last, run.row));
    driver.Drag(backwards ? last : first, backwards ? first : last, 2);
}

/// A word at rest that a click on its middle would hit; null while there is none.
const textfall::Visual* FindWord(const textfall::TextFallBoard& board, bool listed) {
    for (const auto& visual : board.GetVisualizer().GetShown()) {
        const Lark::Point middle = ToPoint(visual->center);
        if (board.GetNames().Contains(visual->word.text) == listed && visual->word.correct == listed &&
            visual->effectors.size() == 2 && visual->color.alpha > 200 &&
            board.GetVisualizer().HitTest(middle.x, middle.y) == visual.get())
            return visual.get();
    }
    return nullptr;
}

void ClickWord(test::AppDriver& driver, const textfall::TextFallBoard& board, bool listed) {
    ASSERT_TRUE(driver.AdvanceUntil([&] { return FindWord(board, listed) != nullptr; }));
    driver.Click(ToPoint(FindWord(board, listed)->center));
}

void AwaitClue(test::AppDriver& driver, const BaseBoard& board) {
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.AreDialogsClosed(); }, 5000));
    driver.FastForward(1000);
    EXPECT_FALSE(board.IsLevelCompleted()) << "closing the clue wins";
}

}  // namespace

TEST_F(Play, Jigsaw) {
    const Lark::WarningCapture warnings;
    for (const int seed : kSeeds) {
        Seed(seed);
        Enter<JigsawBoard>("OWL_PICTURE");
        WinOwlPicture();
        LeaveWon();
    }
    EXPECT_EQ(warnings.Lines(), std::vector<std::string>());
}

TEST_F(Play, JigsawPieceTurnedUprightInItsPlaceJoinsThere) {
    for (const int seed : kSeeds) {
        Seed(seed);
        auto& board = Enter<JigsawBoard>("OWL_PICTURE");
        const auto& pieces = board.GetPieces().GetAll();
        const auto turned = std::ranges::find_if(pieces, [](const auto& piece) {
            return !piece->picture.IsUpright() && !piece->connections.empty();
        });
        ASSERT_NE(turned, pieces.end()) << "some pieces start turned";
        Pieces::Piece& piece = **turned;
        const Pieces::Connection& link = piece.connections.front();
        const JigsawPicture& neighbour = link.neighbour->picture;
        // A point where the picture lies on top of the heap.
        const auto gripOn = [&](const JigsawPicture& picture) {
            for (int spot = 0; spot < 130 * 130; ++spot) {
                const Lark::Point at = picture.GetCorner() + Lark::Point{spot % 130, spot / 130};
                if (board.GetPieces().PieceAt(at) && &board.GetPieces().PieceAt(at)->picture == &picture)
                    return at;
            }
            ADD_FAILURE() << "the piece is buried";
            return Lark::Point{};
        };
        TurnUpright(driver, neighbour, gripOn(neighbour));
        const Lark::Point clear{700, 420};
        Carry(driver, gripOn(neighbour), gripOn(neighbour) + clear - neighbour.GetCorner());
        // Laid where it belongs beside its neighbour, but still turned: it cannot join yet.
        const Lark::Point from = gripOn(piece.picture);
        Carry(driver, from, from + neighbour.GetCorner() - link.offset - piece.picture.GetCorner());
        ASSERT_EQ(board.GetProgress().found, 0);
        const int score = board.GetScore();
        TurnUpright(driver, piece.picture, gripOn(piece.picture));
        driver.FastForward(kClickGap);
        EXPECT_EQ(board.GetProgress().found, 2)
            << "seed " << seed << ": turned upright in its place, it joins";
        EXPECT_EQ(board.GetScore() - score, 600) << "each piece pays as it joins";
    }
}

void Play::WinOwlPicture() {
    auto& board = Current<JigsawBoard>();
    const auto& pieces = board.GetPieces().GetAll();
    const int score = board.GetScore();
    EXPECT_EQ(board.GetProgress().found, 0);
    EXPECT_EQ(board.GetProgress().total, 9);
    Snap("start");
    // From the top of the heap down, each piece goes to its place in a picture on the lower right.
    for (int index = 8; index >= 0; --index) {
        const JigsawPicture& picture = pieces[index]->picture;
        Lark::Point grip;
        const auto findGrip = [&] {
            for (int spot = 0; spot < 130 * 130; ++spot) {
                grip = {spot % 130, spot / 130};
                if (board.GetPieces().PieceAt(picture.GetCorner() + grip) == pieces[index].get()) return true;
            }
            return false;
        };
        // What has been joined may have to move out of the way.
        const JigsawPicture& anchor = pieces[8]->picture;
        for (const Lark::Point aside : {Lark::Point{590, 300}, {850, 300}, {590, 600}, {850, 600}}) {
            if (!findGrip()) Carry(driver, anchor.GetCorner(), aside);
        }
        ASSERT_TRUE(findGrip());
        EXPECT_FALSE(board.IsLevelCompleted());
        TurnUpright(driver, picture, picture.GetCorner() + grip);
        const Lark::Point last = index == 8 ? Lark::Point{760, 500} : anchor.GetCorner();
        const Lark::Point slip{index % 2 ? 9 : -9, 0};
        Carry(driver, picture.GetCorner() + grip,
              last + Lark::Point{index % 3 - 2, index / 3 - 2} * 130 + grip + slip);
        EXPECT_EQ(board.GetProgress().found, index == 8 ? 0 : 9 - index) << "the counter counts the joined";
        if (index == 4) Snap("middle");
    }
    Snap("end");
    EXPECT_EQ(board.GetScore() - score, 300 * 9) << "every piece has paid";
}

TEST_F(Play, NormalJigsaw) {
    for (const int seed : kSeeds) {
        Seed(seed);
        Enter<NormalJigsawBoard>("FAIR_PICTURE");
        WinFairPicture();
        LeaveWon();
    }
}

void Play::WinFairPicture() {
    auto& board = Current<NormalJigsawBoard>();
    const auto& pieces = board.GetLogic().GetAll();
    Snap("start");
    const std::vector<Lark::Rect> hint = AskForHint(driver, board);
    EXPECT_TRUE(std::ranges::any_of(pieces, [&](const auto& piece) {
        return hint == std::vector{piece->picture.GetScreenRect(), piece->GetEndRect()};
    }));
    driver.FastForward(kClickGap);
    Snap("hint");
    for (int placed = 0; placed < 12; ++placed) {
        ASSERT_EQ(board.GetProgress().found, placed);
        const auto& top =
            **std::find_if(pieces.rbegin(), pieces.rend(), [](const auto& piece) { return !piece->placed; });
        TurnUpright(driver, top.picture, ToPoint(top.picture.center));
        Carry(driver, ToPoint(top.picture.center), CenterOf(top.GetEndRect()) + Lark::Point{9, -9});
        if (placed == 6) {
            Snap("middle");
            // The button is back once the first hint has gone, and points at a piece still loose.
            const std::vector<Lark::Rect> later = AskForHint(driver, board);
            EXPECT_TRUE(std::ranges::any_of(pieces, [&](const auto& piece) {
                return !piece->placed &&
                       later == std::vector{piece->picture.GetScreenRect(), piece->GetEndRect()};
            }));
            driver.FastForward(kClickGap);
        }
    }
    AwaitClue(driver, board);
    Snap("clue");
    driver.Click(kClueButton);
}

TEST_F(Play, SwapPuzzle) {
    for (const int seed : kSeeds) {
        Seed(seed);
        Enter<SwapPuzzleBoard>("CASTLE_TILES");
        WinCastleTiles();
        LeaveWon();
    }
}

void Play::WinCastleTiles() {
    auto& board = Current<SwapPuzzleBoard>();
    const int astray = static_cast<int>(board.GetGrid().GetElements().size());
    const int score = board.GetScore();
    const int total = board.GetProgress().total;
    EXPECT_EQ(board.GetProgress().found, total - astray) << "the tiles that start at home count as found";
    // Where each tile lies at the start, out of place, and where it belongs.
    std::vector<std::pair<Lark::Rect, Lark::Rect>> places;
    for (const SwapPuzzleElement* tile : board.GetGrid().GetElements())
        places.emplace_back(board.GetDrawer().GetCellRect(*tile), board.GetDrawer().GetHomeRect(*tile));
    const ImageLib::Image start = driver.Frame();
    Snap("start");
    for (int moves = 0; !board.GetGrid().IsEmpty(); ++moves) {
        ASSERT_LT(moves, astray);
        std::vector<Lark::Rect> move = AskForHint(driver, board);
        EXPECT_EQ(move.size(), moves < 3 ? 2u : 0u);
        const SwapPuzzleElement& tile = *board.GetGrid().GetElements().front();
        if (move.empty()) move = {board.GetDrawer().GetCellRect(tile), board.GetDrawer().GetHomeRect(tile)};
        driver.Click(CenterOf(move[0]));
        if (moves == 5) Snap("middle");
        driver.Click(CenterOf(move[1]));
        driver.FastForward(kClickGap);
        EXPECT_GT(board.GetProgress().found, total - astray + moves);
    }
    Snap("end");
    EXPECT_EQ(board.GetProgress().found, total) << "the finished picture counts every tile";
    // Out of place a tile is red: its green and blue fall well below what it shows at home.
    const ImageLib::Image end = driver.Frame();
    for (const auto& [lies, belongs] : places) {
        double fall = 0;
        for (int y = 0; y < lies.height; ++y) {
            for (int x = 0; x < lies.width; ++x) {
                const uint32_t astrayPixel = start.pixels[(lies.y + y) * start.width + lies.x + x];
                const uint32_t homePixel = end.pixels[(belongs.y + y) * end.width + belongs.x + x];
                for (const int shift : {0, 8})
                    fall += (static_cast<int>(homePixel >> shift & 0xFF) -
                             static_cast<int>(astrayPixel >> shift & 0xFF)) /
                            2.0;
            }
        }
        EXPECT_GT(fall / (lies.width * lies.height), 40)
            << "the tile that belongs at " << belongs.x << ", " << belongs.y << " lying at " << lies.x << ", "
            << lies.y;
    }
    EXPECT_EQ(board.GetScore() - score, 300 * astray);
    EXPECT_EQ(board.GetStatValue(0), board.GetScore()) << "the tally shows the score";
    AwaitClue(driver, board);
    driver.Click(kClueButton);
}

TEST_F(Play, WordSeek) {
    for (const int seed : kSeeds) {
        Seed(seed);
        Enter<WordSeekBoard>("SPELL_BOOK");
        WinSpellBook();
        LeaveWon();
    }
}

void Play::WinSpellBook() {
    auto& board = Current<WordSeekBoard>();
    const WordSeekField& field = board.GetField();
    // No letter gives a word away: each letter of the words also stands among the letters around them.
    std::set<char16_t> around;
    for (int page = 0; page < field.GetPageCount(); ++page) {
        for (int row = 0; row < field.GetRowCount(); ++row) {
            for (int column = 0; column < field.GetColumnCount(); ++column) {
                const bool inWord =
                    std::ranges::any_of(field.GetPlacements(), [&](const WordSeekPlacement& word) {
                        const LetterRun& run = word.cells;
                        return run.page == page && run.row == row && run.first <= column &&
                               column <= run.last;
                    });
                if (!inWord) around.insert(field.GetText({page, row, column, column}).at(0));
            }
        }
    }
    for (const WordSeekPlacement& word : field.GetPlacements()) {
        for (const char16_t letter : word.word)
            EXPECT_TRUE(around.contains(letter)) << static_cast<char>(letter);
    }
    Snap("lesson");
    DragOver(driver, field, field.GetFirstUnfound()->cells);
    EXPECT_TRUE(board.IsStoryOrTutorialShowing());
    EXPECT_EQ(board.GetTimer().elapsed, 0);
    ReadOn();
    EXPECT_GT(board.GetTimer().elapsed, 0);

    // Four words to each of three pages, after the lesson's own.
    const int words = static_cast<int>(field.GetPlacements().size());
    EXPECT_EQ(words, 13);
    for (int found = 1; found < words; ++found) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return field.GetFirstUnfound() != nullptr; }));
        const LetterRun run = field.GetFirstUnfound()->cells;
        if (found < 3) {
            EXPECT_EQ(AskForHint(driver, board), std::vector{field.GetPixelRect(run)});
        }
        if (found == 3) {
            driver.FastForward(1500);
            driver.Press(ToPoint(field.GetCellCenter(1, 1)));
            driver.MoveMouse(ToPoint(field.GetCellCenter(3, 1)));
            Snap("middle");
            driver.Release({});
        }
        DragOver(driver, field, run, true);
        DragOver(driver, field, run);
        EXPECT_EQ(board.GetProgress().found, found + 1);
    }
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.AreDialogsClosed(); }));
    EXPECT_EQ(board.GetStatValue(0), words * 300) << "the tally shows the score";
    EXPECT_GT(board.GetStatValue(4), 0) << "and a bonus for the time left";
    driver.FastForward(3000);
    Snap("tally");
    driver.Click({512, 400});
    ASSERT_TRUE(driver.AdvanceUntil([&] { return board.AreEndPicturesShowing(); }, 5000));
    driver.FastForward(1000);
    Snap("ending");
    driver.Click(kCorner);
}

TEST_F(Play, TextFall) {
    for (const int seed : kSeeds) {
        Seed(seed);
        Open("WHISPERS");
        driver.FastForward(4000);
        Snap("story");
        WinWhispers();
        LeaveWon();
    }
}

TEST_F(Play, TextFallWordsAtRestNeverCoverNorTouchEachOther) {
    for (const int seed : kSeeds) {
        Seed(seed);
        Open("WHISPERS");
        driver.FastForward(4000);
        ReadOn(4000);
        const auto& board = Current<textfall::TextFallBoard>();
        for (int look = 0; look < 600; ++look) {
            driver.FastForward(50);
            std::vector<const textfall::Visual*> resting;
            for (const auto& visual : board.GetVisualizer().GetShown()) {
                if (visual->effectors.size() == 2) resting.push_back(visual.get());
            }
            for (size_t one = 0; one < resting.size(); ++one) {
                for (size_t other = 0; other < one; ++other) {
                    // Two words closer than a narrow letter read as one.
                    const Lark::Rect box = resting[one]->GetScreenRect();
                    const Lark::Rect spaced{box.x - 12, box.y - 12, box.width + 24, box.height + 24};
                    ASSERT_FALSE(spaced.Intersects(resting[other]->GetScreenRect()))
                        << "seed " << seed << ": " << resting[one]->word.text << " against "
                        << resting[other]->word.text;
                }
            }
        }
    }
}

void Play::WinWhispers() {
    ReadOn(4000);
    auto& board = Current<textfall::TextFallBoard>();
    Snap("start");
    for (int miss = 0; miss < 3; ++miss) {
        EXPECT_LT(board.GetTimer().elapsed, 30);
        ClickWord(driver, board, false);
    }
    EXPECT_GT(board.GetTimer().elapsed, 30);
    // The button tells how many hints are left at every step, also while one is shown and the button waits.
    int hintsLeft = 3;
    const auto expectCount = [&] {
        const std::string left = hintsLeft > 0 ? std::to_string(hintsLeft) : std::string();
        EXPECT_EQ(board.GetMinigameHint()->GetCount().GetText(), left);
    };
    expectCount();
    EXPECT_EQ(AskForHint(driver, board).size(), 1u);
    --hintsLeft;
    driver.Advance(100);
    Snap("hint");
    expectCount();

    for (int found = 1; found <= 8; ++found) {
        ClickWord(driver, board, true);
        EXPECT_EQ(board.GetProgress().found, found);
        if (found <= 2) {
            // Asked while the word just found still flies to its picture, and again once the first is
            // over.
            ASSERT_TRUE(driver.AdvanceUntil([&] { return !board.GetGeneralHint().IsShown(); }));
            std::vector<Lark::Rect> hint = AskForHint(driver, board);
            if (hint.empty()) {
                // No word to find was in view, and so the button is still to be had.
                ASSERT_TRUE(driver.AdvanceUntil([&] { return FindWord(board, true) != nullptr; }));
                hint = AskForHint(driver, board);
            }
            ASSERT_EQ(hint.size(), 1u) << "the hint button has not come back";
            --hintsLeft;
            expectCount();
            const auto& shown = board.GetVisualizer().GetShown();
            const auto lit = std::ranges::find(shown, hint[0], &textfall::Visual::GetScreenRect);
            ASSERT_NE(lit, shown.end());
            EXPECT_TRUE((*lit)->word.correct && board.GetNames().Contains((*lit)->word.text))
                << "the hint lights " << (*lit)->word.text << ", which is no word to find";
        }
        driver.FastForward(kClickGap);
        expectCount();
        if (found == 3) Snap("middle");
    }
    Snap("end");
    AwaitClue(driver, board);
    driver.Click(kClueButton);
}

/// A timed puzzle and its time in seconds. Each is a test of its own: a run of them takes long on a busy
/// machine.
struct TimedLevel {
    const char* name;
    int seconds;
};

class TimedPuzzle : public Play, public testing::WithParamInterface<TimedLevel> {};

TEST_P(TimedPuzzle, IsLostWhenItsTimeRunsOut) {
    const auto& [name, seconds] = GetParam();
    Open(name);
    driver.FastForward(4000);
    ReadOn(4000);
    auto& board = dynamic_cast<TimedBoard&>(*app.GetCurrentBoard());
    if (auto* seek = dynamic_cast<WordSeekBoard*>(&board)) {
        // Its clock starts with the lesson that follows the first word.
        DragOver(driver, seek->GetField(), seek->GetField().GetFirstUnfound()->cells);
        ReadOn();
    }
    // Help that comes up meanwhile stops the clock until it is read.
    for (int read = 0; read < 5 && !board.IsTimeUp(); ++read) {
        ASSERT_TRUE(driver.AdvanceUntil([&] { return board.IsTimeUp() || board.IsStoryOrTutorialShowing(); },
                                        (seconds + 5) * 1000));
        ReadOn();
    }
    ASSERT_TRUE(board.IsTimeUp());
    EXPECT_GT(board.GetTimer().elapsed, seconds - 5) << "it ran out early";
    driver.FastForward(4000);
    Snap("time up");
    driver.Click(kCorner);
    driver.FastForward(500);
    EXPECT_EQ(app.GetCurrentBoard(), nullptr);
    EXPECT_FALSE(app.GetProfile().IsLevelCompleted(name));
}

INSTANTIATE_TEST_SUITE_P(Play, TimedPuzzle,
                         testing::Values(TimedLevel{"OWL_PICTURE", 420}, TimedLevel{"FAIR_PICTURE", 360},
                                         TimedLevel{"CASTLE_TILES", 300}, TimedLevel{"SPELL_BOOK", 600},
                                         TimedLevel{"WHISPERS", 240}),
                         [](const testing::TestParamInfo<TimedLevel>& info) {
                             return std::string(info.param.name);
                         });
