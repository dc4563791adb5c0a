// The level in which a face is put together with a slide projector: switch it on, load it, find the slides.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boards/buttons/ispy_button.h"
#include "hidden_object_boards/mini_ispy_board.h"
#include "minigames/puzzles/identikit/identikit.h"
#include "minigames/puzzles/identikit/slide_changer.h"

class QvPhotoRobotBoard : public QvMiniIspyBoard {
public:
    using QvMiniIspyBoard::QvMiniIspyBoard;

    /// The lantern's slides are a puzzle of the board's own, which is played through at one sitting.
    [[nodiscard]] bool KeepsProgress() const override { return false; }
    void UpdateFraction(float fraction) override;
    void DrawBoard(Lark::Graphics* g) override;
    void DrawOnTop(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;
    void OnHintButton(const std::string& kind) override;
    /// The lantern has nothing to find, so the sphere shows no count.
    [[nodiscard]] std::string GetFoundCountText() const override { return {}; }
    [[nodiscard]] std::string GetTotalCountText() const override { return {}; }

    [[nodiscard]] const Identikit& GetIdentikit() const { return identikit; }

protected:
    [[nodiscard]] std::unique_ptr<ispy::Level> CreateLevel(const std::string& type) override;
    void LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) override;

private:
    enum class Phase { Off, Loading, Matching };

    /// The pictures of the part with the same number.
    struct PartLayers {
        ispy::Layer* stock;
        ispy::Layer* onIndicator;  ///< May be null.
        Lark::PointF home;         ///< Of the stock's corner.
        Lark::PointF numberPosition;
        std::vector<ispy::Layer*> slides;
    };

    struct Grip {
        size_t part;
        Lark::PointF offset;  ///< From the mouse to the stock's corner.
    };

    /// One without a stock or without slides is left out.
    void LoadPart(const SimpleXmlNode& node, float slideShift);
    void LoadNumberLook(const SimpleXmlNode& root);

    /// The last one at the point that is at rest and may be taken.
    [[nodiscard]] std::optional<size_t> StockAt(int atX, int atY) const;
    void LoadProjector(size_t part);
    void ReturnStock(const PartLayers& part);
    void SetState(size_t part, Identikit::Part::State state);
    void ShowSlide(size_t part, int slide);
    void UpdatePhase();
    void FlyHintTo(Lark::PointF target, Lark::Point loop);

    Identikit identikit;
    std::vector<PartLayers> parts;
    std::optional<SlideChanger> changer;  ///< Set by loading.
    ISpyButtonSet slideButtons;
    Lark::Rect dropArea;
    ispy::Layer* dropLayer = nullptr;  ///< May be null.
    Lark::Font* numberFont = nullptr;  ///< May be null.
    Lark::Color numberColor;
    Lark::Color lockColor;
    std::string onText;
    std::string loadedText;
    ParticleFlight hintFlight;

    Phase phase = Phase::Off;
    std::optional<Grip> grip;
};
