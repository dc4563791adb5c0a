// The player puts a ring on one of six pillows, then moves it and takes pillows away as the seer says.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "boards/buttons/ispy_button.h"
#include "minigames/puzzles/refusal_mark.h"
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
    /// Where a click on a pillow that the instruction does not take was last refused, for a moment.
    [[nodiscard]] std::optional<Lark::Point> GetRefusedPillow() const { return refusal.GetPlace(); }

private:
    enum class Ending { NotYet, AwaitingHelp, Ready, CountingDown };
    static constexpr int kRefusalArm = 24;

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
    RefusalMark refusal{kRefusalArm};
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
