// Which board each level type gets, and which close-up each sub-location type.

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "game/level_factory.h"
#include "game/scene_boards.h"
#include "hidden_object_boards/earlier/name_boards.h"
#include "hidden_object_boards/earlier/picture_boards.h"
#include "hidden_object_boards/ispy_base_board.h"
#include "ispy/sublocations/sub_location_factory.h"
#include "minigames/puzzles/identikit/qv_photo_robot_board.h"
#include "minigames/puzzles/joining_jigsaw/jigsaw_board.h"
#include "minigames/puzzles/letter_swap/qv_swap_chars.h"
#include "minigames/puzzles/maze/maze_board.h"
#include "minigames/puzzles/placing_jigsaw/normal_jigsaw_board.h"
#include "minigames/puzzles/scene_jigsaw/jig_saw_ispy.h"
#include "minigames/puzzles/stone_swap/qv_swap_board.h"
#include "minigames/puzzles/swap_puzzle/swap_puzzle_board.h"
#include "minigames/puzzles/text_fall/text_fall_board.h"
#include "minigames/puzzles/torches/qv_fakel_puzzle.h"
#include "minigames/puzzles/traffic_jam/traffic_jam_sub_location.h"
#include "minigames/puzzles/traffic_jam/traffic_jam_widget.h"
#include "minigames/puzzles/wires/wire_puzzle_sublocation.h"
#include "minigames/puzzles/word_seek/word_seek_board.h"
#include "minigames/tricks_search/auction/qv_auction.h"
#include "minigames/tricks_search/cabinets/qv_items_ring_trick.h"
#include "minigames/tricks_search/card_groups/cards_cf_trick_board.h"
#include "minigames/tricks_search/card_illusion/focus_board.h"
#include "minigames/tricks_search/dog_scene/dog_board.h"
#include "minigames/tricks_search/illusions/optical_illusion_board.h"
#include "minigames/tricks_search/magic_face/qv_trick18.h"
#include "minigames/tricks_search/parrots/qv_parrot_trick.h"
#include "minigames/tricks_search/pillows/ring_trick.h"
#include "minigames/tricks_search/runes/runes_trick_board.h"
#include "minigames/tricks_search/scene_differences/qv_fd_board.h"
#include "minigames/tricks_search/scrolling_map/qv_map28_board.h"
#include "minigames/tricks_search/seek/qv_seek.h"
#include "minigames/tricks_search/seek/qv_seek_images.h"
#include "minigames/tricks_search/seek_texts/qv_seek_texts.h"
#include "minigames/tricks_search/timed_differences/find_difference_board.h"
#include "minigames/tricks_search/vanishing_items/trick3_board.h"
#include "minigames/tricks_search/word_tables/trick5_board.h"

std::unique_ptr<BaseBoard> LevelFactory::CreateBoard(const LevelRecord& level) const {
    const std::string& type = level.type;
    // Scenes
    constexpr const char* kNames = "interface/classic.xml";
    constexpr const char* kPictures = "interface/ispy_contour.xml";
    if (type == "ISpy") return std::make_unique<ISpyClassicBoard>(game, level.configPath, kNames);
    if (type == "ISpyContour") return std::make_unique<ISpyContourBoard>(game, level.configPath, kPictures);
    if (type == "ISpyRiddle") return std::make_unique<ISpyRiddleBoard>(game, level.configPath, kNames);
    if (type == "ISpySound") return std::make_unique<ISpySoundBoard>(game, level.configPath, kPictures);
    if (type == "ISpyDogBoard") return std::make_unique<ISpyDogBoard>(game, level.configPath, kNames);
    if (type == "ISpy_New_Test") {
        auto board = std::make_unique<ISpyBaseBoard>(game, level.storyPath);
        board->LoadScene(type, level.configPath, "interface/ispy_new.xml");
        return board;
    }

    // Puzzles
    constexpr const char* kTimed = "interface/minigames.xml";
    if (type == "Jigsaw") return std::make_unique<JigsawBoard>(game, level.configPath, kTimed);
    if (type == "NormalJigsaw") return std::make_unique<NormalJigsawBoard>(game, level.configPath, kTimed);
    if (type == "SwapPuzzle") return std::make_unique<SwapPuzzleBoard>(game, level.configPath, kTimed);
    if (type == "WordSeek") return std::make_unique<WordSeekBoard>(game, level.configPath, kTimed);
    if (type == "TextFall")
        return std::make_unique<textfall::TextFallBoard>(game, level.configPath, "interface/textfall.xml");

    // Tricks
    const auto config = [&level] { return SimpleXml(level.configPath); };
    if (type == "CardsIllusion") return std::make_unique<FocusBoard>(game, config());
    if (type == "Trick3") return std::make_unique<Trick3Board>(game, config());
    if (type == "RunesTrick") return std::make_unique<runesTrick::RunesTrickBoard>(game, config());
    if (type == "Trick5") return std::make_unique<Trick5Board>(game, config());
    if (type == "CardsCFTrickBoard")
        return std::make_unique<cards_cf_trick::CardsCFTrickBoard>(game, config());
    if (type == "OpticalIllusion") return std::make_unique<OpticalIllusionBoard>(game, config());

    // Searches
    if (type == "FindDifference")
        return std::make_unique<FindDifferenceBoard>(game, config(), "interface/minigames.xml");

    return nullptr;
}

LevelFactory2::LevelFactory2(GameServices& game, const std::string& path) : LevelFactory(game, path) {
    ispy::RegisterSubLocationKind("TrafficJam", ispy::MakeSubLocation<TrafficJamSubLocation>);
    ispy::RegisterSubLocationKind("Level5Sirene", ispy::MakeSubLocation<WirePuzzleSublocation>);
}

std::unique_ptr<BaseBoard> LevelFactory2::CreateBoard(const LevelRecord& level) const {
    const std::string& type = level.type;
    // Scenes
    if (type.find("QvISpy") != std::string::npos) return CreateSceneBoard(game, level);

    // Puzzles
    if (type == "QvJigSaw") return LoadPanelBoard<JigSawIspy>(game, level);
    if (type == "QvPhotoRobot")
        return LoadSceneBoard(std::make_unique<QvPhotoRobotBoard>(game, level.storyPath), level);
    if (type == "QvSwap") return LoadPanelBoard<QvSwapBoard>(game, level);
    if (type == "QvSwapChars") return LoadPanelBoard<QvSwapChars>(game, level);
    if (type == "QvFakels") return LoadPanelBoard<QvFakelPuzzle>(game, level);
    if (type == "Maze") return LoadPanelBoard<MazeBoard>(game, level);
    if (type == "TJ") return std::make_unique<TrafficJamWidget>(game, level.configPath);

    // Tricks
    if (type.find("QvTrick") != std::string::npos) {
        if (type.find("RingMove") != std::string::npos) return LoadPanelBoard<RingTrick>(game, level);
        if (type.find("MagicFace") != std::string::npos) return LoadPanelBoard<QvTrick18>(game, level);
        if (type.find("Parrots") != std::string::npos) return LoadPanelBoard<QvParrotTrick>(game, level);
        if (type.find("Group3Items") != std::string::npos)
            return LoadPanelBoard<QvItemsRingTrick>(game, level);
    }

    // Searches
    if (type == "QvMap28") return LoadPanelBoard<QvMap28Board>(game, level);
    if (type == "QvFindDiff") return LoadPanelBoard<QvFDBoard>(game, level);
    if (type == "QvSeek") return LoadPanelBoard<QvSeek>(game, level);
    if (type == "QvSeekImages") return LoadPanelBoard<QvSeekImages>(game, level);
    if (type == "QvSeekTexts") return LoadPanelBoard<QvSeekTexts>(game, level);
    if (type == "QvAuction") return LoadPanelBoard<QvAuction>(game, level);

    return LevelFactory::CreateBoard(level);
}
