// The wire puzzle as the player sees and handles it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "graphic/particles/particles_wrapper.h"
#include "minigames/puzzles/wires/wire_circuit.h"
#include "services/game_look.h"
#include "ui/widgets/widget.h"

class SimpleXml;

class WirePuzzle : public Lark::Widget {
public:
    /// A file without a usable `Layout` gives a puzzle that can only be skipped.
    explicit WirePuzzle(const SimpleXml& file);

    using Widget::Update;
    void Update(float seconds);
    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;

    /// Back to the layout that was loaded.
    void Reset();
    void Skip() { circuit.Skip(); }
    [[nodiscard]] bool IsDone() const { return circuit.IsDone(); }
    [[nodiscard]] bool IsWon() const { return circuit.IsWon(); }

private:
    /// Where the cells are on the screen.
    struct Layout {
        explicit Layout(const SimpleXml& file);
        [[nodiscard]] std::optional<size_t> CellAt(Lark::Point point) const;
        [[nodiscard]] Lark::Rect GetCellRect(size_t cell) const;

        Lark::Point offset;
        Lark::Point origin;
        Lark::Point cellSize;
        int columns = 0;
        int rows = 0;
    };

    struct WireImages {
        ImageHandle plain;
        ImageHandle connected;
    };
    using LayerImages = std::array<WireImages, kWireTypeCount>;

    static WireCircuit LoadCircuit(const SimpleXml& file, const Layout& layout);
    void LoadWireImages(const SimpleXml& file);

    static void DrawCell(Lark::Graphics* g, const WireCell& cell, const Lark::Rect& rect,
                         const LayerImages& images, int glow);
    static void DrawTurningCell(Lark::Graphics* g, const WireCell& cell, const Lark::Rect& rect,
                                const LayerImages& images);
    void DrawResult(Lark::Graphics* g, float countdown);

    const Layout layout;
    const WireCircuit loadedCircuit;
    WireCircuit circuit;

    ImageHandle background;
    LayerImages redImages;
    LayerImages whiteImages;
    ImageHandle failLamp;
    ImageHandle okLamp;
    ParticlesWrapper siren;
    std::string clickSound;
    std::string completeSound;
    std::string failSound;

    std::optional<size_t> hovered;
    float glowPhase = 0;  ///< From 0 to 1.
};
