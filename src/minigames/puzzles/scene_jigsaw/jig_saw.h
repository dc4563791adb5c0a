// The rules of a jigsaw whose pieces join into groups, and snap home. It knows nothing of pictures.
#pragma once

#include <memory>
#include <vector>

#include "display/geometry.h"

class SimpleXml;
class SimpleXmlNode;

/// The order of the pieces in the file decides every tie.
class JigSaw {
public:
    class Piece;

    /// It goes one way: two pieces hold each other only when each names the other.
    struct PieceLink {
        int id;
        Piece* neighbour = nullptr;
        Lark::PointF offset{};  ///< To the neighbour, in the finished picture.
        bool joined = false;
    };

    class Piece {
    public:
        /// The layer number of the pieces that have snapped home.
        static constexpr int kHomeLayer = -1;

        explicit Piece(const SimpleXmlNode& node);
        virtual ~Piece() = default;

        [[nodiscard]] virtual Lark::PointF GetPosition() const = 0;
        /// Of the box from its position on; a piece of no size is a point.
        [[nodiscard]] virtual Lark::PointF GetSize() const { return {}; }
        /// Of this piece alone.
        virtual void SetPosition(Lark::PointF position) = 0;
        [[nodiscard]] virtual bool HitTest(Lark::Point point) const = 0;

        [[nodiscard]] bool AllJoined() const;
        [[nodiscard]] bool AnyJoined() const;
        [[nodiscard]] bool IsLoose() const { return !fixed && !AllJoined(); }
        /// It and all that it holds, directly or not, nearest first; the walk does not pass `barrier`.
        [[nodiscard]] std::vector<Piece*> GetGroup(const Piece* barrier = nullptr);
        /// Takes its group along.
        void MoveTo(Lark::PointF position, const Piece* barrier = nullptr);
        void SetGroupLayer(int number);

        int id;
        bool fixed;
        int layerNumber = 0;  ///< The higher, the further in front.
        Lark::PointF home;    ///< Where it lay when it was loaded.
        std::vector<PieceLink> links;
    };

    virtual ~JigSaw() = default;

    /// Reads the `JigSaw` element. A link to a piece that does not exist is dropped, with a warning.
    void LoadFromXml(const SimpleXml& document);

    /// Null when there is none at the point.
    Piece* TakePiece(Lark::Point point);
    /// The point is kept inside the working area.
    void DragPiece(Lark::Point point);
    void ReleasePiece();
    void BringGroupToFront(Piece& piece);

    [[nodiscard]] const std::vector<std::unique_ptr<Piece>>& GetPieces() const { return pieces; }
    [[nodiscard]] Piece* PieceAt(Lark::Point point) const;
    [[nodiscard]] Piece* FindPiece(int id) const;
    [[nodiscard]] bool IsAssembled() const;

protected:
    /// It lies at its home. Null leaves the piece out.
    virtual std::unique_ptr<Piece> CreatePiece(const SimpleXmlNode& node) = 0;
    virtual void OnPieceFixed(Piece& /*piece*/) {}
    /// Comes at each release that has joined any. `joined` does not hold the piece that was released.
    virtual void OnPiecesJoined(const std::vector<Piece*>& /*joined*/, Piece& /*released*/) {}

    Lark::Rect workingArea;
    Piece* held = nullptr;

private:
    [[nodiscard]] bool IsNear(Lark::PointF a, Lark::PointF b) const;
    bool JoinNearPieces();
    bool FixNearPieces();

    std::vector<std::unique_ptr<Piece>> pieces;
    float threshold = 0;
    bool fixing = true;
    Lark::PointF grabOffset;
};
