#include "minigames/puzzles/scene_jigsaw/jig_saw.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "base/diag/warning.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"

using Lark::Point;
using Lark::PointF;

namespace {

constexpr float kLeastThreshold = 3;

void AddOnce(std::vector<JigSaw::Piece*>& list, JigSaw::Piece* piece) {
    if (std::ranges::find(list, piece) == list.end()) list.push_back(piece);
}

bool HoldsFixed(JigSaw::Piece& piece) {
    return std::ranges::any_of(piece.GetGroup(), &JigSaw::Piece::fixed);
}

void MarkJoined(JigSaw::Piece& piece, const JigSaw::Piece& neighbour) {
    for (JigSaw::PieceLink& link : piece.links) link.joined |= link.neighbour == &neighbour;
}

}  // namespace

// ---- One piece

JigSaw::Piece::Piece(const SimpleXmlNode& node) : id(node.GetInt("id")), fixed(node.GetBool("fixed")) {
    for (const std::string& item : SplitString(",;", node.GetString("connect"))) {
        links.push_back({Lark::LeadingInt(item)});
    }
}

bool JigSaw::Piece::AllJoined() const {
    return std::ranges::all_of(links, &PieceLink::joined);
}

bool JigSaw::Piece::AnyJoined() const {
    return std::ranges::any_of(links, &PieceLink::joined);
}

std::vector<JigSaw::Piece*> JigSaw::Piece::GetGroup(const Piece* barrier) {
    std::vector<Piece*> group{this};
    for (size_t member = 0; member < group.size(); ++member) {
        for (const PieceLink& link : group[member]->links) {
            if (link.joined && link.neighbour != barrier) AddOnce(group, link.neighbour);
        }
    }
    return group;
}

void JigSaw::Piece::MoveTo(PointF position, const Piece* barrier) {
    for (Piece* member : GetGroup(barrier)) member->SetPosition(position + (member->home - home));
}

void JigSaw::Piece::SetGroupLayer(int number) {
    for (Piece* member : GetGroup()) member->layerNumber = number;
}

// ---- The puzzle

void JigSaw::LoadFromXml(const SimpleXml& document) {
    const SimpleXmlNode root = document.GetRoot("JigSaw");
    threshold = std::max(root.GetFloat("threshold"), kLeastThreshold);
    fixing = !root.GetBool("no_fix_place");
    workingArea = ReadXmlRect(root.GetChild("WorkingArea"));
    for (const SimpleXmlNode& node : root.Children("Piece")) {
        std::unique_ptr<Piece> piece = CreatePiece(node);
        if (!piece) continue;
        piece->layerNumber = static_cast<int>(pieces.size());
        piece->home = piece->GetPosition();
        pieces.push_back(std::move(piece));
    }
    for (const auto& piece : pieces) {
        if (std::erase_if(piece->links, [this](const PieceLink& link) { return !FindPiece(link.id); }) > 0) {
            Lark::WarnAboutFile(document.GetPath(), "a piece connects to one that does not exist");
        }
        for (PieceLink& link : piece->links) {
            link.neighbour = FindPiece(link.id);
            link.offset = link.neighbour->home - piece->home;
        }
    }
}

JigSaw::Piece* JigSaw::FindPiece(int id) const {
    const auto found = std::ranges::find(pieces, id, &Piece::id);
    return found == pieces.end() ? nullptr : found->get();
}

JigSaw::Piece* JigSaw::PieceAt(Point point) const {
    Piece* top = nullptr;
    for (const auto& piece : pieces) {
        if ((!top || piece->layerNumber >= top->layerNumber) && piece->HitTest(point)) top = piece.get();
    }
    return top;
}

bool JigSaw::IsAssembled() const {
    return std::ranges::all_of(
        pieces, [this](const auto& piece) { return fixing ? piece->fixed : piece->AllJoined(); });
}

void JigSaw::BringGroupToFront(Piece& piece) {
    piece.SetGroupLayer(static_cast<int>(pieces.size()));
    // The gaps are closed, so that the numbers stay below the count of pieces.
    std::set<int> numbers;
    for (const auto& each : pieces) numbers.insert(each->layerNumber);
    numbers.erase(Piece::kHomeLayer);
    for (const auto& each : pieces) {
        if (each->layerNumber == Piece::kHomeLayer) continue;
        each->layerNumber = static_cast<int>(std::distance(numbers.begin(), numbers.find(each->layerNumber)));
    }
}

JigSaw::Piece* JigSaw::TakePiece(Point point) {
    held = PieceAt(point);
    if (!held) return nullptr;
    GameServices::Instance().PlaySound("paper_take");
    BringGroupToFront(*held);
    grabOffset = ToPointF(point) - held->GetPosition();
    return held;
}

void JigSaw::DragPiece(Point point) {
    if (!held || workingArea.IsEmpty()) return;
    const Point inside{std::clamp(point.x, workingArea.x, workingArea.Right() - 1),
                       std::clamp(point.y, workingArea.y, workingArea.Bottom() - 1)};
    // The whole group stays on the table, so that no piece goes under the panel or its buttons.
    PointF low = held->GetPosition();
    PointF high = low;
    for (const Piece* member : held->GetGroup()) {
        low = {std::min(low.x, member->GetPosition().x), std::min(low.y, member->GetPosition().y)};
        high = {std::max(high.x, member->GetPosition().x + member->GetSize().x),
                std::max(high.y, member->GetPosition().y + member->GetSize().y)};
    }
    const auto keep = [](float shift, float lowest, float highest) {
        return lowest > highest ? lowest : std::clamp(shift, lowest, highest);
    };
    const PointF wanted = ToPointF(inside) - grabOffset - held->GetPosition();
    const PointF shift{keep(wanted.x, static_cast<float>(workingArea.x) - low.x,
                            static_cast<float>(workingArea.Right()) - high.x),
                       keep(wanted.y, static_cast<float>(workingArea.y) - low.y,
                            static_cast<float>(workingArea.Bottom()) - high.y)};
    held->MoveTo(held->GetPosition() + shift);
}

void JigSaw::ReleasePiece() {
    if (!held) return;
    const bool joined = JoinNearPieces();
    const bool fixed = fixing && FixNearPieces();
    GameServices::Instance().PlaySound(joined || fixed ? "paper_fix" : "piece_release");
    held = nullptr;
}

bool JigSaw::IsNear(PointF a, PointF b) const {
    return std::abs(a.x - b.x) < threshold && std::abs(a.y - b.y) < threshold;
}

bool JigSaw::JoinNearPieces() {
    std::vector<Piece*> joined;
    for (const auto& piece : pieces) {
        for (const PieceLink& link : piece->links) {
            const PointF fit = piece->GetPosition() + link.offset;
            if (link.joined || !IsNear(link.neighbour->GetPosition(), fit)) continue;
            // The piece that comes first stays, whichever of the two was dragged; but a group that holds a
            // scrap in its place always stays, so that no join carries a scrap out of its place.
            if (HoldsFixed(*link.neighbour) && !HoldsFixed(*piece)) {
                piece->MoveTo(link.neighbour->GetPosition() - link.offset, link.neighbour);
            } else {
                link.neighbour->MoveTo(fit, piece.get());
            }
            MarkJoined(*piece, *link.neighbour);
            MarkJoined(*link.neighbour, *piece);
            AddOnce(joined, piece.get());
            AddOnce(joined, link.neighbour);
        }
    }
    std::erase(joined, held);
    if (!held->fixed) BringGroupToFront(*held);
    if (!joined.empty()) OnPiecesJoined(joined, *held);
    return !joined.empty();
}

bool JigSaw::FixNearPieces() {
    bool any = false;
    for (const auto& piece : pieces) {
        if (piece->fixed || !IsNear(piece->GetPosition(), piece->home)) continue;
        piece->MoveTo(piece->home);
        piece->fixed = any = true;
        piece->SetGroupLayer(Piece::kHomeLayer);
        OnPieceFixed(*piece);
    }
    return any;
}
