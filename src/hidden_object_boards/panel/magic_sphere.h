// The sphere on the bottom panel. It swirls, counts the finds, and is where three of the hints show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hidden_object_boards/panel/sphere_displays.h"
#include "story/buttons/picture_button.h"

/// One of the pictures that are stacked to make the sphere. It turns and flickers.
struct QvSphereLayer {
    explicit QvSphereLayer(const SimpleXmlNode& node);
    void Update(float seconds);
    void StartRamp();

    std::string tag;
    ImageHandle image;
    bool additive;
    float speed;  ///< In radians a second.
    float angle = 0;
    int alpha;

    bool flickers;
    bool frozen = false;
    Lark::Point alphaRange;
    Lark::PointF timeRange;
    int rampStart = 0;
    int rampTarget = 0;
    float rampTime = 0;
    float elapsed = 0;
};

class QvMagicSphere {
public:
    void Load(const SimpleXmlNode& node);
    void StartCounter(const CountProvider& provider, const std::string& middleText) {
        counter.Start(provider, middleText);
    }
    /// Shows the count now, unless a slideshow runs.
    void QueueTip();

    void SetWandActive(bool on);
    /// From 0 at rest to 1 at the values of the wand's effects, and beyond.
    void SetWandIntensity(float intensity);

    void CreateSlideshow(float fadeTime, float holdTime, int rounds) {
        slideshow.emplace(fadeTime, holdTime, rounds);
    }
    /// Null is ignored.
    void AddSlideshowImage(ImageHandle image);
    void EndSlideshow() { slideshow.reset(); }
    [[nodiscard]] bool HasSlideshow() const { return slideshow.has_value(); }

    void Update(float seconds);
    /// The context tints its pictures.
    void Draw(Lark::Graphics* g) const;
    [[nodiscard]] bool HitTest(int x, int y) const;
    void OnMouseMove(int x, int y);
    void OnMouseDown(int x, int y);

    QvTipQueue counter;
    bool busy = false;  ///< A hint is using it.

private:
    struct WandEffect {
        size_t layer;
        float restingSpeed;
        float speed;
        float restingAlpha;
        float alpha;
    };

    void LoadWandEffect(const SimpleXmlNode& node);

    Lark::Point corner;
    std::vector<QvSphereLayer> layers;
    std::vector<WandEffect> wandEffects;
    Lark::Rect showRect;
    std::optional<QvSphereSlideshow> slideshow;

    Lark::Point clickCenter;
    float clickRadius = 0;
    ButtonSounds sounds;
    bool hovered = false;
    bool firstClick = true;
    std::optional<float> tipDelay;
};
