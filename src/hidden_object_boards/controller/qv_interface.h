// The controller of this game's scenes: finds fly along curves, and a banner asks which task a hint is for.
#pragma once

#include <array>
#include <memory>

#include "graphic/natural_cubic_spline.h"
#include "graphic/particles/particle_lists.h"
#include "graphic/text_graphic.h"
#include "hidden_object_boards/controller/interface.h"

class QvIspyInterface : public ispy::Interface {
public:
    using Interface::Interface;

    void Load(const SimpleXml& document) override;
    void Update(float seconds) override;
    void UpdateAlways(float seconds) override;
    void DrawFoundEffects(Lark::Graphics* g) override;

    void ShowHintModeBanner(bool show);

protected:
    class QvFoundEffect : public ispy::FoundData {
    public:
        QvFoundEffect(QvIspyInterface& controller, ispy::Object& object);

        void Update(float seconds) override;
        void Draw(Lark::Graphics* g) override;

    private:
        void StartFlight();

        QvIspyInterface& controller;
        std::unique_ptr<ParticlesWrapper> trail;
        float trailDelay;
    };

    std::unique_ptr<ispy::FoundData> CreateFoundEffect(ispy::Object& object) override;
    /// The board takes mana instead.
    void PenaltyEffect(int /*x*/, int /*y*/) override {}

private:
    /// The way by which a find leaves one ninth of the screen.
    struct Region {
        im::NaturalCubicSpline path;
        float time = 0;
    };

    void LoadHintMode(const SimpleXmlNode& node);
    void PulseHintMode();
    /// For a point off the screen, the nearest.
    [[nodiscard]] const Region& RegionAt(Lark::PointF point) const;

    ParticlesWrapper trailPrototype;
    float trailDelay = 0;
    float flySize = 0;
    std::array<Region, 9> regions;
    im::NaturalCubicSpline flyingManaPath;
    TParticlesWrapperVector leftoverTrails;

    std::vector<std::unique_ptr<graphic::Graphic>> banner;
    bool bannerShown = false;
    float pulseAlpha = 0;
    float pulseTime = 0;
};
