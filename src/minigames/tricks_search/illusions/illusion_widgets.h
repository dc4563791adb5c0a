// The optical illusions, each with a slider that brings its two patches together. None is in the widget tree:
// their board draws them and hands them the mouse.
#pragma once

#include <array>
#include <vector>

#include "graphic/animation.h"
#include "services/game_look.h"
#include "ui/widgets/slider.h"

class SimpleXmlNode;

/// The picture "path" at "x", "y".
struct ImageHolder {
    explicit ImageHolder(const SimpleXmlNode& node);
    void Draw(Lark::Graphics* g, int shift = 0) const;

    ImageHandle image;
    Lark::Point position;
};

/// A slider between two end blocks. It takes places in the board's coordinates.
class SliderHolder : private Lark::SliderListener {
public:
    explicit SliderHolder(const SimpleXmlNode& node);

    void Draw(Lark::Graphics* g);
    /// The thumb jumps to the place, and the drag begins.
    void OnMouseDown(Lark::Point at);
    void OnMouseMove(Lark::Point at);
    void OnMouseDrag(Lark::Point at);
    void OnMouseUpAt(Lark::Point at);
    void OnMouseLeave() { slider.OnMouseLeave(); }

private:
    /// Notes whether the pointer is on the slider, and gives its place there.
    Lark::Point Follow(Lark::Point at);

    ImageHandle track;
    ImageHandle thumb;
    ImageHandle startBlock;
    ImageHandle endBlock;
    Lark::Point corner;
    bool pointerInside = false;

public:
    Lark::Slider slider;
};

class OpticalIllusionBaseWidget {
public:
    virtual ~OpticalIllusionBaseWidget() = default;
    virtual void Draw(Lark::Graphics* g) = 0;

    SliderHolder holder;

protected:
    explicit OpticalIllusionBaseWidget(const SimpleXmlNode& node);

    ImageHolder background;
};

/// Two patches of one colour, which the slider moves sideways.
class ContrastIllusionWidget : public OpticalIllusionBaseWidget {
public:
    explicit ContrastIllusionWidget(const SimpleXmlNode& node);
    void Draw(Lark::Graphics* g) override;

private:
    struct Patch {
        explicit Patch(const SimpleXmlNode& node);

        ImageHolder picture;
        int travel;
    };

    std::array<Patch, 2> patches;
};

/// Two squares of one texture, whose corners the slider moves.
class ChessboardIllusionWidget : public OpticalIllusionBaseWidget {
public:
    explicit ChessboardIllusionWidget(const SimpleXmlNode& node);
    void Draw(Lark::Graphics* g) override;

private:
    /// The four corners at the slider's start, then at its end.
    using Square = std::array<Lark::TexturedVertex, 8>;

    ImageHandle texture;
    std::vector<Square> squares;
};

class SpireWidget : public Lark::Widget {
public:
    explicit SpireWidget(const SimpleXmlNode& node);
    void Update() override;
    void Draw(Lark::Graphics* g) override { animation.Draw(g); }

private:
    Animation animation;
};
