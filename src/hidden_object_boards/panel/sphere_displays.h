// What shows inside the magic sphere: the count of finds, or the pictures of a hint.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/game_look.h"

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

class CountProvider {
public:
    virtual ~CountProvider() = default;
    [[nodiscard]] virtual std::string GetFoundCountText() const { return {}; }
    [[nodiscard]] virtual std::string GetTotalCountText() const { return {}; }
};

/// "3 of 12", fading in and out now and then, or on request.
class QvTipQueue {
public:
    void Load(const SimpleXmlNode& node);
    /// Does nothing without a font.
    void Start(const CountProvider& newProvider, std::string newMiddleText);
    /// A tip that does not fade in is fully there at once.
    void Push(const std::string& text, const std::string& secondText, bool fadeIn);
    void PushCount(bool fadeIn);
    /// At the end of a level: a tip that is showing, which tells the last find, then stands fully there
    /// while the level closes; with none, no tip comes any more.
    void Close();

    /// While the sphere is busy, no tip comes by itself.
    void Update(float seconds, bool sphereIsBusy);
    void Draw(Lark::Graphics* g, Lark::Point sphereCorner) const;
    /// The count that shows or fades now, "" between tips. A tip always tells the count as it is now, even
    /// when the count has changed while the tip was waiting its turn or fading.
    [[nodiscard]] std::string GetShownCount() const {
        return waiting || queue.empty() ? "" : provider->GetFoundCountText();
    }

    bool waiting = true;  ///< For the next tip; else it is showing the queue.
    std::string message;  ///< Shown in place of the tips while it is not empty.

private:
    struct Tip {
        std::string found;
        std::string total;
    };

    void StartWaiting();

    const CountProvider* provider = nullptr;
    Lark::Font* font = nullptr;
    Lark::Font* glowFont = nullptr;
    Lark::Font* textFont = nullptr;
    Lark::Color glowColor;
    Lark::Point place;
    std::string middleText;
    float waitMin = 0;
    float waitMax = 0;
    float showTime = 1;

    std::deque<Tip> queue;
    bool fadesIn = false;
    float wait = 0;
    float elapsed = 0;
};

/// Each picture fades in over the last and stays a while. A single one fades out between its rounds.
class QvSphereSlideshow {
public:
    QvSphereSlideshow(float fadeTime, float holdTime, int rounds)
        : fadeTime(fadeTime), holdTime(holdTime), rounds(rounds) {}

    /// It is shrunk to fit the frame, and centred there.
    void Add(ImageHandle image, const Lark::Rect& frame);
    void Update(float seconds);
    [[nodiscard]] bool IsFinished() const { return state == State::Finished; }
    void Draw(Lark::Graphics* g, Lark::Point sphereCorner) const;

private:
    enum class State { Fading, Holding, Finished };
    struct Slide {
        ImageHandle image;
        Lark::Rect rect;
    };

    void EndFade();
    void EndHold();

    float fadeTime;
    float holdTime;
    int rounds;
    std::vector<Slide> slides;
    int current = 0;  ///< -1 for none, as is `previous`.
    int previous = -1;
    State state = State::Finished;
    float elapsed = 0;
};

/// Shrinks the picture, never stretching it, until it fits `limit`, and centres it on `center`.
Lark::Rect FitImage(const Lark::Image& image, Lark::Point limit, Lark::Point center);
