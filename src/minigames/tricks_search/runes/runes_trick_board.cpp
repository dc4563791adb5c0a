#include "minigames/tricks_search/runes/runes_trick_board.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "minigames/tricks_search/trick_base/cell_center.h"
#include "services/time_step.h"
#include "services/xml_values.h"

namespace runesTrick {
namespace {

constexpr int kMostCellsInLine = 32;
constexpr float kBigRuneScale = 0.9f;

}  // namespace

RunesGrid::RunesGrid(const SimpleXmlNode& node)
    : appearDelay(node.GetChild("effect").GetFloat("effect_delay")),
      appearTime(node.GetChild("effect").GetFloat("effect_time")) {
    std::vector<SimpleXmlNode> runes = node.Children("rune");
    if (runes.empty()) runes.emplace_back();
    const auto pick = [&] { return runes[Lark::GameRandBelow(static_cast<int>(runes.size()))]; };
    const SimpleXmlNode chosen = pick();

    const int columns = std::clamp(node.GetInt("sx"), 0, kMostCellsInLine);
    const int rows = std::clamp(node.GetInt("sy"), 0, kMostCellsInLine);
    const Lark::Rect area = ReadXmlRect(node.GetChild("grid_rect"));
    for (int number = 0; number < columns * rows; ++number) {
        AddCell(node, (number % 9 == 0 ? chosen : pick()).GetString("path"),
                CenterOfCell(area, {columns, rows}, {number / rows, number % rows}));
    }

    bigRunePath = chosen.GetString("big_path");
    bigRune = CreateImageGraphic(bigRunePath);
    bigRune->SetAlpha(0);
    bigRune->SetScale(kBigRuneScale);
    bigRune->SetPosition(ReadXmlFloatPoint(node.GetChild("big_rune")));
}

void RunesGrid::AddCell(const SimpleXmlNode& node, const std::string& runePath, Lark::PointF center) {
    Cell cell{runePath, CreateImageGraphic(runePath),
              CreateScaledText(GameServices::Instance().GetFont(node.GetString("font")))};
    cell.rune->SetScale(node.GetFloat("rune_scale"));
    cell.number->SetColor(XmlReadColor(node, "font_color"));
    cell.number->SetText(std::to_string(cells.size()));

    const float start = appearDelay * static_cast<float>(cells.size());
    const auto bringIn = [&](graphic::Graphic& part, const char* offset) {
        part.SetPosition(center + Lark::PointF{node.GetFloat(offset), 0});
        part.SetAlpha(0);
        part.Add<graphic::AlphaEffector>({start, start + appearTime}, 0, 255);
    };
    bringIn(*cell.rune, "rune_offset");
    bringIn(*cell.number, "number_offset");
    cells.push_back(std::move(cell));
}

void RunesGrid::ShowBigRune() {
    bigRune->Add<graphic::AlphaEffector>({0, appearTime}, 0, 255);
}

bool RunesGrid::IsIdle() const {
    return std::ranges::all_of(cells, [](const Cell& cell) {
        return cell.rune->AreEffectorsDone() && cell.number->AreEffectorsDone();
    });
}

void RunesGrid::Update(float seconds) {
    for (Cell& cell : cells) {
        cell.rune->UpdateEffectors(seconds);
        cell.number->UpdateEffectors(seconds);
    }
    bigRune->UpdateEffectors(seconds);
}

void RunesGrid::Draw(Lark::Graphics* g) {
    for (Cell& cell : cells) {
        cell.rune->Draw(g);
        cell.number->Draw(g);
    }
    bigRune->Draw(g);
}

RunesTrickBoard::RunesTrickBoard(GameServices& game, const SimpleXml& config)
    : SpotlightTrickBoard(game, config, "RunesDialog"),
      grid(config.GetRoot("Runes")),
      runeInterface(config.GetRoot("RunesInterface").GetString("path"), {}),
      seer(config.GetRoot("Orvandel").GetString("path"), {}, config.GetRoot("PaintingText")),
      endParticles(config.GetRoot("SphereEndParticles")),
      goal(LoadTextArea(config.GetRoot("GoalText"))) {
    const auto textOf = [](const SimpleXmlNode& node) {
        return node.HasAttribute("text") ? XmlReadLocalizedText(node, "text") : "";
    };
    for (const SimpleXmlNode& frames : config.GetRoot("RunesDialog").GetChild("Sequence").Children("Frames"))
        pictureTexts.push_back(textOf(frames.GetChild("picture_text")));
    goal.rect = ReadXmlRect(config.GetRoot("GoalText"), "x", "y", "width", "height");
    goal.text = textOf(config.GetRoot("GoalText"));
}

void RunesTrickBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    SpotlightTrickBoard::OnAddedToManager(manager);
    PutOnTop(seer);
    PutOnTop(endParticles);
    PutOnTop(runeInterface);
    RaiseControls();
}

void RunesTrickBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    SpotlightTrickBoard::OnRemovedFromManager(manager);
    Detach(seer);
    Detach(endParticles);
    Detach(runeInterface);
}

void RunesTrickBoard::ShowNextStep() {
    if (step >= 0 && step < std::ssize(pictureTexts)) seer.textArea.AppendText(pictureTexts[step]);
    LeaveStep();
    if (!MoveSpotlight()) {
        state = State::Hide;
        return;
    }
    PutOnTop(seer);
    OpenBubble();
    PutOnTop(endParticles);
    PutOnTop(runeInterface);
    RaiseControls();
}

void RunesTrickBoard::OnDialogNext() {
    ShowNextStep();
    state = State::Hide;
}

void RunesTrickBoard::Update() {
    SpotlightTrickBoard::Update();
    seer.showsMirror = !IsStoryDialogRunning();
    if (IsPaused()) return;
    if (WatchSkipButton()) state = State::End;
    if (gameplayStarted && grid.IsIdle()) UpdateState();
    grid.Update(kTimeStep);
    backgroundParticles.UpdateAll(kTimeStep);
}

void RunesTrickBoard::UpdateState() {
    if (state == State::Appear) {
        state = State::Texts;
        ShowNextStep();
    } else if (state == State::Hide) {
        sphereParticles.Restart();
        PlayMagicSound();
        state = State::SphereGlow;
    } else if (state == State::SphereGlow && sphereParticles.IsStopped()) {
        grid.ShowBigRune();
        endParticles.Restart();
        state = State::End;
    }
}

void RunesTrickBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackground(g);
    grid.Draw(g);
}

void RunesTrickBoard::DrawInterface(Lark::Graphics* g) {
    IsStepOpen() ? QueueOverlay() : SeerBoard::DrawInterface(g);
}

void RunesTrickBoard::DrawOverlay(Lark::Graphics* g) {
    SeerBoard::DrawInterface(g);
    goal.Draw(g, goal.color);
}

void RunesTrickBoard::OnMouseDown(int atX, int atY, int clicks) {
    if (!TakeClick(atX, atY, clicks) || !grid.IsIdle()) return;
    if (state == State::Texts && !FinishTyping() && !IsWaitingForButton()) ShowNextStep();
    if (state == State::End && IsPlayAllowed()) ShowFocusRestartDialog();
}

}  // namespace runesTrick
