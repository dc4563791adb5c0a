// One large portrait in a story dialog: it walks in and out, talks and listens.
#pragma once

#include <string>
#include <vector>

#include "graphic/animated_image_graphic.h"
#include "graphic/composite_effector.h"
#include "graphic/image_graphic.h"

/// How the characters of a stage move.
struct CharacterManner {
    float walkTime = 1;
    float transitionTime = 1;  ///< Between talking and listening.
    Lark::PointF listenScale{1, 1};
    Lark::Color listenColor;
};

class Character {
public:
    explicit Character(const std::string& picturePath) : picture(picturePath) {}
    virtual ~Character() = default;

    virtual void Update(float seconds);
    virtual void Draw(Lark::Graphics* g) { picture.Draw(g); }

    void WalkIn();
    /// Only from its spot.
    void WalkOut();
    void Listen();
    void Talk();
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void FinishAnimations();

    void PlaceOnStage();
    void PlaceOffStage();
    void Reset();

    /// It is walking or fading.
    [[nodiscard]] bool IsBusy() const { return busy; }
    /// Nothing about it is changing.
    [[nodiscard]] bool IsIdle() const { return picture.AreEffectorsDone(); }
    [[nodiscard]] bool IsOnStage() const;
    [[nodiscard]] bool IsListening() const { return picture.color == manner.listenColor; }
    [[nodiscard]] Lark::PointF GetCenterOffset() const;

    std::string name;
    CharacterManner manner;
    Lark::PointF onStage;  ///< Of its centre, as is the next.
    Lark::PointF offStage;
    bool speaker = false;

protected:
    graphic::ScaledWhenNeededImageGraphic picture;

private:
    void Turn(Lark::PointF fromScale, Lark::PointF toScale, const Lark::Color& toColor);

    bool busy = false;
};

/// While it is the speaker and at rest on its spot, groups of small animations play in place of its still.
class AnimatedCharacter : public Character {
public:
    explicit AnimatedCharacter(const std::string& path);

    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;

private:
    struct ComplexEffectAnimation {
        graphic::AnimatedImageGraphic frames;
        std::vector<graphic::CompositeEffector> effects;
        Lark::PointF offset;
    };
    /// Plays one of its alternatives at a time.
    struct ComplexAnimatedGroup {
        void PickRandom();
        void Update(float seconds);

        std::vector<ComplexEffectAnimation> animations;  ///< Never empty.
        size_t current = 0;
    };

    void StartAnimations();

    std::vector<ComplexAnimatedGroup> groups;
    bool animating = false;
};
