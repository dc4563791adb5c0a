// Tinted drawing for the length of a block.
#pragma once

#include "display/graphics.h"

/// While it lives, images are multiplied by the context's colour, which it sets.
class TintScope {
public:
    TintScope(Lark::Graphics* g, const Lark::Color& color) : g(g) {
        g->SetTintImages(true);
        g->SetColor(color);
    }
    ~TintScope() { g->SetTintImages(false); }
    TintScope(const TintScope&) = delete;
    TintScope& operator=(const TintScope&) = delete;

private:
    Lark::Graphics* g;
};
