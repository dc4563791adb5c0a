#include "minigames/puzzles/letter_swap/proof_press.h"

#include "graphic/effectors.h"
#include "graphic/image_canvas.h"
#include "graphic/tint_scope.h"
#include "ispy/layer.h"
#include "minigames/puzzles/letter_swap/type_tiles.h"
#include "minigames/puzzles/named_layer.h"
#include "services/game_services.h"

namespace {

constexpr Lark::PointF kAway{512, 1024};
constexpr Lark::PointF kShown{512, 700};
constexpr graphic::TimeWindow kSlide{0, 1};
constexpr int kTopMargin = 30;

}  // namespace

ProofPress::ProofPress(const ispy::Level& scene, const SimpleXmlNode& node, const TypeTiles& type)
    : type(type),
      button(FindNamedLayer(scene, node, "layer")),
      pressedButton(FindNamedLayer(scene, node, "down")),
      paper(GameServices::Instance().LoadImageForDisplay("./images/level_13/paper")) {
    if (!paper) paper = ImageCanvas(1, 1).image;
    ShowButton();
}

bool ProofPress::IsButtonAt(Lark::Point point) const {
    return button && button->HitTest(point.x, point.y);
}

void ProofPress::ShowButton() {
    if (button) button->visible = !IsBusy();
    if (pressedButton) pressedButton->visible = IsBusy();
}

void ProofPress::Print() {
    if (sheet.HasImage()) {
        Slide(State::SlidingOut, sheet.center, kAway);
    } else {
        PullProof();
    }
    ShowButton();
}

void ProofPress::PullProof() {
    GameServices::Instance().PlaySound("inword_print");
    ImageCanvas proof(paper->width, paper->height);
    proof.graphics.DrawImage(paper.get(), 0, 0);
    const ImageHandle impression = type.MakeImpression();
    const TintScope ink(&proof.graphics, Lark::Color::Black);
    proof.graphics.DrawImage(impression.get(), (paper->width - impression->width) / 2, kTopMargin);
    sheet.image = proof.image;
    Slide(State::SlidingIn, kAway, kShown);
}

void ProofPress::Slide(State way, Lark::PointF from, Lark::PointF to) {
    state = way;
    sheet.ClearEffectors();
    sheet.Add<graphic::MoveEffector>(kSlide, from, to, graphic::Eased<graphic::modifiers::FullArc>());
}

bool ProofPress::Update(float seconds) {
    sheet.UpdateEffectors(seconds);
    if (!IsBusy() || !sheet.AreEffectorsDone()) return false;
    if (state == State::SlidingOut) {
        PullProof();
        return false;
    }
    state = State::Resting;
    ShowButton();
    return true;
}
