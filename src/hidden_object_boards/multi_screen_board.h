// A scene of several pages. When one has nothing left to find, it scrolls on under a veil and a dialog.
#pragma once

#include <string>

#include "graphic/image_graphic.h"
#include "hidden_object_boards/qv_ispy_board.h"
#include "ispy/multi_screen_level.h"

class QvISpyMultiScreenBoard : public QvISpyBoard {
public:
    using QvISpyBoard::QvISpyBoard;

    void Update() override;
    void UpdateFraction(float fraction) override;
    void DrawBoard(Lark::Graphics* g) override;
    /// Here a miss counts double.
    void OnWrongClick(bool suppressed) override;
    bool HandleDebugKey(int key) override;

private:
    static constexpr int kUpdatesBetweenChecks = 100;

    [[nodiscard]] std::unique_ptr<ispy::Level> CreateLevel(const std::string& type) override;
    void LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) override;
    [[nodiscard]] ispy::MultiScreenLevel& Pages() const {
        return static_cast<ispy::MultiScreenLevel&>(*scene);
    }
    void TurnPageIfDone();
    void FadeVeil(int toAlpha);

    std::string scrollDialog;
    int veilAlpha = 0;
    float fadeSeconds = 0;
    graphic::FillRectGraphic veil{game.GetScreenRect()};
    int pageCheckCountdown = kUpdatesBetweenChecks;
    bool scrolling = false;
};
