// A set of placed pictures, and named sequences that play some of them in a given order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "services/game_look.h"

namespace Lark {
class Graphics;
}

class AnimationFinishedHandler {
public:
    /// Comes once for each `Play`; of a loop, only the first round is reported.
    virtual void OnAnimationFinished() = 0;

protected:
    ~AnimationFinishedHandler() = default;
};

struct Frame {
    ImageHandle picture;
    Lark::Point position;
};

struct Sequence {
    [[nodiscard]] bool IsOver() const;
    [[nodiscard]] int GetCurrentIndex() const;
    /// 0 for a sequence without frames.
    [[nodiscard]] int GetCurrentFrameNumber() const;

    std::string name;
    int fps = 0;
    std::vector<int> frameNumbers;
    float time = 0;
};

class Animation {
public:
    /// A file that does not load gives an animation without frames.
    explicit Animation(const std::string& path);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// An unknown name leaves the present sequence playing.
    void Play(std::string_view name, bool loop);
    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

    /// The nearest frame that exists; null when there are none.
    [[nodiscard]] const Frame* GetFrame(int index) const;
    /// Null until a sequence has been played.
    [[nodiscard]] const Frame* GetCurrentFrame() const;
    [[nodiscard]] std::string GetCurrentSequenceName() const { return current ? current->name : ""; }

    bool playing = false;
    bool looping = false;
    Sequence* current = nullptr;
    Lark::Point position;  ///< Added to that of each frame.
    AnimationFinishedHandler* handler = nullptr;

private:
    std::vector<Frame> frames;
    std::vector<Sequence> sequences;
    bool finishReported = true;
};
