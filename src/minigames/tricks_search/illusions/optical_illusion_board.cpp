#include "minigames/tricks_search/illusions/optical_illusion_board.h"

#include <algorithm>
#include <cmath>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "services/time_step.h"
#include "services/xml_values.h"

using Lark::PointF;

namespace {

/// How far a slider moves by itself.
constexpr double kSliderRest = 0.45;

}  // namespace

ScrollingSky::ScrollingSky(const SimpleXmlNode& node)
    : leading(node.GetString("path")),
      trailing(node.GetString("path")),
      scrollTime(node.GetFloat("scroll_time")) {
    Restart();
}

void ScrollingSky::Restart() {
    leading.ClearEffectors();
    trailing.ClearEffectors();
    leading.Add<graphic::MoveEffector>({0, scrollTime}, PointF{400, 300}, PointF{1200, 300});
    trailing.Add<graphic::MoveEffector>({0, scrollTime}, PointF{-400, 300}, PointF{400, 300});
}

void ScrollingSky::Update(float seconds) {
    if (leading.AreEffectorsDone()) Restart();
    // On whole pixels the two copies meet without a dark line.
    for (graphic::Graphic* copy : {&leading, &trailing}) {
        copy->UpdateEffectors(seconds);
        copy->SetPosition({std::floor(copy->center.x), copy->center.y});
    }
}

void ScrollingSky::Draw(Lark::Graphics* g) {
    leading.Draw(g);
    trailing.Draw(g);
}

OpticalIllusionBoard::OpticalIllusionBoard(GameServices& game, const SimpleXml& config)
    : SpokenTrickBoard(game, config),
      illusions{ContrastIllusionWidget(config.GetRoot("ContrastIllusion")),
                ContrastIllusionWidget(config.GetRoot("CurvedContrastIllusion")),
                ContrastIllusionWidget(config.GetRoot("BandsIllusion"))},
      photographer(config.GetRoot("Photographer").GetString("path")),
      sky(config.GetRoot("ScrollingSky")),
      shakers(true, config.GetRoot("Shakers")),
      yesText(XmlReadLocalizedText(config.GetRoot("Answers"), "yes")),
      noText(XmlReadLocalizedText(config.GetRoot("Answers"), "no")),
      sliderSpeed(config.GetRoot("SliderMover").GetFloat("percent_per_second")) {
    if (const SimpleXmlNode node = config.GetRoot("Chessboard"))
        chessboard = std::make_unique<ChessboardIllusionWidget>(node);
    if (const SimpleXmlNode node = config.GetRoot("Spire")) spire = std::make_unique<SpireWidget>(node);

    for (const SimpleXmlNode& dialog : config.GetRoot("PhotographerText").Children("Sequence")) {
        dialogs.AddDialog(dialog);
        spots.emplace_back();
        for (const SimpleXmlNode& frames : dialog.Children("Frames")) {
            if (const SimpleXmlNode frame = frames.GetChild("Frame"))
                spots.back().push_back(ReadXmlRect(frame.GetChild("spotlight_rect")));
        }
    }
    photographer.SetTopLeft(ReadXmlFloatPoint(config.GetRoot("Photographer")));
    photographer.SetAlpha(0);
    LowerSkipButton();
}

SliderHolder* OpticalIllusionBoard::GetActiveSlider() {
    return sequence < kIllusions ? nullptr : &illusions[sequence % kIllusions].holder;
}

void OpticalIllusionBoard::StartGameplay() {
    photographer.Add<graphic::AlphaEffector>({0, 1}, 0, 255);
    ShowNextPhotographerFrame();
}

void OpticalIllusionBoard::ShowNextPhotographerFrame() {
    dialogs.RemoveFromManager();
    ++step;
    if (!OpenBubble(sequence)) return NextIllusion();
    const Lark::Rect& spot = spots[sequence][step];
    sequence == 0 && step == 0 ? spotlight.OpenSpotAt(spot) : spotlight.MoveSpotTo(spot);
    spotlight.showClickPicture = !IsWaitingForButton();
}

void OpticalIllusionBoard::Answer(const std::string& text) {
    // The start dialog's buttons report here too.
    if (!gameplayStarted) return;
    // The second pass ends by quoting the answer.
    if (sequence < kIllusions) dialogs.AppendToLastGroup(sequence + kIllusions, text);
    NextIllusion();
}

void OpticalIllusionBoard::NextIllusion() {
    if (sequence == 2 * kIllusions - 1) {
        dialogs.RemoveFromManager();
        return ShowFocusRestartDialog();
    }
    ++sequence;
    // Every question is answered and the last illusion is being explained: the show has been seen, and it
    // stays won however the player leaves it.
    if (sequence == 2 * kIllusions - 1) game.MarkCurrentLevelCompleted();
    step = -1;
    sliderMoving = GetActiveSlider() != nullptr;
    ShowNextPhotographerFrame();
}

void OpticalIllusionBoard::MoveSlider() {
    double& value = GetActiveSlider()->slider.value;
    value = std::clamp(value + sliderSpeed * kTimeStep, 0.0, kSliderRest);
    sliderMoving = value < kSliderRest;
}

void OpticalIllusionBoard::Update() {
    BaseBoard::Update();
    WatchSkipButton();
    if (gameplayStarted) spotlight.Update();
    photographer.UpdateEffectors(kTimeStep);
    sky.Update(kTimeStep);
    shakers.Update(kTimeStep);
    if (sliderMoving) MoveSlider();
}

void OpticalIllusionBoard::DrawBoard(Lark::Graphics* g) {
    sky.Draw(g);
    DrawBackground(g);
    shakers.Draw(g);
    illusions[sequence % kIllusions].Draw(g);
    if (SliderHolder* slider = GetActiveSlider()) slider->Draw(g);
    if (gameplayStarted) spotlight.Draw(g);
    photographer.Draw(g);
}

void OpticalIllusionBoard::OnMouseDown(int atX, int atY, int clicks) {
    if (!TakeClick(atX, atY, clicks)) return;
    sliderMoving = false;
    if (!dialogs.IsInProgress() || FinishTyping()) return;
    if (!IsWaitingForButton()) return ShowNextPhotographerFrame();
    if (SliderHolder* slider = GetActiveSlider()) slider->OnMouseDown({atX, atY});
}

void OpticalIllusionBoard::OnMouseMove(int atX, int atY) {
    BaseBoard::OnMouseMove(atX, atY);
    if (SliderHolder* slider = GetActiveSlider()) slider->OnMouseMove({atX, atY});
}

void OpticalIllusionBoard::OnMouseDrag(int atX, int atY) {
    if (SliderHolder* slider = GetActiveSlider()) slider->OnMouseDrag({atX, atY});
}

void OpticalIllusionBoard::OnMouseUpAt(int atX, int atY) {
    if (SliderHolder* slider = GetActiveSlider()) slider->OnMouseUpAt({atX, atY});
}

void OpticalIllusionBoard::OnMouseLeave() {
    if (SliderHolder* slider = GetActiveSlider()) slider->OnMouseLeave();
}
