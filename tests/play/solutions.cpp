// The way to win each sample level, by its name, for the levels' own tests and for the whole campaign.
#include "play/play_driver.h"

const std::map<std::string, Play::Solution>& Play::Solutions() {
    static const std::map<std::string, Solution> solutions{
        {"STUDY", &Play::WinStudy},
        {"ATTIC", &Play::WinByTheList},
        {"CELLAR_RIDDLES", &Play::WinCellarRiddles},
        {"STUDY_SHADOWS", &Play::WinByTheList},
        {"CELLAR_DARK", &Play::WinByTheList},
        {"ATTIC_MIST", &Play::WinByTheList},
        {"ATTIC_PAIRS", &Play::WinAtticPairs},
        {"DOWNSTAIRS", &Play::WinDownstairs},
        {"STAGE_PROPS", &Play::WinStageProps},
        {"FINALE", &Play::WinFinale},

        {"LARDER_LIST", &Play::WinLarderList},
        {"ATTIC_SHADOWS", &Play::WinAtticShadows},
        {"STUDY_RIDDLES", &Play::WinStudyRiddles},
        {"ATTIC_ECHOES", &Play::WinAtticEchoes},
        {"CELLAR_DOG", &Play::WinCellarDog},

        {"TIN_CARS", &Play::WinTinCars},
        {"CELLAR_MAZE", &Play::WinCellarMaze},
        {"TORCHES", &Play::WinTorches},
        {"OWL_CARVING", &Play::WinOwlCarving},
        {"PRINTING_PRESS", &Play::WinPrintingPress},
        {"PLAYBILL", &Play::WinPlaybill},
        {"MAGIC_LANTERN", &Play::WinMagicLantern},
        {"ATTIC_LOCKS", &Play::WinAtticLocks},
        {"OWL_PICTURE", &Play::WinOwlPicture},
        {"FAIR_PICTURE", &Play::WinFairPicture},
        {"CASTLE_TILES", &Play::WinCastleTiles},
        {"SPELL_BOOK", &Play::WinSpellBook},
        {"WHISPERS", &Play::WinWhispers},

        {"GARDEN_PARROTS", &Play::WinGardenParrots},
        {"THEATRE_CABINETS", &Play::WinTheatreCabinets},
        {"THEATRE_PILLOWS", &Play::WinTheatrePillows},
        {"ATTIC_FACE", &Play::WinAtticFace},
        {"PARLOUR_SCROLL", &Play::WinParlourScroll},
        {"PARLOUR_VANISHING", &Play::WinParlourVanishing},
        {"PARLOUR_RUNES", &Play::WinParlourRunes},
        {"PARLOUR_WORDS", &Play::WinParlourWords},
        {"PARLOUR_GROUPS", &Play::WinParlourGroups},
        {"PARLOUR_ILLUSIONS", &Play::WinParlourIllusions},
        {"PARLOUR_DRESSERS", &Play::WinParlourDressers},
        {"ESTATE_MAP", &Play::WinEstateMap},
        {"GALLERY_PAINTINGS", &Play::WinGalleryPaintings},
        {"STUDY_ALBUM", &Play::WinStudyAlbum},
        {"STUDY_BESTIARY", &Play::WinStudyBestiary},
        {"STUDY_LETTER", &Play::WinStudyLetter},
        {"TOWN_AUCTION", &Play::WinTownAuction},
    };
    return solutions;
}
