// The rules of the puzzles against the clock, and their boards on damaged files.
#include <algorithm>
#include <set>

#include "minigames/puzzles/joining_jigsaw/jigsaw_board.h"
#include "minigames/puzzles/placing_jigsaw/normal_jigsaw_board.h"
#include "minigames/puzzles/swap_puzzle/swap_puzzle_board.h"
#include "minigames/puzzles/text_fall/text_fall_board.h"
#include "minigames/puzzles/word_seek/word_seek_board.h"
#include "minigames/scene_boards.h"

namespace {

SimpleXml Parsed(const std::string& text) {
    SimpleXml document;
    document.Parse(text);
    return document;
}

struct TimedPuzzles : SceneBoards {
    TimedPuzzles() { game.AddPicture("piece", 20, 20); }
};

}  // namespace

TEST_F(TimedPuzzles, PiecesJoinUpToTheThresholdAndOnlyUpright) {
    // The second is on top, and knows nothing of the first.
    Pieces pieces(Parsed(R"(<Treshold value="5"/><Rect width="500" height="500"/>
        <Piece id="1" path="piece"><Connect id="2" x="20"/><Connect id="7"/></Piece><Piece id="2" path="piece"/>)"));
    JigsawPicture& left = pieces.GetAll()[0]->picture;
    JigsawPicture& right = pieces.GetAll()[1]->picture;
    const auto carry = [&](const JigsawPicture& picture, Lark::Point to) {
        pieces.TakePiece(picture.GetCorner());
        pieces.DragPiece(to);
        return pieces.DropPiece().size();
    };
    carry(right, {120, 100});
    EXPECT_EQ(carry(left, {94, 100}), 0u);
    right.RotateQuarters(1);
    EXPECT_EQ(carry(left, {95, 100}), 0u);
    right.RotateQuarters(3);
    EXPECT_FALSE(pieces.IsAssembled());
    EXPECT_EQ(pieces.CountJoined(), 0);
    EXPECT_EQ(carry(left, {95, 100}), 1u);
    EXPECT_EQ(right.GetCorner(), (Lark::Point{115, 100}));
    EXPECT_TRUE(pieces.IsAssembled());
    EXPECT_EQ(pieces.CountJoined(), 2) << "either end of a join counts";

    carry(right, {300, 300});
    EXPECT_FALSE(pieces.IsAssembled());
    carry(left, {900, -9});
    EXPECT_EQ(right.GetCorner(), (Lark::Point{500, 0})) << "only the dragged piece is kept inside";
    EXPECT_TRUE(warnings.Mentions("no piece 7"));
}

TEST_F(TimedPuzzles, APieceLocksOnlyNearerThanTheThreshold) {
    JigsawLogic logic(
        game.Element("J", R"(<J treshold="5"><Piece path="piece"><end_pos x="100" y="100"/></Piece>
        <working_rect w="500" h="500"/><spawn_rect x="7" y="8" w="10" h="10"/></J>)"));
    logic.TakePiece({7, 8});
    EXPECT_EQ(logic.ReleasePiece({105, 100}), nullptr);
    logic.TakePiece({105, 100});
    ASSERT_NE(logic.ReleasePiece({104, 96}), nullptr);
    EXPECT_EQ(logic.GetAll()[0]->picture.GetCorner(), (Lark::Point{100, 100}));
    EXPECT_EQ(logic.PieceAt({105, 105}), nullptr);
    EXPECT_EQ(logic.RandomLoosePiece(), nullptr);
}

TEST(SwapPuzzle, TilesStartAstrayAndASwapIsRememberedUntilItIsUndone) {
    // No tile starts at home but those that the level puts there: not even the one left for the last cell.
    for (int round = 0; round < 200; ++round) {
        EXPECT_EQ(SwapPuzzleGrid(3, 3, 0).TakeMatches().size(), 0u);
        EXPECT_EQ(SwapPuzzleGrid(4, 4, 0).TakeMatches().size(), 0u);
        EXPECT_EQ(SwapPuzzleGrid(3, 3, 4).TakeMatches().size(), 4u);
    }
    SwapPuzzleGrid grid(1, 2, 0);
    GridSwapper<SwapPuzzleElement> swapper(grid, 1, nullptr);
    swapper.Begin(0, 0, 0, 2);
    EXPECT_FALSE(swapper.IsRunning());
    for (const bool undone : {false, true, false}) {
        swapper.Begin(0, 0, 0, 1);
        EXPECT_TRUE(grid.IsEmpty());
        swapper.Finish();
        EXPECT_EQ(swapper.previousFirst == nullptr, undone);
    }
    EXPECT_EQ(grid.TakeMatches().size(), 2u);

    const GridDrawer cells{{100, 50}, 61, 61};
    EXPECT_EQ(cells.GetCellRect(80, 80, 1, 0), Lark::Rect(151, 40, 80, 80));
    EXPECT_EQ(cells.GetCellAt(99, 111), (Lark::Point{-1, 1}));
}

TEST(WordSeek, WordsAreDealtToThePagesInTurnAndCountOnce) {
    for (const auto& [tutorial, expected] :
         {std::pair{false, std::vector{0, 1, 0, 1, 0}}, {true, {0, 1, 2, 1, 2}}}) {
        WordSeekField field({{100, 50, 320, 90}, 8, 3, 2, tutorial},
                            {u"AB", u"CD", u"TOO LONG", u"EF", u"GH", u"SEVENTH"}, u"x");
        std::vector<int> pages;
        for (const WordSeekPlacement& placement : field.GetPlacements()) {
            pages.push_back(placement.cells.page);
            EXPECT_EQ(field.GetText(placement.cells), placement.word);
        }
        EXPECT_EQ(pages, expected);
        EXPECT_EQ(field.GetPlacements().back().cells.first, 0);
        EXPECT_NE(field.Claim(field.GetPlacements()[0].cells), nullptr);
        EXPECT_EQ(field.Claim(field.GetPlacements()[0].cells), nullptr);
        EXPECT_EQ(field.IsPageComplete(), tutorial);
    }
}

TEST(WordSeek, ASelectionStaysInItsRow) {
    const WordSeekField field({{100, 50, 320, 90}, 8, 3, 1}, {}, u"x");
    EXPECT_EQ(field.GetPixelRect({0, 2, 4, 6}), Lark::Rect(257, 109, 126, 36));
    WordSeekSelector selector(field);
    selector.Begin({310, 20});
    EXPECT_FALSE(selector.GetSelection());
    selector.Begin({310, 21});
    selector.Drag({190, 130});
    EXPECT_EQ(selector.GetSelection(), (LetterRun{0, 0, 2, 5}));
    selector.Drag({900, 0});
    EXPECT_EQ(selector.GetSelection(), (LetterRun{0, 0, 5, 7}));
}

TEST_F(TimedPuzzles, FallingWordsComeFromTheWindowAndTwinsHaveAnotherColour) {
    game.LoadTexts(R"(<text id="A" value="a"/><text id="B" value="b"/><text id="C" value="c"/>)");
    const SimpleXml config = Parsed(R"(
        <Words><Word><correct value="A"/></Word><Word><correct value="B"/></Word><Word><correct value="C"/></Word></Words>
        <Visualizer x="50" y="60" width="300" height="200" max_words="5" life_time_min="0.1" life_time_max="0.3">
            <font scale_min="1" scale_max="1"/></Visualizer>
        <random wrong_coeff="0.5"/>
        <Colors><random color_to_uncorrect_coeff="2"/><color color="FF0000FF"/><color color="0000FFFF"/></Colors>)");
    textfall::Words words(config);
    words.window = 2;
    textfall::Visualizer visualizer(words, config);
    std::set<std::pair<std::string, bool>> seen;
    for (int step = 0; step < 300; ++step) {
        visualizer.Update(kTimeStep);
        EXPECT_NE(visualizer.FirstCorrectGraphic(), nullptr);
        for (const auto& visual : visualizer.GetShown()) {
            seen.emplace(visual->word.text, visual->word.correct);
            EXPECT_EQ(visual->color.red == visual->word.color.red, visual->word.correct);
            EXPECT_TRUE(Lark::Rect(50, 60, 300, 200).Encloses(visual->GetScreenRect()));
        }
    }
    EXPECT_EQ(seen, (decltype(seen){{"a", false}, {"a", true}, {"b", false}, {"b", true}}));
}

TEST_F(TimedPuzzles, DamagedFilesNeitherCrashNorHang) {
    game.folder.Write("bare.xml", "<None/>");
    game.folder.Write("odd.xml", R"(<leveltime time="60"/>
        <Piece path="gone"><Connect/></Piece><Piece/><Pieces rotated="9"/><Jigsaw rotated="9"><Piece/></Jigsaw>
        <Grid original_pic="piece" width="2000000000" height="-1"/><AlreadyInPlace count="50"/>
        <Word word="a"/><Word/><Word word="b"/><Field chars_x="2" pages="-4"/><Tutorial/>
        <Words><Word/></Words><Visualizer max_words="9" life_time_max="1"><font scale_min="1"/></Visualizer>)");
    const auto play = [this](std::unique_ptr<TimedBoard> board) {
        game.currentScreen = board.get();
        stage.manager.AddWidget(board.get());
        for (int round = 0; round < 3; ++round) {
            Click(*board, 0, 0);
            board->UseHint();
            Run(*board, 100);
            board->Draw(game.BeginFrame());
        }
        stage.manager.RemoveWidget(board.get());
        game.currentScreen = nullptr;
    };
    for (const char* file : {"gone.xml", "bare.xml", "odd.xml"}) {
        game.calls.clear();
        play(std::make_unique<JigsawBoard>(game, file, file));
        play(std::make_unique<NormalJigsawBoard>(game, file, file));
        play(std::make_unique<SwapPuzzleBoard>(game, file, file));
        play(std::make_unique<WordSeekBoard>(game, file, file));
        play(std::make_unique<textfall::TextFallBoard>(game, file, file));
        if (file == std::string("gone.xml")) {
            EXPECT_EQ(std::ranges::count(game.calls, "MarkCurrentLevelCompleted"), 0);
        }
    }
    EXPECT_TRUE(warnings.Mentions("not every word fits"));
}

TEST_F(TimedPuzzles, TilesThatStartAtHomeAreNotAmongTheFound) {
    game.folder.Write("swap.xml", R"(<leveltime time="60"/>
        <Grid original_pic="piece" width="4" height="4"/><AlreadyInPlace count="3"/>)");
    const SwapPuzzleBoard board(game, "swap.xml", "swap.xml");
    EXPECT_LE(board.GetGrid().GetElements().size(), 13u) << "three tiles leave at once";
    EXPECT_EQ(board.GetProgress().found, 0);
    EXPECT_EQ(board.GetProgress().total, 16);
}
