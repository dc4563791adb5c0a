// The wire puzzle as a close-up, which appears over its scene at once and can be failed.
#pragma once

#include <string>

#include "minigames/puzzles/puzzle_close_up.h"
#include "minigames/puzzles/wires/wire_puzzle.h"

class WirePuzzleSublocation : public PuzzleCloseUp {
public:
    WirePuzzleSublocation(ispy::Level& level, ispy::Object* gate, const std::string& name,
                          const SimpleXmlNode& node);

    void Release() override;
    /// After a failure it opens on the layout that was loaded.
    bool Show(ispy::SceneController& shownBy, bool show) override;
    void Skip() override { puzzle.Skip(); }

    void Update(float seconds) override;
    void MouseMove(int x, int y) override { puzzle.OnMouseMove(x, y); }
    void MouseDown(int x, int y, int clicks) override { puzzle.OnMouseDown(x, y, clicks); }
    void DrawInPlaceOfScene(Lark::Graphics* g) override;

private:
    WirePuzzle puzzle;
    ispy::Object onFail;
};
