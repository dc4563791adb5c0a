#include "minigames/tricks_search/word_tables/trick5_grid.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "minigames/tricks_search/trick_base/cell_center.h"
#include "minigames/tricks_search/trick_base/trick_widgets.h"
#include "platform/clock.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "services/xml_values.h"

using namespace graphic;
using Lark::Point;
using Lark::PointF;

namespace {

constexpr int kCellCount = Trick5Grid::kSide * Trick5Grid::kSide;
constexpr int kLast = Trick5Grid::kSide - 1;

/// Each keeps both words on squares of their own colour.
constexpr Point kExchanges[][2] = {{{0, 0}, {1, 1}}, {{1, 1}, {0, 2}}, {{1, 1}, {2, 0}},
                                   {{0, 0}, {0, 2}}, {{0, 0}, {2, 0}}, {{2, 0}, {0, 2}},
                                   {{0, 1}, {1, 2}}, {{2, 1}, {1, 2}}, {{0, 1}, {2, 1}}};
constexpr Point kRemovals[Trick5Grid::kLastStep][2] = {
    {{0, 2}, {2, 2}}, {{1, 2}, {2, 1}}, {{2, 0}, {1, 1}}, {{1, 0}, {0, 1}}};

bool TossCoin() {
    return Lark::GameRand() % 2 == 1;
}

std::array<Graphic*, 4> PartsOf(const Trick5Grid::Cell& cell) {
    return {cell.table.get(), cell.word.get(), cell.rightArrow.get(), cell.downArrow.get()};
}

}  // namespace

Trick5Grid::Trick5Grid(const SimpleXmlNode& node)
    : delay(node.GetChild("effect").GetFloat("effect_delay")),
      time(node.GetChild("effect").GetFloat("effect_time")) {
    Lark::SeedGameRand(static_cast<uint32_t>(platform::CalendarSeconds()));
    mirrorColumns = TossCoin();
    mirrorRows = TossCoin();

    std::vector<SimpleXmlNode> tables = node.Children("table");
    tables.resize(kCellCount);
    const SimpleXmlNode particles = node.GetChild("Particles");
    for (const SimpleXmlNode& table : tables) {
        cells.push_back({CreateImageGraphic(table.GetString("path")),
                         CreateNonScaledText(GameServices::Instance().GetFont(node.GetString("font"))),
                         CreateImageGraphic("minigames/Trick5/arrow-horiz"),
                         CreateImageGraphic("minigames/Trick5/arrow-ver"),
                         LoadWaitingParticles(particles.GetChild("appear"), "particle"),
                         LoadWaitingParticles(particles.GetChild("disappear"), "particle")});
    }
    DealWords(tables);
    LayOut(ReadXmlRect(node.GetChild("grid_rect")));
}

Point Trick5Grid::Mirrored(Point planned) const {
    return {mirrorColumns ? kLast - planned.x : planned.x, mirrorRows ? kLast - planned.y : planned.y};
}

void Trick5Grid::DealWords(const std::vector<SimpleXmlNode>& tables) {
    std::array<int, kCellCount> words{};  // Row by row.
    std::iota(words.begin(), words.end(), 0);
    for (const auto& [a, b] : kExchanges) {
        if (TossCoin()) std::swap(words[a.y * kSide + a.x], words[b.y * kSide + b.x]);
    }
    for (int index = 0; index < kCellCount; ++index) {
        NonScaledText& word = *At(Mirrored({index % kSide, index / kSide})).word;
        word.SetText(
            GameServices::Instance().GetTexts().GetText("MT5_WORD" + std::to_string(words[index] + 1)));
        word.SetColor(XmlReadColor(tables[words[index]], "color"));
    }
}

void Trick5Grid::LayOut(const Lark::Rect& area) {
    for (int index = 0; index < kCellCount; ++index) {
        const Point place{index / kSide, index % kSide};
        Cell& cell = At(place);
        const Point arrows{place.x * cell.rightArrow->GetWidth(), place.y * cell.downArrow->GetHeight()};
        const PointF center = CenterOfCell(area, {kSide, kSide}, place) + ToPointF(arrows);
        const PointF half = Lark::ToPointF({cell.table->GetWidth(), cell.table->GetHeight()}) / 2;
        cell.table->SetPosition(center);
        cell.word->SetPosition(center);
        cell.rightArrow->SetTopLeft(center + PointF{half.x + 2, 0});
        cell.downArrow->SetTopLeft(center + PointF{0, half.y + 1});
        cell.appearing.SetPosition(center);
        cell.vanishing.SetPosition(center);
        for (Graphic* part : PartsOf(cell)) part->SetAlpha(0);
    }
}

void Trick5Grid::DoStep(int step) {
    if (step <= stage) return;
    stage = step;
    if (step == 0) return Appear();
    if (step > kLastStep) return;
    RemoveCell(kRemovals[step - 1][0], 0);
    RemoveCell(kRemovals[step - 1][1], 1);
    if (step == kLastStep) CenterSurvivor();
}

void Trick5Grid::Appear() {
    for (int index = 0; index < kCellCount; ++index) {
        Cell& cell = cells[index];
        const float start = delay * static_cast<float>(index);
        const TimeWindow window{start, start + time};
        cell.table->Add<AlphaEffector>(window, 0, 255);
        cell.table->Add<ScaleEffector>(window, 0, 1);
        cell.word->Add<AlphaEffector>({start + time / 2, window.end}, 0, 255);
        if (index / kSide < kLast) cell.rightArrow->Add<AlphaEffector>(window, 0, 255);
        if (index % kSide < kLast) cell.downArrow->Add<AlphaEffector>(window, 0, 255);
        cell.appearing.Restart();
    }
}

void Trick5Grid::RemoveCell(Point planned, float order) {
    const Point place = Mirrored(planned);
    Cell& cell = At(place);
    const float start = delay * order;
    cell.table->ClearEffectors();
    cell.table->Add<AlphaEffector>({start, start + time}, 255, 0);
    cell.table->Add<ScaleEffector>({start, start + time}, 1, 0);
    cell.word->Add<AlphaEffector>({start, start + time / 2}, 255, 0);

    const auto fade = [&](Graphic& arrow) {
        if (arrow.color.alpha >= 2) arrow.Add<AlphaEffector>({delay, delay + time}, 255, 0);
    };
    fade(*cell.rightArrow);
    fade(*cell.downArrow);
    if (place.x > 0) fade(*At(place - Point{1, 0}).rightArrow);
    if (place.y > 0) fade(*At(place - Point{0, 1}).downArrow);
    cell.vanishing.Restart();
}

void Trick5Grid::CenterSurvivor() {
    Cell& survivor = At(Mirrored({0, 0}));
    for (Graphic* part : std::array<Graphic*, 2>{survivor.table.get(), survivor.word.get()}) {
        part->ClearEffectors();
        part->Add<MoveEffector>({2 * time, 3 * time}, part->center, At({1, 1}).table->center);
    }
}

bool Trick5Grid::IsIdle() const {
    return std::ranges::all_of(cells, [](const Cell& cell) {
        return cell.table->AreEffectorsDone() && cell.word->AreEffectorsDone();
    });
}

void Trick5Grid::Update(float seconds) {
    for (Cell& cell : cells) {
        UpdateGraphics(PartsOf(cell), seconds);
        cell.appearing.Update(seconds);
        cell.vanishing.Update(seconds);
    }
}

void Trick5Grid::Draw(Lark::Graphics* g) {
    for (Cell& cell : cells) DrawGraphicList(PartsOf(cell), g);
    for (Cell& cell : cells) cell.appearing.Draw(g);
    for (Cell& cell : cells) cell.vanishing.Draw(g);
}
