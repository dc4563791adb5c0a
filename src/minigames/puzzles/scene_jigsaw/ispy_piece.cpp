#include "minigames/puzzles/scene_jigsaw/ispy_piece.h"

#include <utility>

#include "display/memory_image.h"
#include "graphic/effectors.h"

using graphic::OffsetEffector;
using graphic::ScaleEffector;
using Lark::PointF;

namespace {

constexpr float kSwollen = 1.2f;

}  // namespace

ISpyPiece::ISpyPiece(const SimpleXmlNode& node, std::unique_ptr<ispy::Layer> faceLayer,
                     std::unique_ptr<ispy::Layer> shadowLayer)
    : Piece(node), face(std::move(faceLayer)), shadow(std::move(shadowLayer)) {
    face->byTransform = true;
    if (Lark::MemoryImage* pixels = GetPixels()) outline = BuildPieceOutline(*pixels);
}

PointF ISpyPiece::GetHalfSize() const {
    return Lark::ToPointF({face->picture->GetWidth(), face->picture->GetHeight()}) / 2;
}

PointF ISpyPiece::GetPosition() const {
    return face->picture->center - GetHalfSize();
}

void ISpyPiece::SetPosition(PointF position) {
    const PointF distance = position - GetPosition();
    for (graphic::Graphic* picture : GetPictures()) picture->SetPosition(picture->center + distance);
}

bool ISpyPiece::HitTest(Lark::Point point) const {
    return !fixed && face->HitTest(point.x, point.y);
}

std::vector<graphic::Graphic*> ISpyPiece::GetPictures() const {
    std::vector pictures{face->picture.get()};
    if (shadow) pictures.push_back(shadow->picture.get());
    return pictures;
}

Lark::MemoryImage* ISpyPiece::GetPixels() const {
    return dynamic_cast<Lark::MemoryImage*>(face->picture->GetImage());
}

void ISpyPiece::Update(float seconds) {
    face->Update(seconds);
    if (shadow) shadow->Update(seconds);
}

void ISpyPiece::Pulse(graphic::TimeWindow window, PointF spread) {
    const float middle = (window.start + window.end) / 2;
    for (graphic::Graphic* picture : GetPictures()) {
        picture->Add<ScaleEffector>({window.start, middle}, 1.0f, kSwollen);
        picture->Add<ScaleEffector>({middle, window.end}, kSwollen, 1.0f);
        picture->Add<OffsetEffector>({window.start, middle}, PointF{}, spread);
        picture->Add<OffsetEffector>({middle, window.end}, spread, PointF{});
    }
}

void ISpyPiece::Calm(float seconds) {
    for (graphic::Graphic* picture : GetPictures()) {
        picture->ClearEffectors();
        picture->Add<ScaleEffector>({0, seconds}, picture->scale.x, 1.0f);
        picture->Add<OffsetEffector>({0, seconds}, picture->GetOffset(), PointF{});
    }
}
