// A long text lies beside a pile of short pages. The player clicks, on each page, the words that the long
// text has too.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particle_flight.h"
#include "graphic/particles/particle_lists.h"
#include "hidden_object_boards/minigame_board.h"
#include "minigames/tricks_search/seek_texts/highlighter.h"
#include "minigames/tricks_search/seek_texts/page_blur.h"
#include "minigames/tricks_search/seek_texts/worded_text.h"

namespace ispy {
class Layer;
}

class QvSeekTexts : public QvMinigameBoard {
public:
    using QvMinigameBoard::QvMinigameBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override { hintFlight->Draw(g); }
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnHintButton(const std::string& kind) override;
    [[nodiscard]] std::string GetFoundCountText() const override;
    [[nodiscard]] std::string GetTotalCountText() const override { return std::to_string(total); }

    /// The words that are still to be found on the current page, with their boxes on the screen.
    [[nodiscard]] WordBoxMap GetSoughtWords() const;
    [[nodiscard]] const ParticleFlight& GetHintFlight() const { return *hintFlight; }
    /// Gives the answers away; for whoever writes a level.
    void DrawWordBoxes(Lark::Graphics* g) const;

private:
    struct Page {
        void SetAlpha(int alpha) const;

        WordedText text;
        Lark::Color foundColor;
        ispy::Layer* layer;  ///< May be null.
    };

    struct PageChange {
        size_t from;
        float elapsed = 0;
    };

    void LoadLevel(const std::string& path, SimpleXml& document) override {
        LoadLevelWithScene(path, document);
    }
    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void KeepCommonWords(const Lark::Color& lockedColor);
    void OnWordFound(const std::u16string& word, const Lark::Rect& clicked);
    void LaunchWord(const std::u16string& word, const Lark::Rect& clicked);
    [[nodiscard]] bool IsBusy() const;
    void ShowNextPage();
    void UpdatePageChange(float seconds);

    std::optional<WordedText> mainText;  ///< Its words are those still to be found.
    float angle = 0;
    size_t total = 0;
    std::vector<Page> pages;
    size_t pageIndex = 0;
    std::optional<PageChange> pageChange;

    Highlighter highlighter;
    PageBlur blur;
    std::vector<std::unique_ptr<graphic::Graphic>> flyingWords;
    std::unique_ptr<ParticlesWrapper> findTemplate;
    TParticlesWrapperVector bursts;
    std::optional<ParticleFlight> hintFlight;
};
