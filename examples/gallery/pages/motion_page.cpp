// Graphics under effectors, the three kinds of animation, and a flight of particles.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/memory_image.h"
#include "gallery/pages.h"
#include "graphic/animated_image_graphic.h"
#include "graphic/animation.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_graphic.h"
#include "graphic/particles/particle_flight.h"
#include "graphic/text_graphic.h"
#include "services/game_services.h"
#include "services/time_step.h"

namespace gallery {
namespace {

using namespace graphic;
using namespace Lark;

// The effectors go there and back, with a rest at either end.
constexpr TimeWindow kThere{0.5f, 2.5f};
constexpr TimeWindow kBack{3, 5};

constexpr int kMoonPhases = 8;
constexpr float kAnimationRow = 282;
constexpr int kAnimationLegend = 345;
constexpr Rect kSky{170, 410, 710, 170};
constexpr Point kTarget{770, 495};

class MotionPage : public Page {
public:
    explicit MotionPage(AppBase& application) : Page(application) {
        AddEffectors();
        AddAnimations();
        AddFlight();
    }

    void Update() override {
        Page::Update();
        if (AreGraphicsFinished(graphics)) {
            for (const auto& [target, effector] : round) target->AddEffector(effector->Clone());
        }
        for (const auto& each : graphics) each->Update(kTimeStep);
        sequence.Update(kTimeStep);
        flight.Update(kTimeStep);
        Invalidate();
    }

    void Draw(Graphics* g) override {
        Page::Draw(g);
        g->DrawImage(ImageNamed("sky"), kSky.x, kSky.y);
        DrawGraphicList(graphics, g);
        sequence.Draw(g);
        Write(g, FontNamed("body"), kInk, {8, 500}, DescribeFlight());

        Graphics sky(*g);
        sky.IntersectClipRect(kSky);
        flight.Draw(&sky);
    }

private:
    template <class Kind, class... Arguments>
    Kind& AddGraphic(Arguments&&... arguments) {
        graphics.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
        return static_cast<Kind&>(*graphics.back());
    }

    Graphic& AddPicture(const std::string& name, PointF center) {
        Graphic& picture = AddGraphic<ImageGraphic>("images/" + name);
        picture.SetPosition(center);
        return picture;
    }

    template <class Kind, class Value, class... Curve>
    void Swing(Graphic& target, Value from, Value to, const Curve&... curve) {
        round.emplace_back(&target, refs::make_counted<Kind>(kThere, from, to, curve...));
        round.emplace_back(&target, refs::make_counted<Kind>(kBack, to, from, curve...));
    }

    void AddEffectors() {
        AddHeading({0, 34}, kWidth, "Effectors");
        const std::pair<const char*, ModifierHandle> lanes[] = {
            {"Even", {}},
            {"Slow start", Eased<modifiers::SinExpand>()},
            {"Slow end", Eased<modifiers::SinDiminish>()},
            {"Both", Eased<modifiers::FullArc>()},
        };
        PointF start{125, 72};
        for (const auto& [name, curve] : lanes) {
            AddLabel({0, Trunc(start.y) + 6}, name);
            Swing<MoveEffector>(AddPicture("star", start), start, start + PointF{190, 0}, curve);
            start.y += 34;
        }

        Swing<AlphaEffector>(AddPicture("rose", {400, 108}), 255.0f, 20.0f);
        AddLabel({380, 180}, "Fade");

        Graphic& bell = AddPicture("bell", {520, 108});
        bell.SetPivot({static_cast<float>(bell.GetWidth()) / 2, 8});
        bell.SetRotation(ToRadians(-35));
        Swing<RotateEffector>(bell, ToRadians(-35), ToRadians(35));
        AddLabel({498, 180}, "Pivot");

        constexpr PointF kTextCenter{720, 120};
        auto& text = AddGraphic<ScaledMultilineImageText>(FontNamed("body"));
        text.wrapWidth = 200;
        text.SetColor(kWine);
        text.SetText("A wrapped text moves, turns, grows and fades just as a picture does.");
        text.SetPosition(kTextCenter);
        Swing<MoveEffector>(text, kTextCenter, kTextCenter + PointF{30, 0}, Eased<modifiers::FullArc>());
        Swing<RotateEffector>(text, 0.0f, ToRadians(10));
        Swing<ScaleEffector>(text, 1.0f, 1.2f);
        Swing<AlphaEffector>(text, 255.0f, 110.0f);
    }

    void AddAnimations() {
        AddHeading({0, 224}, kWidth, "Animations");
        AddMoon(60, FrameBlend::None);
        AddLabel({28, kAnimationLegend}, "Frames");
        AddMoon(230, FrameBlend::CrossFade);
        AddLabel({184, kAnimationLegend}, "Cross-faded");
        AddMoon(400, FrameBlend::Triple);
        AddLabel({344, kAnimationLegend}, "Three blended");

        auto& ball = AddGraphic<AnimatedImageGraphicEx>();
        ball.LoadFromXml("anims/ball.xml");
        ball.SetAnimationSpeed(16);
        ball.SetPosition({590, kAnimationRow});
        AddLabel({542, kAnimationLegend}, "Sprite sheet");

        sequence.position = {710, Trunc(kAnimationRow) - 40};
        sequence.Play("there and back", /*loop=*/true);
        AddLabel({740, kAnimationLegend}, "Sequence");
    }

    void AddMoon(float x, FrameBlend blend) {
        auto& moon = AddGraphic<AnimatedImageGraphic>();
        for (int phase = 0; phase < kMoonPhases; ++phase) {
            moon.AddFrame(
                GameServices::Instance().LoadImageForDisplay("images/moon" + std::to_string(phase)));
        }
        moon.blendMode = blend;
        moon.SetAnimationSpeed(2);
        moon.SetPosition({x, kAnimationRow});
    }

    void AddFlight() {
        AddHeading({0, 388}, kWidth, "A flight along a spline");
        AddPicture("key", ToPointF(kTarget));
        flight.start = FlightStart::Flask;
        flight.flaskPath.LoadFromFile("flight/start.xml");
        flight.circlePath.LoadFromFile("flight/circle.xml");
        flight.particleFile = "flight/trail.ps";
        flight.speed = 450;

        const auto fly = [this] { flight.StartTo(ToPointF(kTarget), /*loops=*/2, {130, 110}); };
        AddButton({0, 416}, "Fly", fly);
        fly();
    }

    [[nodiscard]] const char* DescribeFlight() const {
        if (!flight.IsBusy()) return "Idle";
        return flight.trails[0].state == ParticleFlight::State::Flying ? "Flying" : "Fading";
    }

    std::vector<std::unique_ptr<Graphic>> graphics;
    /// Each round attaches fresh clones of these.
    std::vector<std::pair<Graphic*, EffectorHandle>> round;
    Animation sequence{"anims/moon.xml"};
    ParticleFlight flight;
};

}  // namespace

std::unique_ptr<Page> MakeMotionPage(AppBase& app) {
    return std::make_unique<MotionPage>(app);
}

}  // namespace gallery
