// What the game draws at the pointer, in front of everything else: the item in hand.
#pragma once

#include <optional>

#include "services/game_look.h"
#include "ui/widgets/widget.h"

class CursorWidget : public Lark::Widget {
public:
    explicit CursorWidget(GameServices& game);

    /// The picture is centred on the pointer, to which it glides from `start` when that is given.
    void SetImage(std::optional<Lark::Point> start, ImageHandle image);
    void ShowTransferCursor(bool show) { transferring = show; }

    void Update() override;
    void Draw(Lark::Graphics* g) override;

private:
    GameServices& game;
    ImageHandle picture;
    ImageHandle transferPicture;
    bool transferring = false;
    Lark::Point glideStart;
    float glide = 1;  ///< The share of the way from `glideStart` to the pointer.
};
