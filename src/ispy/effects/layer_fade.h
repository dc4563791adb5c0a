// The fade with which a layer is shown or hidden.
#pragma once

#include <memory>

#include "graphic/effectors.h"

namespace ispy {

class Layer;

/// From its construction to its end the layer is visible but takes no clicks. When its window opens it takes
/// over from any fade that is under way. It belongs on the layer's picture.
class LayerFadeEffector : public graphic::Cloneable<LayerFadeEffector, graphic::AlphaEffector> {
public:
    /// With a window shorter than one update, the layer is shown or hidden at once.
    LayerFadeEffector(graphic::TimeWindow window, bool show, Layer& layer);

protected:
    void OnStart() override;
    void OnFinish() override;

private:
    void RevealAsClear();
    void TakeOver();
    void Retire();

    bool show;
    Layer* layer;
    std::shared_ptr<void> disabler;
};

void FadeLayer(Layer& layer, bool show, graphic::TimeWindow window);

}  // namespace ispy
