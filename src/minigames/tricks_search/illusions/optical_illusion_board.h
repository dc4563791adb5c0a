// A photographer shows three illusions and asks about each, then shows them again with a slider that gives
// them away.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "graphic/image_graphic.h"
#include "graphic/shaker.h"
#include "minigames/tricks_search/illusions/illusion_widgets.h"
#include "minigames/tricks_search/trick_base/seer_board.h"

/// Two copies of a picture 800 pixels wide, which drift to the right without a seam.
class ScrollingSky {
public:
    explicit ScrollingSky(const SimpleXmlNode& node);
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    void Restart();

    graphic::ImageGraphic leading;
    graphic::ImageGraphic trailing;
    float scrollTime;
};

class OpticalIllusionBoard : public SpokenTrickBoard {
public:
    OpticalIllusionBoard(GameServices& game, const SimpleXml& config);

    /// Null during the first pass.
    [[nodiscard]] SliderHolder* GetActiveSlider();

    void StartGameplay() override;
    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUpAt(int atX, int atY) override;
    void OnMouseLeave() override;
    void OnDialogNext() override { ShowNextPhotographerFrame(); }
    void OnDialogYes() override { Answer(yesText); }
    void OnDialogNo() override { Answer(noText); }

private:
    static constexpr int kIllusions = 3;

    /// After the last frame of a sequence comes the next illusion.
    void ShowNextPhotographerFrame();
    void Answer(const std::string& text);
    void NextIllusion();
    void MoveSlider();

    std::array<ContrastIllusionWidget, kIllusions> illusions;
    // The file may describe these too, though the photographer never comes to them.
    std::unique_ptr<ChessboardIllusionWidget> chessboard;
    std::unique_ptr<SpireWidget> spire;

    graphic::ImageGraphic photographer;
    ScrollingSky sky;
    ShakerList shakers;
    ToolTipShadowWidget spotlight{this};
    std::vector<std::vector<Lark::Rect>> spots;  ///< For each sequence, one for each frame.
    std::string yesText;
    std::string noText;
    float sliderSpeed;
    bool sliderMoving = false;
    int sequence = 0;  ///< The second pass begins at `kIllusions`.
};
