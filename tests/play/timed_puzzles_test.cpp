// The puzzles that run against a clock: won with the mouse, and lost when the time runs out.

#include <algorithm>
#include <set>

#include "base/diag/warning.h"
#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "boards/dialogs/stats_dialog.h"
#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "minigames/puzzles/joining_jigsaw/jigsaw_board.h"
#include "minigames/puzzles/placing_jigsaw/normal_jigsaw_board.h"
#include "minigames/puzzles/swap_puzzle/swap_puzzle_board.h"
#include "minigames/puzzles/text_fall/text_fall_board.h"
#include "minigames/puzzles/word_seek/word_seek_board.h"
#include "play/hint_tab.h"
#include "play/on_screen.h"
#include "play/play_driver.h"
#include "services/player_profile.h"
#include "services/texts.h"
#include "story/story_texts.h"
#include "story/tool_tip.h"
#include "support/plain_board.h"
#include "support/project_paths.h"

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

/// The strongly coloured pixels on the word cards of the spell book: on the card of that word alone, or on
/// all the others. The parchment and the ink are browns that stay below the threshold.
int CountColouredCardPixels(test::AppDriver& driver, const std::string& word, bool itsOwn) {
    const ImageLib::Image frame = driver.Frame();
    const SimpleXml level(test::BinaryDir() + "/game/minigames/timed/words.xml");
    int coloured = 0;
    for (SimpleXmlNode card = level.GetRoot("Word"); card; card.Next()) {
        if ((card.GetString("word") == word) != itsOwn) continue;
        const SimpleXmlNode picture = card.GetChild("hidden_pic");
        const int left = picture.GetInt("x");
        const int top = picture.GetInt("y");
        // The thing's part of the card, above its name.
        for (int y = top + 4; y < top + 64; ++y) {
            for (int x = left + 4; x < left + 64; ++x) {
                const uint32_t pixel = frame.pixels[(static_cast<size_t>(y) * frame.width) + x];
                const int red = static_cast<int>((pixel >> 16) & 0xFF);
                const int green = static_cast<int>((pixel >> 8) & 0xFF);
                const int blue = static_cast<int>(pixel & 0xFF);
                coloured += std::max({red, green, blue}) - std::min({red, green, blue}) > 110;
            }
        }
    }
    return coloured;
}

/// Plainly in sight, and neither flying to its picture nor falling away after a click.
bool IsWordAtRest(const textfall::Visual& visual) {
    return visual.color.alpha > 200 && std::ranges::none_of(visual.effectors, [](const auto& effector) {
               return dynamic_cast<const graphic::MoveEffector*>(effector.get()) != nullptr;
           });
}

/// The warning that a run of misses raises stands clear of every word on the screen.
void ExpectTheWarningClearOfTheWords(const textfall::TextFallBoard& board) {
    for (const auto& warning : board.GetWarnings()) {
        const Lark::Rect box = warning->GetScreenRect();
        for (const auto& word : board.GetVisualizer().GetShown()) {
            ASSERT_FALSE(box.Intersects(word->GetScreenRect()))
                << "the warning at " << test::Describe(box) << " covers " << word->word.text << " at "
                << test::Describe(word->GetScreenRect());
        }
    }
}

/// The pixels that a word's letters ink, where they fall on the screen, as the word draws itself.
std::vector<Lark::Point> InkOfWord(int width, int height, textfall::Visual& word) {
    ImageCanvas canvas(width, height);
    word.Draw(&canvas.graphics);
    const uint32_t* bits = canvas.image->ReadBits();
    std::vector<Lark::Point> ink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((bits[y * width + x] >> 24) > 115) ink.push_back({x, y});
        }
    }
    return ink;
}

/// How many of those pixels show the word's colour in the frame, so that no other word hides them.
size_t CountShown(const ImageLib::Image& frame, const std::vector<Lark::Point>& ink,
                  const Lark::Color& colour) {
    return static_cast<size_t>(std::ranges::count_if(ink, [&](Lark::Point at) {
        const uint32_t pixel = frame.pixels[at.y * frame.width + at.x];
        const int channels[] = {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                                static_cast<int>(pixel & 0xFF)};
        return std::abs(channels[0] - colour.red) < 60 && std::abs(channels[1] - colour.green) < 60 &&
               std::abs(channels[2] - colour.blue) < 60;
    }));
}

/// A word at rest that a click on its middle would hit; null while there is none.
const textfall::Visual* FindWord(const textfall::TextFallBoard& board, bool listed) {
    for (const auto& visual : board.GetVisualizer().GetShown()) {
        const Lark::Point middle = ToPoint(visual->center);
        if (board.GetNames().Contains(visual->word.text) == listed && visual->word.correct == listed &&
            IsWordAtRest(*visual) && board.GetVisualizer().HitTest(middle.x, middle.y) == visual.get())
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
        // What each paid rises from the join and fades within two seconds.
        const InterfaceScore& panel = board.GetScorePanel();
        EXPECT_EQ(panel.CountRisingTexts(), 2u);
        driver.FastForward(2100);
        EXPECT_EQ(panel.CountRisingTexts(), 0u) << "the points that the join paid stay on the screen";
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
        // A loose piece that lay by chance where its neighbour was dropped joins it too: the counter counts
        // every piece that stands in its place beside the first.
        int inPlace = 0;
        for (int each = 0; each < 9; ++each) {
            const Lark::Point place = anchor.GetCorner() + Lark::Point{each % 3 - 2, each / 3 - 2} * 130;
            inPlace +=
                pieces[each]->picture.IsUpright() && pieces[each]->picture.GetCorner() == place ? 1 : 0;
        }
        EXPECT_GE(inPlace, 9 - index);
        EXPECT_EQ(board.GetProgress().found, inPlace > 1 ? inPlace : 0) << "the counter counts the joined";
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

TEST_F(Play, PlacingJigsawPieceTurnedUprightInItsPlaceLocksThere) {
    for (const int seed : kSeeds) {
        Seed(seed);
        auto& board = Enter<NormalJigsawBoard>("FAIR_PICTURE");
        const auto& pieces = board.GetLogic().GetAll();
        const auto turned =
            std::ranges::find_if(pieces, [](const auto& piece) { return !piece->picture.IsUpright(); });
        ASSERT_NE(turned, pieces.end()) << "some pieces start turned";
        const JigsawLogic::Piece& piece = **turned;
        // A point where the piece lies on top of the heap.
        const auto grip = [&] {
            const Lark::Rect rect = piece.picture.GetScreenRect();
            for (int spot = 0; spot < rect.width * rect.height; ++spot) {
                const Lark::Point at{rect.x + spot % rect.width, rect.y + spot / rect.width};
                if (board.GetLogic().PieceAt(at) == &piece) return at;
            }
            ADD_FAILURE() << "the piece is buried";
            return Lark::Point{};
        };
        // Laid in its place but still turned: it stays loose.
        const Lark::Point from = grip();
        Carry(driver, from, from + ToPoint(piece.end) - piece.picture.GetCorner() + Lark::Point{6, -6});
        ASSERT_FALSE(piece.placed);
        ASSERT_EQ(board.GetProgress().found, 0);
        const int score = board.GetScore();
        TurnUpright(driver, piece.picture, grip());
        driver.FastForward(kClickGap);
        EXPECT_TRUE(piece.placed) << "seed " << seed << ": turned upright in its place, it locks there";
        EXPECT_EQ(board.GetProgress().found, 1);
        EXPECT_EQ(board.GetScore() - score, 300) << "it pays as a drop in its place does";
        EXPECT_EQ(piece.picture.GetDrawPosition(), piece.end) << "it snaps to its place";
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

// The score panel slides in with nothing on it to aim at that moves away, and once it is at rest a click on
// its Continue goes on.
TEST_F(Play, ScoreDialogOffersContinueOnceAtRest) {
    Enter<SwapPuzzleBoard>("CASTLE_TILES");
    WinCastleTiles();
    const Lark::WidgetManager& manager = *app.GetWidgetManager();
    const std::string label = app.GetTexts().GetText("BUTTON_CONTINUE");
    const StatsDialog* dialog = nullptr;
    ASSERT_TRUE(driver.AdvanceUntil(
        [&] {
            const std::vector<const StatsDialog*> shown = test::Shown<StatsDialog>(manager);
            dialog = shown.empty() ? nullptr : shown.front();
            return dialog != nullptr;
        },
        20000));
    int sliding = 0;
    for (; dialog->IsTransitionActive(); ++sliding) {
        ASSERT_LT(sliding, 100);
        EXPECT_EQ(FindButton(manager, label), nullptr) << "Continue moves as the panel slides in";
        driver.Advance(20);
    }
    EXPECT_GT(sliding, 5) << "the panel no longer slides in";
    const Lark::Widget* button = FindButton(manager, label);
    ASSERT_TRUE(button);
    Snap("at rest");
    Click(*button);
    EXPECT_TRUE(driver.AdvanceUntil([&] { return !dialog->IsOpen(); }, 3000))
        << "the click on Continue did nothing";
}

void Play::WinCastleTiles() {
    auto& board = Current<SwapPuzzleBoard>();
    const int astray = static_cast<int>(board.GetGrid().GetElements().size());
    const int score = board.GetScore();
    const int total = board.GetProgress().total;
    EXPECT_EQ(board.GetProgress().found, 0) << "a tile that starts at home is not counted";
    EXPECT_EQ(astray, total) << "the castle starts with every tile out of place";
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
        EXPECT_GT(board.GetProgress().found, moves);
    }
    Snap("end");
    EXPECT_EQ(board.GetProgress().found, astray) << "the counter counts the tiles brought home";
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

namespace {

// Rows start one of the page's words somewhere it does not go on, so the eye cannot stop at the first pair of
// letters that fits. The filler is dealt at random, so this holds for the seeded deals that the test plays,
// not for every deal: a page with fewer is rare, not wrong.
void ExpectFalseStarts(const WordSeekField& field) {
    int inTheBook = 0;
    for (int page = 1; page < field.GetPageCount(); ++page) {
        std::vector<std::u16string> onPage;
        for (const WordSeekPlacement& word : field.GetPlacements())
            if (word.cells.page == page) onPage.push_back(word.word.substr(0, 2));
        int deceiving = 0;
        for (int row = 0; row < field.GetRowCount(); ++row) {
            const std::u16string letters = field.GetText({page, row, 0, field.GetColumnCount() - 1});
            const bool falseStart = std::ranges::any_of(onPage, [&](const std::u16string& start) {
                for (size_t at = letters.find(start); at != std::u16string::npos;
                     at = letters.find(start, at + 1)) {
                    const bool itsWord = std::ranges::any_of(field.GetPlacements(), [&](const auto& word) {
                        return word.cells.page == page && word.cells.row == row &&
                               word.cells.first == static_cast<int>(at) && word.word.starts_with(start);
                    });
                    if (!itsWord) return true;
                }
                return false;
            });
            deceiving += falseStart ? 1 : 0;
        }
        EXPECT_GE(deceiving, 1) << "page " << page << " has no false start";
        inTheBook += deceiving;
    }
    // Three words a page leave only two or three beginnings to echo, and so some pages echo fewer than
    // others.
    EXPECT_GE(inTheBook, 2 * (field.GetPageCount() - 1)) << "the book has few false starts";
}

// The tip that points at the lesson's word leaves the word and the goal beside the page in sight.
void ExpectTheLessonsTipBesideItsWord(const Lark::WidgetManager& widgets, const WordSeekField& field) {
    const SimpleXml level(test::BinaryDir() + "/game/minigames/timed/words.xml");
    const Lark::Rect goalText = ReadXmlRect(level.GetRoot("GoalText"), "x", "y", "width", "height");
    const auto* tip = test::FindWidget<ToolTipFrameDialog>(widgets);
    ASSERT_NE(tip, nullptr);
    const Lark::Rect tipRect = test::OnScreen(*tip);
    const Lark::Rect word = field.GetPixelRect(field.GetFirstUnfound()->cells);
    EXPECT_FALSE(tipRect.Intersects(goalText)) << "the tip covers the goal at " << test::Describe(tipRect);
    EXPECT_FALSE(tipRect.Intersects(word))
        << "the tip at " << test::Describe(tipRect) << " covers its word at " << test::Describe(word);
}

}  // namespace

// Wherever the deal puts the lesson's word, at the start of its row, in the middle or at its end, its tip
// stands beside it.
TEST_F(Play, SpellBookLessonsTipLeavesItsWordInSightOnEveryDeal) {
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Seed(seed);
        Enter<WordSeekBoard>("SPELL_BOOK");
        Snap("deal " + std::to_string(seed));
        ExpectTheLessonsTipBesideItsWord(*app.GetWidgetManager(), Current<WordSeekBoard>().GetField());
    }
}

TEST_F(Play, WordSeek) {
    for (const int seed : kSeeds) {
        Seed(seed);
        Enter<WordSeekBoard>("SPELL_BOOK");
        ExpectFalseStarts(Current<WordSeekBoard>().GetField());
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
    ExpectTheLessonsTipBesideItsWord(*app.GetWidgetManager(), field);
    if (HasFatalFailure()) return;
    DragOver(driver, field, field.GetFirstUnfound()->cells);
    EXPECT_TRUE(board.IsStoryOrTutorialShowing());
    EXPECT_EQ(board.GetTimer().elapsed, 0);
    ReadOn();
    EXPECT_GT(board.GetTimer().elapsed, 0);

    // Three words to each of six pages, after the lesson's own, so that each page asks which of the cards
    // still dark lie on it, and on each page two of them begin with the same two letters.
    const int words = static_cast<int>(field.GetPlacements().size());
    EXPECT_EQ(words, 19);
    const auto* closing = story::Texts::Instance().Find("SPELL_BOOK_END");
    ASSERT_TRUE(closing);
    EXPECT_THAT(closing->front().text, testing::HasSubstr("Nineteen words")) << "Orlo counts the words found";
    for (int page = 1; page < field.GetPageCount(); ++page) {
        std::vector<std::u16string> onPage;
        for (const WordSeekPlacement& word : field.GetPlacements())
            if (word.cells.page == page) onPage.push_back(word.word.substr(0, 2));
        EXPECT_EQ(onPage.size(), 3u) << "page " << page;
        const auto alike = std::ranges::count_if(
            onPage, [&](const std::u16string& start) { return std::ranges::count(onPage, start) > 1; });
        EXPECT_GE(alike, 2) << "page " << page;
    }
    // Until its word is found a card shows the shape of its thing in ink, no colour of it.
    ASSERT_TRUE(driver.AdvanceUntil([&] { return field.GetFirstUnfound() != nullptr; }));
    driver.FastForward(1500);
    const std::string lesson = "HAT";
    EXPECT_EQ(CountColouredCardPixels(driver, lesson, false), 0) << "a card still unfound shows its colours";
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
    EXPECT_GT(CountColouredCardPixels(driver, lesson, false), 2000) << "the found cards show their things";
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

const textfall::TextFallBoard& Play::OpenWhispers(int seed) {
    Seed(seed);
    Open("WHISPERS");
    driver.FastForward(4000);
    ReadOn(4000);
    return Current<textfall::TextFallBoard>();
}

TEST_F(Play, TextFallWordsAtRestNeverCoverNorTouchEachOther) {
    // Two words whose letters come closer than this read as one.
    constexpr int kInkGap = 6;
    for (const int seed : kSeeds) {
        const auto& board = OpenWhispers(seed);
        std::vector<textfall::Visual*> seen;
        for (int look = 0; look < 600; ++look) {
            driver.FastForward(50);
            std::vector<textfall::Visual*> resting;
            for (const auto& visual : board.GetVisualizer().GetShown()) {
                if (IsWordAtRest(*visual)) resting.push_back(visual.get());
            }
            if (resting == seen) continue;  // words at rest stay where they are
            seen = resting;
            const ImageLib::Image frame = driver.Frame();
            std::vector<int> owner(frame.pixels.size(), -1);
            std::vector<std::vector<Lark::Point>> inks;
            for (size_t word = 0; word < resting.size(); ++word) {
                std::vector<Lark::Point>& ink =
                    inks.emplace_back(InkOfWord(frame.width, frame.height, *resting[word]));
                ASSERT_FALSE(ink.empty()) << resting[word]->word.text << " draws no letters";
                EXPECT_GT(CountShown(frame, ink, resting[word]->color), ink.size() / 2)
                    << "seed " << seed << ": " << resting[word]->word.text << " does not show on the screen";
                for (const Lark::Point at : ink) owner[at.y * frame.width + at.x] = static_cast<int>(word);
            }
            for (size_t word = 0; word < resting.size(); ++word) {
                for (const Lark::Point at : inks[word]) {
                    for (int dy = -kInkGap; dy <= kInkGap; ++dy) {
                        for (int dx = -kInkGap; dx <= kInkGap; ++dx) {
                            const int x = at.x + dx;
                            const int y = at.y + dy;
                            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                            const int other = owner[y * frame.width + x];
                            ASSERT_TRUE(other < 0 || other == static_cast<int>(word))
                                << "seed " << seed << ": the letters of " << resting[word]->word.text
                                << " come within " << std::max(std::abs(dx), std::abs(dy)) << " px of "
                                << resting[other]->word.text << "'s at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

// The warning that three quick misses raise never covers a word: not one that stood there as it came, nor
// one that comes while it rises, nor the word just missed as it falls away.
TEST_F(Play, TextFallWarningLeavesEveryWordInSight) {
    int warned = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        const auto& board = OpenWhispers(seed);
        for (int miss = 0; miss < 3; ++miss) ClickWord(driver, board, false);
        // Now and then the decoys come too slowly for three quick misses.
        warned += board.GetWarnings().empty() ? 0 : 1;
        while (!board.GetWarnings().empty()) {
            SCOPED_TRACE(seed);
            ExpectTheWarningClearOfTheWords(board);
            if (HasFatalFailure()) return;
            driver.FastForward(50);
        }
    }
    EXPECT_GE(warned, 20);
}

// A careful player picks the newest word of the list that has come to rest, reads it against the list and
// clicks where it stands a few seconds later; such a player finds every word in time.
TEST_F(Play, TextFallLeavesAWordLongEnoughToReadAndClick) {
    constexpr int kLookMs = 1000;
    constexpr int kReadAndClickMs = 4500;
    for (const int seed : kSeeds) {
        const auto& board = OpenWhispers(seed);
        while (board.GetProgress().found < 8 && !board.IsTimeUp()) {
            const auto& shown = board.GetVisualizer().GetShown();
            const auto newest = std::ranges::find_if(shown.rbegin(), shown.rend(), [&](const auto& visual) {
                return board.GetNames().Contains(visual->word.text) && visual->word.correct &&
                       IsWordAtRest(*visual);
            });
            if (newest == shown.rend()) {
                driver.FastForward(kLookMs);
                continue;
            }
            const Lark::Point at = ToPoint((*newest)->center);
            driver.FastForward(kReadAndClickMs);
            if (board.IsTimeUp()) break;  // a click now would leave the board
            driver.Click(at);
            driver.FastForward(kClickGap);
        }
        EXPECT_EQ(board.GetProgress().found, 8) << "seed " << seed;
        EXPECT_FALSE(board.IsTimeUp()) << "seed " << seed;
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
    // The button tells how many hints are left at every step, also while one is shown and the button waits,
    // and a nought once they are spent.
    int hintsLeft = 3;
    Lark::Font* digits = board.GetMinigameHint()->GetCount().GetFont();
    const auto expectCount = [&] {
        const HintTab tab = ReadHintTab(FrameForHintTab(driver, *app.GetWidgetManager(), app.GetProfile()));
        ASSERT_FALSE(tab.ink.empty()) << "the tab is blank with " << hintsLeft << " hints left";
        std::set<std::pair<int, int>> shown;
        const Lark::Rect box = tab.InkBox();
        for (const Lark::Point at : tab.ink) shown.emplace(at.x - box.x, at.y - box.y);
        const std::set<std::pair<int, int>> expected = InkOf(digits, std::to_string(hintsLeft));
        EXPECT_LT(CountApart(shown, expected) + CountApart(expected, shown), expected.size() / 5)
            << "the tab does not show " << hintsLeft;
    };
    expectCount();
    EXPECT_EQ(AskForHint(driver, board).size(), 1u);
    --hintsLeft;
    driver.Advance(100);
    Snap("hint");
    expectCount();
    // The hint holds the words, the one just missed too, while the warning rises on.
    ExpectTheWarningClearOfTheWords(board);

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
