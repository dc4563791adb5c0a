// A search through the pages of a scene. A miss costs nothing, and a find lights or swaps other layers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "graphic/particles/particle_lists.h"
#include "hidden_object_boards/minigame_board.h"
#include "ispy/effects/highlight.h"
#include "ispy/object.h"
#include "minigames/tricks_search/seek/seek_pages.h"

class QvSeek : public QvMinigameBoard {
public:
    using QvMinigameBoard::QvMinigameBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

    [[nodiscard]] size_t GetPageIndex() const { return pageIndex; }

private:
    struct Item {
        LayerList search;    ///< Still to be clicked.
        LayerList found;     ///< These show that it was found...
        LayerList switched;  ///< ...by giving way to these, if it `switches`, and else by a highlight.
        bool multi = false;  ///< The highlight lasts only once the last target is found.
        bool switches = false;
        bool oneForAll = false;
    };

    struct FoundHighlight {
        std::unique_ptr<ispy::Object> owner;
        std::unique_ptr<ispy::HighlightEffect> effect;
    };

    void LoadLevel(const std::string& path, SimpleXml& document) override {
        LoadLevelWithScene(path, document);
    }
    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadItem(const SimpleXmlNode& node);
    void ShowPage(size_t index);
    void CheckPageDone();
    void OnSearchLayerClicked(Item& item, ispy::Layer& layer);
    void PlaySelectEffect(const ispy::Layer& layer);
    void ShowFoundHighlight(const Item& item, bool lasting);

    std::vector<Item> items;
    std::vector<LayerList> pages;
    size_t pageIndex = 0;
    ispy::HighlightEffect highlightTemplate;
    std::vector<FoundHighlight> highlights;
    std::unique_ptr<ParticlesWrapper> selectTemplate;
    TParticlesWrapperVector bursts;
};
