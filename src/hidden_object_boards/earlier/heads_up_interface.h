// The heads-up display of the earlier scenes: hint counters, gems, the score and the count of finds. It tests
// no object: to it, every click in the play area is a miss.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "boards/hud/interface_items.h"
#include "graphic/text_graphic.h"
#include "hidden_object_boards/controller/interface.h"

class Interface : public ispy::Interface {
public:
    Interface(ispy::Level& scene, LevelButtonsHandler& boardHandler, GeneralHint& generalHint,
              const std::string& interfacePath);

    /// The scene is its board's to update.
    void Update(float seconds) override;
    void DrawOverlay(Lark::Graphics* g) override;
    /// With the penalty pictures.
    void DrawWrongClickParticles(Lark::Graphics* g);
    [[nodiscard]] bool AreAnimationsDone() const override;
    /// The score that the panel shows; the earlier scenes give no time bonus.
    [[nodiscard]] int GetStatValue(int index) const override;

    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override { pointer = {x, y}; }
    void MouseDown(int x, int y, int clicks) override;
    void MouseUp(int x, int y, int clicks) override;

    /// The kinds are object, region, wand and gems. Any other has 0.
    [[nodiscard]] int GetHintCount(int kind) const;
    /// The gems stay.
    void ClearHintCounts();

    InterfaceItems items;

private:
    struct HintCounter {
        graphic::NonScaledText text;
        Lark::Rect rect;
        ImageHandle hoverPicture;
    };

    void LoadCounters(const SimpleXml& document);
    void DrawHintCounters(Lark::Graphics* g);
    void ShowPenalty(int x, int y);

    std::array<int, 4> hintCounts{};
    std::vector<HintCounter> hintCounters;
    graphic::ScaledImageText gemsText;
};
