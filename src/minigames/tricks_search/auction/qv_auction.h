// The player buys and gives back articles until the list is filled within the budget.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphic/particles/particle_flight.h"
#include "graphic/particles/particle_lists.h"
#include "hidden_object_boards/minigame_board.h"
#include "ispy/effects/highlight.h"
#include "ispy/object.h"
#include "minigames/tricks_search/auction/auction_article.h"
#include "minigames/tricks_search/auction/money_panel.h"

class QvAuction : public QvMinigameBoard {
public:
    /// The tutorial has the player hover over one article, buy it and give it back. Between those steps
    /// it explains.
    enum class Lesson { NotBegun, Intro, Hover, AfterHover, Buy, AfterBuy, GiveBack, AfterGiveBack, Over };

    using QvMinigameBoard::QvMinigameBoard;
    ~QvAuction() override { ForgetSkipButton(skipTutorialButton.get()); }

    void StartGameplay() override;
    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override { hintFlight->Draw(g); }
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseLeave() override { ClearHover(); }
    void OnButtonDepress(int id) override;
    void OnHintButton(const std::string& kind) override;
    void OnTutorialStarted() override;
    void OnTutorialFinished() override;

    [[nodiscard]] const AuctionBook& GetBook() const { return book; }
    [[nodiscard]] Lesson GetLesson() const { return lesson; }
    [[nodiscard]] const ParticleFlight& GetHintFlight() const { return *hintFlight; }

private:
    struct Sounds {
        std::string hover, buy, undo, classOk, moneyFail, effect;
    };

    void LoadLevel(const std::string& path, SimpleXml& document) override {
        LoadLevelWithScene(path, document);
    }
    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadCatalogue(const SimpleXmlNode& root);
    [[nodiscard]] std::optional<size_t> ArticleAt(int atX, int atY) const;
    void Hover(size_t article);
    void ClearHover();
    void ToggleBuy(size_t article);
    void StartChangeEffects(size_t article, float totalDelay, float balanceDelay, float rowDelay);
    void StartChangeEffect(float delay, Lark::Point place);
    void UpdateSounds(float seconds);

    void LoadTutorialLook();
    void AdvanceLesson();
    void ShowTutorialTip(int group);
    void HideTutorialTip();
    void EndLesson();

    AuctionBook book;
    std::vector<std::unique_ptr<AuctionArticle>> articles;  ///< In the order of the book's lots.
    std::optional<MoneyPanel> moneyPanel;
    Sounds sounds;

    std::optional<size_t> hovered;
    std::optional<ispy::Object> highlightOwner;
    ispy::HighlightEffect unboughtHighlight;
    ispy::HighlightEffect boughtHighlight;
    ispy::HighlightEffect* highlight = nullptr;

    std::vector<std::unique_ptr<graphic::Graphic>> flyingPictures;
    std::optional<ParticlesWrapper> changeTemplate;
    TParticlesWrapperVector changeBursts;
    std::vector<float> effectSoundDelays;
    std::optional<ParticleFlight> hintFlight;

    Lesson lesson = Lesson::NotBegun;
    ParticleHighlight tutorialSparks;
    std::unique_ptr<FourStateButton> skipTutorialButton;
};
