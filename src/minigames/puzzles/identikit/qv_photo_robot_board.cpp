#include "minigames/puzzles/identikit/qv_photo_robot_board.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "ispy/effects/layer_fade.h"
#include "minigames/puzzles/named_layer.h"
#include "services/time_step.h"
#include "services/xml_values.h"

using Lark::CursorKind;
using Lark::PointF;
using State = Identikit::Part::State;

namespace {

constexpr graphic::TimeWindow kStockFade{0, 0.5f};
constexpr graphic::TimeWindow kStockReturn{0, 0.25f};
constexpr float kSnapHomeReach = 10;
constexpr Lark::Point kThingLoop{90, 90};
constexpr Lark::Point kNumberLoop{150, 90};

}  // namespace

// ---- Loading

std::unique_ptr<ispy::Level> QvPhotoRobotBoard::CreateLevel(const std::string& /*type*/) {
    return std::make_unique<PhotoRobotLevel>();
}

void QvPhotoRobotBoard::LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) {
    QvMiniIspyBoard::LoadLevel(type, meta, document);
    // A scene without tasks would count as won.
    taskPanel->AddTask("0", nullptr, ispy::TaskKind::Scripted, true);
    static_cast<FlightSettings&>(hintFlight) = hintPaths;

    const SimpleXmlNode root = meta.GetRoot("PhotoRobot");
    LoadNumberLook(root);
    for (const SimpleXmlNode& node : root.Children("Part"))
        LoadPart(node, static_cast<float>(root.GetInt("dx")));
    for (const SimpleXmlNode& node : root.Children("Button")) {
        slideButtons.buttons.emplace_back(std::make_unique<ISpyButton>(this, node, *scene))
            ->SetDisabled(true);
    }
    dropArea = ReadXmlRect(root.GetChild("SlideDrop"));
    dropLayer = scene->FindLayer(root.GetChild("SlideDrop").GetString("layer"));
    changer.emplace(static_cast<PhotoRobotLevel&>(*scene), root.GetChild("SlideEffects"));
    onText = XmlReadLocalizedText(root, "on_text");
    loadedText = XmlReadLocalizedText(root, "loaded_text");
}

void QvPhotoRobotBoard::LoadNumberLook(const SimpleXmlNode& root) {
    if (root.HasAttribute("id_font")) numberFont = game.GetFont(root.GetString("id_font"));
    numberColor = XmlReadColor(root, "id_color");
    lockColor =
        root.HasAttribute("lock_color") ? XmlReadColor(root, "lock_color") : ScaleColor(numberColor, 0.5f);
}

void QvPhotoRobotBoard::LoadPart(const SimpleXmlNode& node, float slideShift) {
    ispy::Layer* stock = FindNamedLayer(*scene, node, "stock");
    Identikit::Part part{.buttonId = node.GetInt("buttons")};
    std::vector<ispy::Layer*> slides;
    for (const SimpleXmlNode& element : node.Children("Slide")) {
        ispy::Layer* slide = FindNamedLayer(*scene, element, "layer");
        if (!slide) continue;
        slide->picture->SetTopLeft(slide->picture->topLeft + PointF{slideShift, 0});
        if (element.GetBool("correct")) part.correct = static_cast<int>(slides.size());
        slides.push_back(slide);
    }
    if (!stock || slides.empty()) return;

    ispy::Layer* indicator = scene->FindLayer(node.GetString("on_indicator"));
    if (indicator) indicator->visible = false;
    part.slideCount = static_cast<int>(slides.size());
    identikit.parts.push_back(part);
    parts.push_back({stock, indicator, stock->picture->GetDrawPosition(),
                     ParseFloatPair(node.GetString("id_pos")), std::move(slides)});
}

// ---- The mouse

std::optional<size_t> QvPhotoRobotBoard::StockAt(int atX, int atY) const {
    if (phase == Phase::Off) return {};
    for (size_t index = parts.size(); index-- > 0;) {
        const Identikit::Part& part = identikit.parts[index];
        const ispy::Layer& stock = *parts[index].stock;
        const bool spent = part.state != State::Waiting && part.buttonId != 0;
        if (!spent && stock.picture->AreEffectorsDone() && stock.HitTest(atX, atY)) return index;
    }
    return {};
}

void QvPhotoRobotBoard::OnMouseMove(int atX, int atY) {
    if (phase != Phase::Off && slideButtons.OnMouseMove(atX, atY)) return;
    QvMiniIspyBoard::OnMouseMove(atX, atY);
    if (phase != Phase::Off) game.SetCursorKind(StockAt(atX, atY) ? CursorKind::Hand : CursorKind::Arrow);
}

void QvPhotoRobotBoard::OnMouseDown(int atX, int atY, int clicks) {
    if (grip) return;
    if (slideButtons.hovered) return slideButtons.OnMouseDown();
    const std::optional<size_t> part = StockAt(atX, atY);
    if (!part) return QvMiniIspyBoard::OnMouseDown(atX, atY, clicks);
    grip = Grip{*part, parts[*part].home - Lark::ToPointF({atX, atY})};
    game.SetCursorKind(CursorKind::Dragging);
}

void QvPhotoRobotBoard::OnMouseDrag(int atX, int atY) {
    if (!grip) return QvMiniIspyBoard::OnMouseDrag(atX, atY);
    parts[grip->part].stock->picture->SetTopLeft(grip->offset + Lark::ToPointF({atX, atY}));
    game.SetCursorKind(CursorKind::Dragging);
}

void QvPhotoRobotBoard::OnMouseUp(int atX, int atY, int clicks) {
    if (slideButtons.hovered) return slideButtons.OnMouseUp();
    if (!grip) return QvMiniIspyBoard::OnMouseUp(atX, atY, clicks);
    const size_t part = std::exchange(grip, {})->part;
    if (dropArea.Contains(atX, atY) || (dropLayer && dropLayer->HitTest(atX, atY))) {
        LoadProjector(part);
    } else {
        ReturnStock(parts[part]);
    }
    OnMouseMove(atX, atY);
}

void QvPhotoRobotBoard::OnButtonDepress(int id) {
    // The matched face stays as it was won.
    for (size_t index = 0; index < parts.size() && !changer->IsRunning() && !finishing; ++index) {
        const Identikit::Part& part = identikit.parts[index];
        if (id != 0 && (id == part.buttonId || id == -part.buttonId))
            ShowSlide(index, part.GetNeighbour(id > 0));
    }
    QvMiniIspyBoard::OnButtonDepress(id);
}

// ---- The projector

void QvPhotoRobotBoard::LoadProjector(size_t part) {
    ShowSlide(part, identikit.parts[part].GetNeighbour(true));
    SetState(part, State::Loaded);
    const PartLayers& layers = parts[part];
    ispy::FadeLayer(*layers.stock, false, kStockFade);
    if (layers.stock->owner) layers.stock->owner->active = false;
    if (layers.onIndicator) layers.onIndicator->visible = true;
}

void QvPhotoRobotBoard::ReturnStock(const PartLayers& part) {
    graphic::Graphic& picture = *part.stock->picture;
    if (Distance(picture.GetDrawPosition(), part.home) <= kSnapHomeReach)
        return picture.SetTopLeft(part.home);
    picture.Add<graphic::MoveEffector>(kStockReturn, picture.center,
                                       picture.center + part.home - picture.topLeft,
                                       graphic::Eased<graphic::modifiers::SinDiminish>());
}

void QvPhotoRobotBoard::SetState(size_t part, State state) {
    identikit.parts[part].state = state;
    const int id = identikit.parts[part].buttonId;
    for (const auto& button : slideButtons.buttons) {
        if (id != 0 && (button->id == id || button->id == -id)) button->SetDisabled(state != State::Loaded);
    }
}

void QvPhotoRobotBoard::ShowSlide(size_t part, int slide) {
    const int shown = std::exchange(identikit.parts[part].current, slide);
    changer->Start(shown >= 0 ? parts[part].slides[shown] : nullptr, *parts[part].slides[slide]);
}

void QvPhotoRobotBoard::UpdatePhase() {
    if (phase == Phase::Off && scene->flags.HasFlag("projector_on")) {
        phase = Phase::Loading;
        goal.RenderText(onText);
    }
    if (finishing || changer->IsRunning() || hintFlight.IsBusy()) return;
    if (phase == Phase::Loading && identikit.AreAllLoaded()) {
        phase = Phase::Matching;
        goal.RenderText(loadedText);
    } else if (phase == Phase::Matching && identikit.IsMatched()) {
        finishing = true;
        for (const auto& button : slideButtons.buttons) button->SetDisabled(true);
        RunSceneFinishActions();
    }
}

void QvPhotoRobotBoard::UpdateFraction(float fraction) {
    QvMiniIspyBoard::UpdateFraction(fraction);
    if (!IsGameplayActive()) return;
    changer->Update(fraction * kTimeStep);
    UpdatePhase();
    if (!hintFlight.IsBusy()) return;
    hintFlight.Update(fraction * kTimeStep);
    if (!hintFlight.IsBusy()) RestartHintProgress();
}

// ---- The hint

void QvPhotoRobotBoard::FlyHintTo(PointF target, Lark::Point loop) {
    hintFlight.StartTo(target, 1, loop);
    progressHint->Enable(false);
}

void QvPhotoRobotBoard::OnHintButton(const std::string& /*kind*/) {
    if (hintFlight.IsBusy()) return;
    if (phase == Phase::Off) {
        const ispy::Object* trigger = scene->FindObject("trigger");
        if (trigger && trigger->GetCurrentLayer())
            FlyHintTo(trigger->GetCurrentLayer()->GetPosition(), kThingLoop);
    } else if (phase == Phase::Loading) {
        if (const auto part = identikit.PickWaitingPart())
            FlyHintTo(parts[*part].stock->GetPosition(), kThingLoop);
    } else if (const auto open = identikit.FindOpenPart(); open && !changer->IsRunning()) {
        FlyHintTo(parts[*open].numberPosition, kNumberLoop);
        SetState(*open, State::Locked);
        const Identikit::Part& part = identikit.parts[*open];
        if (part.current != part.correct) ShowSlide(*open, part.correct);
    }
}

// ---- Drawing

void QvPhotoRobotBoard::DrawBoard(Lark::Graphics* g) {
    QvMiniIspyBoard::DrawBoard(g);
    g->SetFont(numberFont);
    for (size_t index = 0; index < parts.size(); ++index) {
        const Identikit::Part& part = identikit.parts[index];
        if (part.state == State::Waiting) continue;
        const Lark::Point place = ToPoint(parts[index].numberPosition);
        g->SetColor(part.state == State::Locked ? lockColor : numberColor);
        g->DrawJustifiedText(std::to_string(part.current + 1), place.x, place.y);
    }
}

void QvPhotoRobotBoard::DrawOnTop(Lark::Graphics* g) {
    QvMiniIspyBoard::DrawOnTop(g);
    hintFlight.Draw(g);
}
