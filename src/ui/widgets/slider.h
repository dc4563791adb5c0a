// A thumb on a track that chooses a value between 0 and 1.
#pragma once

#include "ui/widgets/listeners.h"
#include "ui/widgets/widget.h"

namespace Lark {

class Slider : public Widget {
public:
    /// The track image holds three equal cels along the slider's axis: start, middle and end.
    Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);

    /// Clamps the value; the listener is not told.
    virtual void SetValue(double newValue);

    void Draw(Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUpAt(int atX, int atY) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseLeave() override;

    SliderListener* listener;
    double value = 0;
    int id;
    Image* trackImage;
    Image* thumbImage;
    bool dragging = false;
    int relX = 0;  ///< Where in the thumb it was grabbed.
    int relY = 0;
    bool horizontal = true;

private:
    [[nodiscard]] int Along(int across, int down) const { return horizontal ? across : down; }
    [[nodiscard]] int ThumbLength() const;
    [[nodiscard]] int ThumbStart() const;
    [[nodiscard]] bool IsOnThumb(int atX, int atY) const;
    void DrawTrack(Graphics* g) const;
};

}  // namespace Lark
