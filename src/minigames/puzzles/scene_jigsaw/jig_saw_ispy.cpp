#include "minigames/puzzles/scene_jigsaw/jig_saw_ispy.h"

#include <algorithm>
#include <map>

#include "base/random.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "minigames/puzzles/countdown.h"
#include "minigames/puzzles/named_layer.h"
#include "services/random_between.h"
#include "services/xml_values.h"

using Lark::Point;

namespace {

/// The room that is left for a piece at the right and the bottom of the working area.
constexpr int kScatterMargin = 200;
constexpr int kTextMargin = 20;
constexpr int kTextHeight = 1000;
constexpr uint8_t kSeamThreshold = 10;
constexpr graphic::TimeWindow kIdlePulse{0, 0.6f};
constexpr Point kHintLoop{60, 60};

}  // namespace

/// Runs and draws the pieces at their depth in the scene.
class JigSawIspy::JigSawLayer : public ispy::SpecLayer {
public:
    explicit JigSawLayer(const JigSaw& puzzle) : puzzle(puzzle) {}

    void Update(float seconds) override {
        for (const auto& piece : puzzle.GetPieces()) ISpyPiece::From(*piece).Update(seconds);
    }

    void Draw(Lark::Graphics* g) override {
        std::map<int, std::vector<const ISpyPiece*>> groups;
        for (const auto& piece : puzzle.GetPieces())
            groups[piece->layerNumber].push_back(&ISpyPiece::From(*piece));
        for (const auto& [number, group] : groups) {
            for (const ISpyPiece* piece : group) {
                if (piece->shadow) piece->shadow->Draw(g);
            }
            for (const ISpyPiece* piece : group) piece->face->Draw(g);
        }
    }

private:
    const JigSaw& puzzle;
};

// ---- Loading

void JigSawIspy::ReadConfig(const SimpleXml& meta, const SimpleXml& /*panelDocument*/) {
    const SimpleXmlNode root = meta.GetRoot("JigSaw");
    LoadFromXml(meta);
    sceneLevel->InsertLayer(std::make_unique<JigSawLayer>(*this), root.GetString("after"),
                            ispy::Placement::After);
    if (const SimpleXmlNode node = root.GetChild("FixParticles")) {
        fixPrototype = ParticlesAutoStopWrapper::LoadFromXml(node);
    }
    LoadHints(root);
    if (const SimpleXmlNode node = meta.GetRoot("PieceText")) PrintText(node);
    Scatter();
}

std::unique_ptr<JigSaw::Piece> JigSawIspy::CreatePiece(const SimpleXmlNode& node) {
    if (!FindNamedLayer(*sceneLevel, node, "layer")) return nullptr;
    auto face = sceneLevel->DetachLayer(node.GetString("layer"));
    return std::make_unique<ISpyPiece>(node, std::move(face),
                                       sceneLevel->DetachLayer(node.GetString("shadow")));
}

void JigSawIspy::LoadHints(const SimpleXmlNode& root) {
    if (const SimpleXmlNode node = root.GetChild("Hint")) {
        if (ispy::Layer* layer = FindNamedLayer(*sceneLevel, node, "layer"))
            pictureHint.emplace(*layer, node);
    }
    if (const SimpleXmlNode node = root.GetChild("ConnectHint")) connectHint.emplace(node.GetFloat("time"));
}

void JigSawIspy::PrintText(const SimpleXmlNode& node) {
    ImageCanvas text(node.GetInt("w") + kTextMargin, kTextHeight);
    text.graphics.SetColor(XmlReadColor(node, "color"));
    text.graphics.SetFont(game.GetFont(node.GetString("font")));
    text.graphics.DrawWordWrappedText(node.GetString("value"),
                                      {kTextMargin, kTextMargin, node.GetInt("w"), kTextHeight}, -1,
                                      node.GetInt("align"));

    ImageCanvas screen(game.GetWidth(), game.GetHeight());
    screen.graphics.DrawImageRotatedSubpixel(text.image.get(), node.GetFloat("x"), node.GetFloat("y"),
                                             ToRadians(node.GetFloat("angle")), kTextMargin, kTextMargin);
    for (const auto& piece : GetPieces()) {
        if (Lark::MemoryImage* pixels = ISpyPiece::From(*piece).GetPixels()) {
            OverlayTextOnPiece(*screen.image, *pixels, ToPoint(piece->GetPosition()));
            pixels->PrepareForDrawingIfMadeAhead();
        }
    }
}

void JigSawIspy::Scatter() {
    for (const auto& piece : GetPieces()) {
        if (piece->fixed) continue;
        const int down = Lark::GameRandBelow(workingArea.height - kScatterMargin);
        const int across = Lark::GameRandBelow(workingArea.width - kScatterMargin);
        piece->MoveTo(Lark::ToPointF({workingArea.x + across, workingArea.y + down}));
    }
}

// ---- The mouse

bool JigSawIspy::ShowCursorFor(Point point) const {
    const bool overPiece = PieceAt(point) != nullptr;
    game.SetCursorKind(overPiece ? Lark::CursorKind::Hand : Lark::CursorKind::Arrow);
    return overPiece;
}

void JigSawIspy::OnMouseMove(int atX, int atY) {
    if (ShowCursorFor({atX, atY})) PostponeIdlePulse();
}

void JigSawIspy::OnMouseDown(int atX, int atY, int /*clicks*/) {
    if (pictureHint) pictureHint->OnClick({atX, atY});
    if (connectHint) connectHint->OnClick({atX, atY});
    if (TakePiece({atX, atY})) game.SetCursorKind(Lark::CursorKind::Dragging);
    idleTimer.reset();
}

void JigSawIspy::OnMouseUpAt(int atX, int atY) {
    ReleasePiece();
    ShowCursorFor({atX, atY});
    PostponeIdlePulse();
}

void JigSawIspy::OnPieceFixed(Piece& piece) {
    if (fixPrototype) fixParticles.AddBurst(*fixPrototype, ISpyPiece::From(piece).GetCenter());
}

void JigSawIspy::OnPiecesJoined(const std::vector<Piece*>& joined, Piece& released) {
    if (!fixPrototype) return;
    std::vector<PieceMask> outlines;
    outlines.reserve(joined.size());
    for (Piece* piece : joined) outlines.push_back(ISpyPiece::From(*piece).GetOutline());
    const PieceMask seam = BuildSeamMask(ISpyPiece::From(released).GetOutline(), outlines);
    ParticlesWrapper& sparks = seamParticles.AddBurst(*fixPrototype, ToPointF(CenterOf(seam.rect)));
    for (ParticleEmitter& emitter : sparks.system.emitters) {
        emitter.SetSpawnMaskFromBytes(seam.rect.height, seam.bytes.data(), 1, seam.rect.width,
                                      kSeamThreshold);
    }
}

// ---- Hints

void JigSawIspy::OnHintButton(const std::string& /*kind*/) {
    if (pictureHint && pictureHint->Start()) EnableProgressHint(false);
    if (connectHint) StartConnectHint();
}

void JigSawIspy::StartConnectHint() {
    const auto first = std::ranges::find_if_not(GetPieces(), &Piece::AllJoined);
    if (first == GetPieces().end()) return;
    ISpyPiece& piece = ISpyPiece::From(**first);
    ISpyPiece& neighbour =
        ISpyPiece::From(*std::ranges::find(piece.links, false, &PieceLink::joined)->neighbour);
    connectHint->Start(*this, piece, neighbour);
    hintFlight.start = FlightStart::QSpot;
    hintFlight.StartToVia(neighbour.GetCenter(), piece.GetCenter(), kHintLoop);
    EnableProgressHint(false);
}

void JigSawIspy::PostponeIdlePulse() {
    idleTimer = RandomBetween(1, 2);
}

JigSaw::Piece* JigSawIspy::PickLonePiece() const {
    Piece* candidate = nullptr;
    for (const auto& piece : GetPieces()) {
        if (!piece->IsLoose() || piece->AnyJoined()) continue;
        candidate = piece.get();
        if (Lark::GameRandBelow(10) > 6) break;
    }
    return candidate;
}

void JigSawIspy::UpdateIdlePulse(float seconds) {
    if (RunsOut(idleTimer, seconds) && !held && !IsConnectHintActive()) {
        // The pulse shows the piece where it lies: raising it would change the heap under the player's hand.
        if (Piece* piece = PickLonePiece()) {
            hintedPiece = &ISpyPiece::From(*piece);
            game.PlaySound("piece_hinted");
            hintedPiece->Pulse(kIdlePulse);
        }
    }
    if (hintedPiece && AreGraphicsFinished(hintedPiece->GetPictures())) {
        hintedPiece = nullptr;
        PostponeIdlePulse();
    }
}

// ---- Running

void JigSawIspy::UpdateGame(float seconds) {
    if (!IsGameplayActive()) return;
    sceneLevel->Update(seconds);
    for (TParticlesWrapperVector* particles : {&fixParticles, &seamParticles}) {
        particles->UpdateAll(seconds);
        particles->RemoveFinished();
    }
    if (pictureHint && pictureHint->Update()) RestartHintProgress();
    hintFlight.Update(seconds);
    // The pieces swell under a pointer that stands still.
    if (IsConnectHintActive()) ShowCursorFor(game.GetCursorPosition());
    if (connectHint && connectHint->Update(seconds)) RestartHintProgress();
    if (IsAssembled()) goalReached = true;
    UpdateIdlePulse(seconds);
}

void JigSawIspy::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    fixParticles.DrawAll(g);
    seamParticles.DrawAll(g);
}

void JigSawIspy::DrawOnTop(Lark::Graphics* g) {
    ScenePuzzleBoard::DrawOnTop(g);
    hintFlight.Draw(g);
}
