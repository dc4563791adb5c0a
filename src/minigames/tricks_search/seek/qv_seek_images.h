// A search through the pages of a scene, in which each find flies into its picture in a lister.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "minigames/tricks_search/seek/search_board.h"
#include "minigames/tricks_search/seek/seek_pages.h"

class QvSeekImages : public SearchBoard {
public:
    using SearchBoard::SearchBoard;

    [[nodiscard]] std::string GetFoundCountText() const override { return std::to_string(found); }
    [[nodiscard]] std::string GetTotalCountText() const override { return std::to_string(total); }
    [[nodiscard]] size_t GetPageIndex() const { return pageIndex; }

private:
    /// Beside an item's picture in the lister: shown while so many of its targets are still to be found.
    struct CountMark {
        ispy::Layer* layer;
        size_t left;
    };

    struct Item {
        LayerList search;        ///< Still to be clicked.
        ispy::Layer* highlight;  ///< Its picture in the lister; may be null.
        std::vector<CountMark> marks;
    };

    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;
    bool FindAt(int atX, int atY) override;
    [[nodiscard]] const ispy::Layer* PickHintLayer() const override;

    static void FlyToLister(ispy::Layer& target, const Item& item);
    static std::vector<CountMark> ReadCountMarks(const SimpleXmlNode& item, const ispy::Level& scene);
    /// Changes the marks as the find lands in the lister.
    static void UpdateCountMarks(const Item& item);
    void TurnPage();

    std::vector<Item> items;
    std::vector<LayerList> pages;  ///< What is found leaves its page.
    size_t pageIndex = 0;
    ispy::Object* lister = nullptr;
    graphic::TimeWindow pageFade;
    size_t found = 0;
    size_t total = 0;
};
