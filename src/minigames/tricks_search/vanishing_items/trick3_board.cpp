#include "minigames/tricks_search/vanishing_items/trick3_board.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "services/time_step.h"

using namespace graphic;

namespace {

constexpr int kLastItem = 5;
constexpr float kLongEnough = 10000;

/// The first three items, the last one standing and the thirteenth keep their places.
void Shuffle(std::vector<SimpleXmlNode>& items) {
    const auto mayMove = [&](int index) {
        return index != kLastItem && index != 12 && index < std::ssize(items);
    };
    for (int pass = 0; pass < 20; ++pass) {
        const int first = Lark::RandomInt(12) + 3;
        const int second = Lark::RandomInt(12) + 3;
        if (mayMove(first) && mayMove(second)) std::swap(items[first], items[second]);
    }
}

}  // namespace

Trick3Shower::Trick3Shower(const SimpleXmlNode& node, std::vector<TableItem>& items)
    : items(items), interval(node.GetFloat("delay")), fadeTime(node.GetFloat("anim_time")) {}

void Trick3Shower::ShowAll() {
    order.resize(items.size());
    std::iota(order.begin(), order.end(), 0);
}

void Trick3Shower::Hide(std::vector<int> indexes) {
    Update(kLongEnough);
    order = std::move(indexes);
    std::erase_if(order, [&](int index) { return index >= std::ssize(items); });
    hiding = true;
    elapsed = 0;
    next = 0;
}

void Trick3Shower::Update(float seconds) {
    if (next >= std::ssize(order)) return;
    elapsed += seconds;
    for (; next < std::ssize(order) && elapsed > static_cast<float>(next) * interval; ++next) {
        TableItem& item = items[order[next]];
        item.picture->Add<AlphaEffector>({0, fadeTime}, hiding ? 255 : 0, hiding ? 0 : 255);
        (hiding ? item.vanishing : item.appearing).Restart();
    }
}

Trick3Board::Trick3Board(GameServices& game, const SimpleXml& config)
    : SpotlightTrickBoard(game, config, "TrickDialog"),
      face(config.GetRoot("Face").GetString("path")),
      shower(config.GetRoot("Shower"), items),
      bigItem(config.GetRoot("BigItem").GetString("path")),
      flightEnd(ReadXmlFloatPoint(config.GetRoot("BigItem").GetChild("end"))),
      flightTime(config.GetRoot("BigItem").GetFloat("anim_time")) {
    const SimpleXmlNode drift = config.GetRoot("Face").GetChild("Float");
    face.SetTopLeft(ReadXmlFloatPoint(config.GetRoot("Face")));
    face.Add<FloatEffector>({0, 1, true}, ReadXmlRect(drift), drift.GetFloat("speed"));

    const SimpleXmlNode big = config.GetRoot("BigItem");
    bigItem.SetAlpha(0);
    bigItem.Add<ScaleEffector>({0, flightTime}, big.GetChild("start").GetFloat("scale"),
                               big.GetChild("end").GetFloat("scale"));
    LayTable(config);
}

void Trick3Board::LayTable(const SimpleXml& config) {
    std::vector<SimpleXmlNode> pictures = config.GetRoot("Items").Children("item");
    Shuffle(pictures);
    const std::vector<SimpleXmlNode> places = config.GetRoot("Positions").Children("pos");
    const SimpleXmlNode particles = config.GetRoot("Particles");
    for (size_t index = 0; index < std::min(pictures.size(), places.size()); ++index) {
        TableItem item{CreateImageGraphic(pictures[index].GetString("path")),
                       LoadWaitingParticles(particles.GetChild("items"), "particle"),
                       LoadWaitingParticles(particles.GetChild("end_items"), "particle")};
        const Lark::PointF place = ReadXmlFloatPoint(places[index]);
        item.picture->SetAlpha(0);
        item.picture->SetPosition(place);
        item.appearing.SetPosition(place);
        item.vanishing.SetPosition(place);
        items.push_back(std::move(item));
    }
}

bool Trick3Board::AreItemsAtRest() const {
    return std::ranges::all_of(items, [](const TableItem& item) { return item.picture->AreEffectorsDone(); });
}

void Trick3Board::ShowNextStep() {
    LeaveStep();
    if (!MoveSpotlight()) {
        stage = Stage::Flight;
        return;
    }
    if (const int magic = GetStepMagic().value_or(0); magic > highestMagic) WorkMagic(magic);
    RaiseControls();
}

void Trick3Board::WorkMagic(int magic) {
    highestMagic = magic;
    if (magic == 1) shower.ShowAll();
    if (magic == 2) shower.Hide({0, 1, 2});
    if (magic == 3) shower.Hide({14, 8, 6, 10});
    if (magic == 4) shower.Hide({13, 4, 12});
    if (magic == 5) {
        shower.Hide({11, 3, 7, 9});
        RaiseLastItem();
    }
}

void Trick3Board::RaiseLastItem() {
    if (kLastItem >= std::ssize(items)) return;
    Graphic& last = *items[kLastItem].picture;
    last.ClearEffectors();
    last.SetAlpha(0);
    bigItem.SetAlpha(255);
    bigItem.SetPosition(last.center);
    bigItem.Add<MoveEffector>({0, flightTime}, last.center, flightEnd);
}

void Trick3Board::Update() {
    SpotlightTrickBoard::Update();
    if (IsPaused()) return;
    if (step > 0 && !askedToContinue) BlockPointerIn(forbiddenAreas);
    if (WatchSkipButton()) {
        // The question is up at once; should the board go on, the big item still flies and bursts first.
        askedToContinue = true;
        stage = Stage::Flight;
    }
    face.UpdateEffectors(kTimeStep);
    shower.Update(kTimeStep);
    for (TableItem& item : items) {
        item.picture->UpdateEffectors(kTimeStep);
        item.appearing.Update(kTimeStep);
        item.vanishing.Update(kTimeStep);
    }
    backgroundParticles.UpdateAll(kTimeStep);
    if (gameplayStarted) UpdateStage();
}

void Trick3Board::UpdateStage() {
    if (stage == Stage::Steps) {
        if (step < 0) return ShowNextStep();
        if (AreItemsAtRest() && !dialogs.IsInProgress()) OpenBubble();
    } else if (stage == Stage::Flight) {
        bigItem.UpdateEffectors(kTimeStep);
        if (!bigItem.AreEffectorsDone()) return;
        sphereParticles.Restart();
        PlayMagicSound();
        stage = Stage::Burst;
    } else if (stage == Stage::Burst && sphereParticles.IsStopped()) {
        stage = Stage::Over;
        if (askedToContinue) return;
        askedToContinue = true;
        BlockPointerIn({});
        ShowFocusRestartDialog();
    }
}

void Trick3Board::DrawBoard(Lark::Graphics* g) {
    face.Draw(g);
    DrawBackground(g);
    for (TableItem& item : items) item.picture->Draw(g);
    for (TableItem& item : items) item.appearing.Draw(g);
    for (TableItem& item : items) item.vanishing.Draw(g);
    bigItem.Draw(g);
}

void Trick3Board::OnMouseDown(int atX, int atY, int clicks) {
    if (TakeClick(atX, atY, clicks) && stage == Stage::Steps && AreItemsAtRest() && !FinishTyping())
        ShowNextStep();
}
