#include "hidden_object_boards/hints.h"

#include <algorithm>
#include <array>

#include "boards/general_hint.h"
#include "graphic/effectors.h"
#include "graphic/image_canvas.h"
#include "graphic/spline_effector.h"
#include "graphic/tint_scope.h"
#include "hidden_object_boards/panel/magic_sphere.h"
#include "services/game_services.h"

namespace {

constexpr std::array<float, 5> kPulseScales{1, 1.5f, 0.8f, 1.5f, 1};
constexpr float kPulseStep = 0.5f;
/// How far a trail still flies once its target is found.
constexpr float kTrailRunOut = 100;
constexpr int kLeastAreaSize = 200;

ImageHandle PictureOf(const ispy::Object& object) {
    const ispy::Layer* layer = object.GetCurrentLayer();
    return layer ? layer->GetImage() : ImageHandle();
}

}  // namespace

// ---- Show the object

QvShowObjectHint::QvShowObjectHint(ispy::Object& object, const FlightSettings& paths)
    : WithTrail(paths, &object), layer(object.GetCurrentLayer()) {
    if (!layer) return;
    graphic::Graphic& picture = *layer->picture;
    picture.MoveStateTo(savedState);
    savedPosition = layer->position;
    picture.pivot = {};
    for (size_t step = 1; step < kPulseScales.size() && !object.NoHintScale(); ++step) {
        const float start = kPulseStep * static_cast<float>(step + 1);
        picture.Add<graphic::ScaleEffector>({start, start + kPulseStep}, kPulseScales[step - 1],
                                            kPulseScales[step]);
    }
    const Lark::Rect bounds = layer->GetBounds();
    trail.StartTo(object.level->WorldToScreen(layer->GetPosition()), 2,
                  {2 * bounds.width, 2 * bounds.height});
}

QvShowObjectHint::~QvShowObjectHint() {
    // A picture that has flown off meanwhile belongs to its flight.
    if (!layer || (target->found && !layer->visible)) return;
    layer->picture->FinishEffectors();
    layer->picture->ClearEffectors();
    savedState.MoveStateTo(*layer->picture);
    if (layer->position != savedPosition) layer->SetPosition(layer->position);
}

void QvShowObjectHint::Update(float seconds) {
    trail.Update(seconds);
    over |= !trail.IsBusy() && (!layer || !layer->visible || layer->picture->AreEffectorsDone());
}

void QvShowObjectHint::OnObjectFound(ispy::Object* object) {
    if (layer && layer->owner && layer->owner != object) return;
    if (trail.IsBusy()) return CutTrailShort();
    BasicHint::OnObjectFound(object);
}

void QvShowObjectHint::CutTrailShort() {
    for (const graphic::EffectorHandle& effector : trail.trails[0].graphic->effectors) {
        if (auto* mover = dynamic_cast<graphic::MoveAlongSplineEffector*>(effector.get()))
            mover->toDistance = std::min(mover->toDistance, mover->distance + kTrailRunOut);
    }
}

// ---- Show the area

QvAreaHint::QvAreaHint(const FlightSettings& paths, GeneralHint& spotlight, const Lark::Rect& targetRect)
    : WithTrail(paths), spotlight(spotlight), area(MakeHintRect(targetRect, kLeastAreaSize)) {
    trail.StartTo(ToPointF(Lark::Point{area.x, area.y}));
}

QvAreaHint::~QvAreaHint() {
    spotlight.rectangles.clear();
    spotlight.Hide();
}

void QvAreaHint::Update(float seconds) {
    trail.Update(seconds);
    if (!shown && trail.trails[0].state != ParticleFlight::State::Flying) {
        shown = true;
        spotlight.rectangles.push_back(area);
        spotlight.Show();
    }
    over |= shown && !spotlight.IsShown();
}

void QvAreaHint::OnObjectFound(ispy::Object* object) {
    // An earlier find that only now arrives at the panel is not meant.
    const bool inScene = object && object->GetCurrentLayer() && object->GetCurrentLayer()->visible;
    over |= inScene && GetScreenBounds(*object).Intersects(area);
}

// ---- The wand

QvISpyMagicWandHint::QvISpyMagicWandHint(ispy::Object& object, QvMagicSphere& sphere,
                                         const FlightSettings& paths)
    : WithTrail(paths, object), sphere(sphere) {
    sphere.SetWandActive(true);
    trail.StartAlongSphereSpline();
}

QvISpyMagicWandHint::~QvISpyMagicWandHint() {
    sphere.SetWandActive(false);
    GameServices::Instance().SetCursorKind(Lark::CursorKind::Arrow);
}

void QvISpyMagicWandHint::Update(float seconds) {
    trail.Update(seconds);
    sphere.SetWandIntensity(onTarget ? 1.2f : std::max(1 - closeness, 0.0f) * 0.8f);
}

bool QvISpyMagicWandHint::UpdateCursor() {
    GameServices::Instance().SetCursorKind(kWandCursor);
    return true;
}

// ---- Pictures in the sphere

SphereSlideshowHint::SphereSlideshowHint(QvMagicSphere& sphere, const FlightSettings& paths, const char* kind)
    : WithTrail(paths), sphere(sphere) {
    const HintCost timing = GameServices::Instance().mana.GetHintCost(kind);
    sphere.CreateSlideshow(timing.show, timing.delay, timing.repeat);
    sphere.busy = true;
    trail.StartAlongSphereSpline();
}

SphereSlideshowHint::~SphereSlideshowHint() {
    sphere.busy = false;
}

void SphereSlideshowHint::Update(float seconds) {
    trail.Update(seconds);
    over |= !trail.IsBusy() && !sphere.HasSlideshow();
}

QvShowObjectSphereHint::QvShowObjectSphereHint(QvMagicSphere& sphere, const ispy::Object& object,
                                               const FlightSettings& paths)
    : SphereSlideshowHint(sphere, paths, "SphereObject") {
    sphere.AddSlideshowImage(PictureOf(object));
}

QvShowObjectSphereHint::~QvShowObjectSphereHint() {
    sphere.EndSlideshow();
}

QvShowActiveContoursHint::QvShowActiveContoursHint(QvMagicSphere& sphere,
                                                   const std::vector<ispy::Object*>& objects,
                                                   const FlightSettings& paths)
    : SphereSlideshowHint(sphere, paths, "SphereContours") {
    for (const ispy::Object* object : objects) {
        const ImageHandle picture = PictureOf(*object);
        if (!picture || (object->IsHintLocked() && !object->HintUsesDefault())) continue;
        ImageCanvas silhouette(picture->width, picture->height);
        const TintScope black(&silhouette.graphics, Lark::Color::Black);
        silhouette.graphics.DrawImage(picture.get(), 0, 0);
        sphere.AddSlideshowImage(silhouette.image);
    }
}
