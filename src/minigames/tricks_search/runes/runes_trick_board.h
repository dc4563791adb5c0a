// The rune reading. A number less the sum of its digits is a multiple of nine, and all of those bear the same
// rune.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphic/image_graphic.h"
#include "graphic/text_graphic.h"
#include "minigames/tricks_search/trick_base/seer_board.h"

namespace runesTrick {

class RunesGrid {
public:
    struct Cell {
        std::string runePath;
        std::unique_ptr<graphic::ImageGraphic> rune;
        std::unique_ptr<graphic::ScaledImageText> number;
    };

    /// The cells begin to fade in, one after another.
    explicit RunesGrid(const SimpleXmlNode& node);

    void ShowBigRune();
    [[nodiscard]] bool IsIdle() const;
    void Update(float seconds);
    void Draw(Lark::Graphics* g);

    std::vector<Cell> cells;  ///< By number, which runs down the columns.
    std::string bigRunePath;

private:
    void AddCell(const SimpleXmlNode& node, const std::string& runePath, Lark::PointF center);

    std::unique_ptr<graphic::ImageGraphic> bigRune;
    float appearDelay;
    float appearTime;
};

class RunesTrickBoard : public SpotlightTrickBoard {
public:
    RunesTrickBoard(GameServices& game, const SimpleXml& config);

    [[nodiscard]] const RunesGrid& GetGrid() const { return grid; }
    [[nodiscard]] bool IsOver() const { return state == State::End; }
    /// The seer's notes, with the lines of the steps so far.
    [[nodiscard]] const OrvandelWidget& GetNotes() const { return seer; }

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    /// While a step is open, the interface is drawn as an overlay, out of the spotlight's shade.
    void DrawInterface(Lark::Graphics* g) override;
    void DrawOverlay(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnDialogNext() override;

private:
    enum class State { Appear, Texts, Hide, SphereGlow, End };

    void ShowNextStep();
    void UpdateState();

    RunesGrid grid;
    ImageWidget runeInterface;
    OrvandelWidget seer;
    ParticlesWidget endParticles;
    TextArea goal;
    std::vector<std::string> pictureTexts;
    State state = State::Appear;
};

}  // namespace runesTrick
