#include "minigames/puzzles/placing_jigsaw/jigsaw_logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "minigames/puzzles/timed_board/take_random.h"

JigsawLogic::Piece::Piece(const SimpleXmlNode& node)
    : picture(node.GetString("path")), end(ReadXmlFloatPoint(node.GetChild("end_pos"))) {}

JigsawLogic::JigsawLogic(const SimpleXmlNode& node)
    : threshold(node.GetFloat("treshold")), area(ReadXmlRect(node.GetChild("working_rect"))) {
    for (const SimpleXmlNode& child : node.Children("Piece"))
        pieces.push_back(std::make_unique<Piece>(child));
    Scatter(node);
}

void JigsawLogic::Scatter(const SimpleXmlNode& node) {
    std::vector<Lark::Rect> spawnRects;
    for (const SimpleXmlNode& child : node.Children("spawn_rect")) spawnRects.push_back(ReadXmlRect(child));
    if (spawnRects.empty()) spawnRects.push_back(area);

    std::vector<JigsawPicture*> pool;
    for (const auto& piece : pieces) {
        JigsawPicture& picture = *pool.emplace_back(&piece->picture);
        const Lark::Rect& rect = spawnRects[Lark::GameRandBelow(static_cast<int>(spawnRects.size()))];
        picture.SetCorner({rect.x + Lark::GameRandBelow(rect.width - picture.GetWidth()),
                           rect.y + Lark::GameRandBelow(rect.height - picture.GetHeight())});
    }
    for (int left = node.GetInt("rotated"); left > 0 && !pool.empty(); --left)
        TakeRandom(pool)->RotateQuarters(1 + Lark::GameRandBelow(3));
}

JigsawLogic::Piece* JigsawLogic::PieceAt(Lark::Point point) const {
    const auto found = std::find_if(pieces.rbegin(), pieces.rend(), [&](const auto& piece) {
        return !piece->placed && piece->picture.GetScreenRect().Contains(point);
    });
    return found == pieces.rend() ? nullptr : found->get();
}

const JigsawLogic::Piece* JigsawLogic::RandomLoosePiece() const {
    std::vector<const Piece*> loose;
    for (const auto& piece : pieces) {
        if (!piece->placed) loose.push_back(piece.get());
    }
    return loose.empty() ? nullptr : TakeRandom(loose);
}

int JigsawLogic::CountPlaced() const {
    return static_cast<int>(std::ranges::count_if(pieces, &Piece::placed));
}

void JigsawLogic::TakePiece(Lark::Point point) {
    held = PieceAt(point);
    if (!held) return;
    grabOffset = held->picture.GetCorner() - point;
    std::stable_partition(pieces.begin(), pieces.end(),
                          [this](const auto& piece) { return piece.get() != held; });
}

void JigsawLogic::DragPiece(Lark::Point point) {
    if (held) held->picture.SetCornerWithin(area, point + grabOffset);
}

const JigsawLogic::Piece* JigsawLogic::ReleasePiece(Lark::Point point) {
    if (!held) return nullptr;
    DragPiece(point);
    Piece& piece = *std::exchange(held, nullptr);
    return TryToPlace(piece) ? &piece : nullptr;
}

const JigsawLogic::Piece* JigsawLogic::TurnPiece(Lark::Point point) {
    Piece* piece = PieceAt(point);
    if (!piece) return nullptr;
    piece->picture.RotateQuarters(1);
    return TryToPlace(*piece) ? piece : nullptr;
}

bool JigsawLogic::TryToPlace(Piece& piece) const {
    const Lark::PointF miss = piece.picture.GetDrawPosition() - piece.end;
    piece.placed = std::abs(miss.x) < threshold && std::abs(miss.y) < threshold && piece.picture.IsUpright();
    if (piece.placed) piece.picture.SetTopLeft(piece.end);
    return piece.placed;
}

void JigsawLogic::Draw(Lark::Graphics* g) const {
    for (const bool placed : {true, false}) {
        for (const auto& piece : pieces) {
            if (piece->placed == placed) piece->picture.Draw(g);
        }
    }
}
