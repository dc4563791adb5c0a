#include <gmock/gmock.h>

#include "base/diag/warning.h"
#include "base/random.h"
#include "base/text.h"
#include "display/imagelib/image_lib.h"
#include "display/memory_image.h"
#include "graphic/animation.h"
#include "graphic/geometry_helpers.h"
#include "graphic/particles/particle_flight.h"
#include "graphic/particles/particle_host.h"
#include "graphic/particles/particle_lists.h"
#include "graphic/text_reveal_effect.h"
#include "support/fake_game.h"

namespace {

using im::NaturalCubicSpline;
using Lark::Point;
using Lark::PointF;

NaturalCubicSpline Through(std::initializer_list<Point> points) {
    NaturalCubicSpline spline;
    spline.AppendPoints(points);
    return spline;
}

TEST(Spline, IsAskedByDistanceAndEdited) {
    NaturalCubicSpline line = Through({{0, 0}, {100, 0}, {200, 0}});
    EXPECT_NEAR(line.GetLength(), 200, 1e-3);
    EXPECT_NEAR(line.GetPointAtDistance(50).x, 50, 1e-3);
    EXPECT_EQ(line.GetIntPointAtDistance(-1), (Point{0, 0}));
    EXPECT_EQ(line.GetIntPointAtDistance(999), (Point{200, 0}));
    EXPECT_EQ(line.GetTangentAtDistance(20), (Lark::PointD{1, 0}));
    EXPECT_NEAR(line.GetDistanceAtPoint({130, 10}), 130, 1e-3);
    EXPECT_EQ(line.FindNearestPoint({100, 20}), -1);
    EXPECT_EQ(line.FindNearestSegment({150, 19}), 1);
    EXPECT_NEAR(line.GetAngleAtPoint(1), 180, 1e-3);

    line.ScaleAbout({0, 0}, {2, 2});
    line.SplitSegment(0);
    EXPECT_NEAR(line.GetPoint(1).x, 100, 1);
    EXPECT_EQ(line.GetPoint(3), (Point{400, 0}));
    EXPECT_EQ(Through({{1, 1}, {9, 9}}).GetIntPointAtDistance(0), (Point{9, 9}));
}

TEST(Spline, AClosedOneIsSmoothAllRoundAndStaysClosedInItsFile) {
    const test::TempFolder folder;
    NaturalCubicSpline saved = Through({{100, 0}, {0, 100}, {-100, 0}, {0, -100}});
    saved.SetClosed(true);
    ASSERT_TRUE(saved.SaveToFile(folder / "ring.xml"));
    NaturalCubicSpline ring;
    ring.LoadFromFile(folder / "ring.xml");
    ASSERT_EQ(ring.GetSegmentCount(), 4);
    for (float distance = 0; distance < ring.GetLength(); distance += 7) {
        EXPECT_NEAR(Distance(ToPointF(ring.GetIntPointAtDistance(distance)), {}), 98, 3);
    }
}

class Particles : public testing::Test {
protected:
    /// One white particle of 10 pixels that lives for 2 s.
    std::string File(const std::string& visual, const std::string& motion = "",
                     const std::string& physics = "/>", const std::string& root = "<System>") {
        return game.folder.Write("test.ps", root + R"(<ParticleEmitter>
            <GeneralSettings maxParticles="1" numGenerateParticle="1" minLifeTime="2" maxLifeTime="2"/>
            <VisualParams startSize0="10" startSize1="10" endSize="10" dtColor="0.5" color1R="1" color2R="0.5"
                          color1A="1" color2A="1" color3A="1" )" +
                                                visual + "/><MovingAandDynamic " + motion +
                                                "/><GravityAndPhisic " + physics +
                                                "</ParticleEmitter></System>");
    }
    static void Run(auto& runner, int updates) {
        while (updates-- > 0) runner.Update(0.01f);
    }
    static Particle& Only(ParticlesWrapper& wrapper) { return wrapper.system.emitters.at(0).particles.at(0); }

    test::FakeGame game;
};

TEST_F(Particles, MoveChangeColourStopAndFinish) {
    ParticlesAutoStopWrapper wrapper(
        File("", R"(startSpeed0="10" acceleration0="0.2")", R"(gravityForce="1"/>)"), 0);
    Run(wrapper, 100);
    EXPECT_NEAR(Only(wrapper).speed, 30, 1e-2);
    EXPECT_NEAR(Only(wrapper).fallSpeed, 10, 1e-2);
    EXPECT_NEAR(Only(wrapper).position.x, 19.9, 1e-2);
    EXPECT_NEAR(Only(wrapper).color[0], 0.5, 1e-2);
    EXPECT_FALSE(wrapper.IsFinished());
    Run(wrapper, 101);
    EXPECT_TRUE(wrapper.IsFinished());

    ParticlesDelayWrapper delayed(wrapper, 1, 0.1f);
    Run(delayed, 29);
    EXPECT_EQ(delayed.system.CountParticles(), 0u);
    Run(delayed, 3);
    EXPECT_EQ(delayed.system.CountParticles(), 1u);
}

TEST_F(Particles, EachLookDrawsWhereTheSystemIsUnlessEyeCandyIsOff) {
    game.AddPicture("strip", 32, 16);
    game.AddPicture("narrow", 4, 16);
    const struct {
        const char* visual;
        const char* motion;
        bool shows;
    } cases[] = {{R"(partType="0")", "", true},
                 {R"(partType="1" spriteName="strip" blendType="1")", "", true},
                 {R"(partType="1" spriteName="strip")", R"(speedRotation="3")", true},
                 {R"(partType="2" spriteName="strip" numAnimFrame="2" animSpeed="150")", "", true},
                 {R"(partType="2" spriteName="strip" numAnimFrame="9" animSpeed="500")", "", false},
                 {R"(partType="1" spriteName="narrow")", "", false}};
    for (const auto& [visual, motion, shows] : cases) {
        ParticlesWrapper wrapper(File(visual, motion));
        wrapper.SetPosition({100, 100});
        Run(wrapper, 1);
        wrapper.Draw(game.BeginFrame());
        EXPECT_EQ(game.Pixel(100, 100) > 0xE00000, shows) << visual;
        EXPECT_EQ(game.Pixel(108, 100), 0u);
    }

    game.profile.disableEyeCandies = true;
    ParticlesWrapper needed(File("", "", "/>", R"(<System mandatory="1">)"));
    ParticlesWrapper copy(needed);
    for (ParticlesWrapper* wrapper : {&needed, &copy}) {
        Run(*wrapper, 1);
        wrapper->Draw(game.BeginFrame());
        EXPECT_EQ(game.Pixel(0, 0) != 0, wrapper == &needed);
    }
}

TEST_F(Particles, DrawingLeavesTheCallersWayOfStretching) {
    // Black beside white: a smooth stretch shows grey between them, the nearest texel none.
    Lark::MemoryImage edge;
    edge.Create(2, 1);
    edge.GetBits()[0] = 0xFF000000;
    edge.GetBits()[1] = 0xFFFFFFFF;
    edge.MarkBitsChanged();
    ParticlesWrapper sparks(File(""));
    sparks.SetPosition({100, 100});
    Run(sparks, 1);

    Lark::Graphics* g = game.BeginFrame();
    g->SetNearestStretch(false);
    sparks.Draw(g);
    g->DrawImage(&edge, Lark::Rect{0, 0, 64, 1}, Lark::Rect{0, 0, 2, 1});
    const uint32_t blue = game.Pixel(32, 0) & 0xFF;
    EXPECT_TRUE(blue > 0x20 && blue < 0xE0) << "the stretch after the particles took the nearest texel";
}

TEST_F(Particles, BounceOffAPolygonOrDieOnIt) {
    const std::string floor =
        R"(><collisionList size="1"><p size="2"><a x="400" y="394.5"/><a x="600" y="394.5"/></p>
                                  </collisionList></GravityAndPhisic>)";
    const std::string downwards = R"(startAngleMove0="-1.5707963" startSpeed0="100")";
    ParticlesWrapper bouncing(File("", downwards, floor));
    bouncing.SetPosition({50, 50});
    Run(bouncing, 11);
    EXPECT_NEAR(Only(bouncing).position.y, 10, 1e-2);
    EXPECT_NEAR(Only(bouncing).bounceVelocity.y, -75, 1e-1);

    ParticlesAutoStopWrapper dying(File("", downwards, R"(bDestroyForCollision="1")" + floor), 0);
    Run(dying, 11);
    EXPECT_TRUE(dying.IsFinished());
}

TEST_F(Particles, ARunRepeatsWithItsSeedAndSpawnsOnTheBorder) {
    const auto run = [&] {
        Lark::SeedGameRand(7);
        ParticleHighlight highlight;
        highlight.LoadFromXml(game.Element(
            "H", R"(<H particles_highlight_mutliply="1" path=")" + File(R"(typeResp="2")") + "\"/>"));
        highlight.ShowAroundRect({-3, 0, 10, 5});
        Run(highlight.wrapper, 50);
        std::vector<PointF> places;
        for (const Particle& particle : highlight.wrapper.system.emitters[0].particles)
            places.push_back(particle.position);
        return places;
    };
    const std::vector<PointF> places = run();
    EXPECT_EQ(places.size(), 30u);
    for (const auto [x, y] : places) EXPECT_TRUE(x == 0 || x == 10 || y == 0 || y == 5);
    EXPECT_EQ(run(), places);
}

TEST_F(Particles, AFlightCirclesItsTargetAndGoesIdleAndItsCopyIsIdle) {
    ParticleFlight flight;
    flight.start = FlightStart::Flask;
    flight.flaskPath = Through({{0, 0}, {50, 0}, {100, 0}});
    flight.circlePath = Through({{0, 0}, {5, 0}, {0, 5}, {-4, 0}, {0, -4}});
    flight.particleFile = File("");
    flight.speed = 1000;
    EXPECT_EQ(flight.BuildPath(0, {350, 0}, {}).GetPointCount(), 4);
    EXPECT_EQ(flight.BuildPath(0, {500, 0}, {}).GetPoint(3), (Point{232, 0}));

    flight.StartTo({500, 300}, 2, {100, 100});
    EXPECT_FALSE(ParticleFlight(flight).IsBusy());
    std::set<std::pair<bool, bool>> quarters;
    while (flight.trails[0].state == ParticleFlight::State::Flying) {
        flight.Update(0.01f);
        const PointF from = flight.trails[0].graphic->wrapper->system.position - PointF{500, 300};
        if (Distance(from, {}) < 70) quarters.emplace(from.x > 0, from.y > 0);
    }
    EXPECT_EQ(quarters.size(), 4u);
    Run(flight, 201);
    EXPECT_FALSE(flight.IsBusy());
}

TEST_F(Particles, TheRevealWipesFromOneTextToTheOther) {
    game.AddPicture("old", 100, 10, 0xFFFF0000);
    game.AddPicture("new", 100, 10, 0xFF0000FF);
    TextRevealEffect effect(game.Element("E", R"(<E time="1"/>)"));
    effect.Start(game.LoadImageForDisplay("old"), game.LoadImageForDisplay("new"), {10, 0});
    EXPECT_TRUE(effect.Update(0.25f));
    effect.Draw(game.BeginFrame());
    EXPECT_LT(game.Pixel(34, 5), 0x100u);
    EXPECT_GT(game.Pixel(35, 5), 0xF00000u);
    EXPECT_FALSE(effect.Update(1));
}

TEST_F(Particles, AnAnimationReportsItsEndOnceForEachPlay) {
    struct Counter : AnimationFinishedHandler {
        void OnAnimationFinished() override { ++count; }
        int count = 0;
    } ends;
    game.AddPicture("a", 2, 2);
    Animation animation(game.folder.Write("a.xml", R"(<Frames><Frame><image file="a"/></Frame>
        <Frame><pos x="7"/><image file="a"/></Frame><!-- ends the list --><Frame><image file="a"/></Frame></Frames>
        <Sequences><Sequence name="go" fps="10"><image idx="0"/><image idx="9"/></Sequence><Sequence name="none"/></Sequences>)"));
    animation.handler = &ends;
    animation.Play("go", true);
    Run(animation, 15);
    EXPECT_EQ(animation.GetCurrentFrame()->position.x, 7);
    Run(animation, 100);
    EXPECT_EQ(ends.count, 1);
    animation.Play("none", false);
    EXPECT_EQ(animation.GetCurrentFrame(), nullptr);
}

TEST_F(Particles, AMaskSpawnsFromAllButItsOpaqueBlack) {
    const std::string mask = game.folder / "mask.png";
    ASSERT_TRUE(ImageLib::WritePNGImage(
        mask, {3, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0, 0xFF000000, 0xFF000001}}));
    ParticlesWrapper wrapper(File(R"(typeResp="2" respMaskName=")" + mask + '"'));
    ParticleEmitter& emitter = wrapper.system.emitters.at(0);
    EXPECT_EQ(emitter.spawnPoints, (std::vector<Point>{{0, -1}, {-1, 0}, {1, 0}}));

    const uint8_t everyOtherByte[] = {100, 255, 101, 0, 200, 0, 0, 255};
    emitter.SetSpawnMaskFromBytes(2, everyOtherByte, 2, 2, 100);
    EXPECT_EQ(emitter.spawnPoints, (std::vector<Point>{{0, -1}, {-1, 0}}));
}

TEST_F(Particles, BuiltInValuesServeCodeButDoNotFillTheGapsOfAFile) {
    game.AddPicture("data/particles/gfx_spot_01.png", 16, 8);
    ParticleRavIveAPI host(game.BeginFrame());
    ParticleEmitter emitter{EmitterSettings::BuiltIn(host)};
    for (int update = 0; update < 10; ++update) emitter.Update(0.01f, {});
    EXPECT_EQ(emitter.particles.size(), 30u);
    host.SetColor({1, 1, 1, 1});
    host.DrawImageStretched(*emitter.sprite, {0, 0, 40, 40});
    host.DrawImageTransformed(*emitter.sprite, {100, 100}, 0, 2);
    EXPECT_NE(game.Pixel(39, 39), 0u);
    EXPECT_NE(game.Pixel(114, 100), 0u);

    ParticlesWrapper bare(
        game.folder.Write("bare.ps", R"(<S><ParticleEmitter><GeneralSettings/></ParticleEmitter>
        <ParticleEmitter><GeneralSettings/><VisualParams/><MovingAandDynamic/><GravityAndPhisic/></ParticleEmitter></S>)"));
    Run(bare, 10);
    EXPECT_EQ(bare.system.emitters.size(), 1u);
    EXPECT_EQ(bare.system.CountParticles(), 0u);
}

TEST_F(Particles, FireworksRepeatWithTheGamesSeed) {
    const std::string xml = R"(<F max="9" random_time="0.5"><particle path=")" + File("") + R"("/></F>)";
    const auto picture = [&] {
        Lark::SeedGameRand(7);
        Fireworks fireworks(game.Element("F", xml));
        Run(fireworks, 150);
        fireworks.Draw(game.BeginFrame());
        return std::vector(game.screen.GetBits(), game.screen.GetBits() + game.GetWidth() * game.GetHeight());
    };
    EXPECT_TRUE(picture() == picture());
    EXPECT_THAT(game.sounds.played, testing::Contains("fireworks"));
}

TEST_F(Particles, AbsurdNumbersNeitherCrashNorKeepASystemAliveForEver) {
    game.AddPicture("dot", 8, 8);
    const char* attributes[] = {"minLifeTime", "maxLifeTime",   "timeForGenerate", "numGenerateParticle",
                                "posX",        "startSize0",    "endSize",         "numAnimFrame",
                                "animSpeed",   "color2A",       "dtColor",         "sphereRespRad",
                                "startSpeed0", "speedRotation", "gravityForce"};
    for (const std::string attribute : attributes) {
        for (const std::string number : {"nan", "1e39", "-1e39", "2000000000", "-2000000000"}) {
            if (attribute.ends_with("LifeTime") && number == "2000000000") continue;  // Long, but a life.
            std::map<std::string, std::string> values{{"maxParticles", "2"},  {"numGenerateParticle", "1"},
                                                      {"minLifeTime", "0.1"}, {"maxLifeTime", "0.1"},
                                                      {"startSize0", "8"},    {"partType", "2"},
                                                      {"spriteName", "dot"},  {"typeResp", "1"},
                                                      {"color1A", "1"},       {"dtAlpha", "0.5"},
                                                      {"bRndStartFrame", "1"}};
            values[attribute] = number;
            std::string all;
            for (const auto& [name, value] : values) all += ' ' + name + "='" + value + '\'';
            std::string file = "<S><ParticleEmitter>";
            for (const char* group :
                 {"GeneralSettings", "VisualParams", "MovingAandDynamic", "GravityAndPhisic"})
                file += '<' + (group + all) + "/>";
            ParticlesAutoStopWrapper wrapper(game.folder.Write("odd.ps", file + "</ParticleEmitter></S>"), 0);
            Run(wrapper, 2);
            wrapper.Draw(game.BeginFrame());
            Run(wrapper, 20);
            EXPECT_TRUE(wrapper.IsFinished()) << attribute << '=' << number;
        }
    }

    for (const float speed : {NAN, INFINITY, -5.0f}) {
        ParticleFlight flight;
        flight.spherePath = Through({{0, 0}, {50, 0}, {100, 0}});
        flight.speed = speed;
        flight.StartAlongSphereSpline();
        Run(flight, 3);
        EXPECT_FALSE(flight.IsBusy()) << speed;
    }
}

TEST_F(Particles, MissingAndDamagedFilesGiveIdleObjects) {
    const Lark::WarningCapture warnings;
    for (const std::string& path :
         {std::string("gone.xml"), game.folder.Write("cut.xml", "<System><ParticleEmitter")}) {
        ParticlesAutoStopWrapper wrapper(path, 0);
        Run(wrapper, 1);
        EXPECT_TRUE(wrapper.IsFinished());
        EXPECT_EQ(Animation(path).GetFrame(0), nullptr);
        NaturalCubicSpline spline;
        spline.LoadFromFile(path);
        EXPECT_EQ(spline.GetPointCount(), 0);
        EXPECT_TRUE(warnings.Mentions(path));
    }
}

}  // namespace
