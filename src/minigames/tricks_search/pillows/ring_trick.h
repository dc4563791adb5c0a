// The player puts a ring on one of six pillows, then moves it and takes pillows away as the seer says.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "boards/buttons/ispy_button.h"
#include "minigames/tricks_search/pillows/pillow_row.h"
#include "minigames/tricks_search/pillows/ring_scroll.h"
#include "minigames/tricks_search/trick_base/qv_trick_board.h"

class RingTrick : public QvTrickBoard {
public:
    using QvTrickBoard::QvTrickBoard;

    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUpAt(int atX, int atY) override;
    void OnButtonDepress(int id) override;
    void OnTutorialFinished() override { scroll.Open(); }
    void OnHelpFinished() override;
    void OnDialogYes() override { RestartLevelOnDialogYes(); }

    [[nodiscard]] const PillowRow& GetRow() const { return row; }

private:
    enum class Ending { NotYet, AwaitingHelp, Ready, CountingDown };

    struct Pillow {
        ispy::Layer* layer = nullptr;
        Lark::PointF ringPlace;
    };

    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadPillows(const SimpleXmlNode& node);
    void ReadArrows(const SimpleXml& document);
    /// -1 when there is none.
    [[nodiscard]] int PillowAt(int atX, int atY) const;
    void PlaceRing();
    void Vanish(int pillow);
    void ShowInstruction();
    void UpdateEnding(float seconds);
    void DrawMovesLeft(Lark::Graphics* g) const;
    void DrawBigText(Lark::Graphics* g) const;

    PillowRow row;
    size_t instructionsShown = 0;
    std::array<Pillow, PillowRow::kPillows> pillows;
    ispy::Layer* ring = nullptr;
    ParticlesAutoStopWrapper pillowEffect{"", 0};
    std::unique_ptr<ISpyButton> left;
    std::unique_ptr<ISpyButton> right;
    Lark::Point counterPlace;
    RingScroll scroll;

    FontStyle bigStyle;
    Lark::Rect bigRect;
    std::string defaultBigText;

    Ending ending = Ending::NotYet;
    float countdown = 1;
    bool numbersExplained = false;
    float clock = 0;
};
