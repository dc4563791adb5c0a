// The base of the puzzles that are played against the clock: their heads-up display, hint, clue and win.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "boards/hud/buttons_bar.h"
#include "boards/hud/interface_items.h"
#include "boards/hud/interface_score.h"
#include "boards/hud/interface_timer.h"

class TimedBoard : public BaseBoard {
public:
    /// What the counter shows.
    struct Progress {
        int found = 0;
        int total = 0;
    };

    [[nodiscard]] virtual Progress GetProgress() const { return {}; }
    [[nodiscard]] const InterfaceTimer& GetTimer() const { return timer; }
    [[nodiscard]] int GetScore() const { return score.score; }
    [[nodiscard]] const InterfaceScore& GetScorePanel() const { return score; }
    /// The tally at the end shows the score and a bonus for the time left.
    [[nodiscard]] int GetStatValue(int index) const override;

    void OnMouseDown(int atX, int atY, int clicks) final;
    void DrawInterface(Lark::Graphics* g) final;
    bool UseHint() override;
    void OnGeneralHintClosed() override { ReleaseHintButton(); }
    void AfterClueDialogClosed() override { WinLevel(); }
    void OnFinishEffectDone() override;

protected:
    /// The interface file places the counter and the score, and holds the tutorial and the help.
    TimedBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath);

    /// Before the hint button hears of the press.
    virtual void OnAnyPress() {}
    /// Never after the time is up. The second press of a double click counts 2.
    virtual void OnLeftPress(int atX, int atY, int clicks) = 0;
    /// The places that a hint lights; none when there is nothing to show.
    [[nodiscard]] virtual std::vector<Lark::Rect> FindHint() const { return {}; }
    /// Drawn on the interface picture, under the clock.
    virtual void DrawFindList(Lark::Graphics* /*g*/) {}

    /// Scores one right move, made at that place.
    void Reward(Lark::PointF place);
    /// Opens the clue, whose closing wins the level. Only the first call counts.
    void OnSolved();
    void ReleaseHintButton();

    /// From the "path" of a top-level element of the level's file.
    [[nodiscard]] ImageHandle LoadPicture(const char* element) const;
    /// It stays registered, since the next level is built before this one goes.
    void RegisterSound(const std::string& name) const;
    /// A null picture draws nothing.
    static void DrawBackdrop(Lark::Graphics* g, const ImageHandle& picture);
    void DrawTableShadow(Lark::Graphics* g) const;

    const SimpleXml config;
    ImageHandle backgroundPicture;
    std::unique_ptr<graphic::Graphic> tableShadow;
    InterfaceTimer timer;
    InterfaceScore score;

private:
    struct Press {
        Lark::Point place;
        int update;
    };

    /// The game's window reports no double clicks, so the board tells them itself.
    int CountPress(Lark::Point place);

    std::optional<Press> singlePress;
    ImageHandle interfacePicture;
    InterfaceItems items;
    MinigamesButtons buttons{*this};
    bool solved = false;
};
