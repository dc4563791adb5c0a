// The sliding-cars puzzle as a close-up that fades in over a scene.
#pragma once

#include <string>

#include "minigames/puzzles/puzzle_close_up.h"
#include "minigames/puzzles/traffic_jam/traffic_jam.h"

class TrafficJamSubLocation : public PuzzleCloseUp {
public:
    /// The `Parking` is in the file "config" or else a child of the element.
    TrafficJamSubLocation(ispy::Level& level, ispy::Object* gate, const std::string& name,
                          const SimpleXmlNode& node);

    /// Refused during a fade.
    bool Show(ispy::SceneController& shownBy, bool show) override;
    /// A solved one closes itself: from then on it is not the player's to close.
    [[nodiscard]] bool IsModal() const override { return modal || jam.IsSolved(); }
    void Skip() override {
        jam.Skip();
        skipped = true;
    }
    void DrawScene(Lark::Graphics* g) override;

    void Update(float seconds) override;
    void MouseMove(int x, int y) override { jam.OnMouseMove(Lark::Point{x, y} - offset); }
    void MouseDrag(int x, int y) override { MouseMove(x, y); }
    void MouseDown(int x, int y, int /*clicks*/) override { jam.OnMouseDown(Lark::Point{x, y} - offset); }
    void MouseUp(int /*x*/, int /*y*/, int /*clicks*/) override { jam.OnMouseUp(); }
    void DrawInPlaceOfScene(Lark::Graphics* g) override;

private:
    TrafficJam jam;
    Lark::Point offset;
    float solvedSeconds = 0;
    bool skipped = false;
};
