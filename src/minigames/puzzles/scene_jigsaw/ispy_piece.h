// A jigsaw piece that is shown by layers taken out of a scene.
#pragma once

#include <memory>
#include <vector>

#include "ispy/layer.h"
#include "minigames/puzzles/scene_jigsaw/jig_saw.h"
#include "minigames/puzzles/scene_jigsaw/piece_pixels.h"

class ISpyPiece : public JigSaw::Piece {
public:
    /// The shadow may be null.
    ISpyPiece(const SimpleXmlNode& node, std::unique_ptr<ispy::Layer> face,
              std::unique_ptr<ispy::Layer> shadow);
    /// Every piece of a scene's jigsaw is one.
    static ISpyPiece& From(JigSaw::Piece& piece) { return static_cast<ISpyPiece&>(piece); }

    /// Of the picture's corner when it is at rest, so that a pulse cannot put the piece out of place.
    [[nodiscard]] Lark::PointF GetPosition() const override;
    [[nodiscard]] Lark::PointF GetSize() const override { return GetHalfSize() * 2; }
    void SetPosition(Lark::PointF position) override;
    [[nodiscard]] bool HitTest(Lark::Point point) const override;

    [[nodiscard]] Lark::PointF GetCenter() const { return face->GetPosition(); }
    /// That of the face and, if there is one, of the shadow.
    [[nodiscard]] std::vector<graphic::Graphic*> GetPictures() const;
    /// Null for a face without a picture.
    [[nodiscard]] Lark::MemoryImage* GetPixels() const;
    /// Where the piece now lies.
    [[nodiscard]] PieceMask GetOutline() const { return outline.MovedBy(ToPoint(GetPosition())); }

    void Update(float seconds);
    /// Swells and shrinks again within the window, while it moves out by `spread` and back.
    void Pulse(graphic::TimeWindow window, Lark::PointF spread = {});
    /// Breaks off its pulses and comes to rest within that time.
    void Calm(float seconds);

    const std::unique_ptr<ispy::Layer> face;
    const std::unique_ptr<ispy::Layer> shadow;

private:
    [[nodiscard]] Lark::PointF GetHalfSize() const;

    PieceMask outline;
};
