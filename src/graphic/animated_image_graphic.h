// Graphics that play frames: separate pictures, or cells of one sprite sheet.
#pragma once

#include <string>
#include <vector>

#include "graphic/graphic.h"
#include "services/game_look.h"

namespace graphic {

/// The numbers are those of the attribute "smooth".
enum class FrameBlend { None = 0, CrossFade = 1, Triple = 2 };

class AnimatedImageGraphic : public Graphic {
public:
    struct BlendFrames {
        int previous = 0;
        int current = 0;
        int next = 0;
        float fraction = 0;  ///< Of the way from the current frame to the next.
    };

    /// A picture that failed to load is left out.
    void AddFrame(ImageHandle image);
    virtual void ReverseFrames();

    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] Lark::Image* GetImage() const override { return GetCurrentFrameImage(); }
    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;

    void SetAnimationSpeed(float rate) override { framesPerSecond = rate; }
    void PlayAnimation() override;
    void StopAnimation() override { stopped = true; }
    void ResumeAnimation() { stopped = false; }

    [[nodiscard]] virtual int GetFrameCount() const { return static_cast<int>(frames.size()); }
    [[nodiscard]] float GetFrameDuration() const { return 1 / framesPerSecond; }
    [[nodiscard]] float GetTotalDuration() const {
        return GetFrameDuration() * static_cast<float>(GetFrameCount());
    }
    [[nodiscard]] bool IsAnimationOver() const { return GetTotalDuration() <= time; }
    [[nodiscard]] int GetCurrentFrameIndex() const;
    [[nodiscard]] virtual int GetUpdatedFrameIndex() const { return 0; }
    [[nodiscard]] virtual Lark::Image* GetCurrentFrameImage() const;
    [[nodiscard]] BlendFrames GetBlendFrames() const;

    float time = 0;
    float framesPerSecond = 1;
    std::vector<ImageHandle> frames;
    bool stopped = false;
    bool playOnce = false;
    FrameBlend blendMode = FrameBlend::None;

protected:
    /// Comes after the time has moved and before it wraps round.
    virtual void OnTimeAdvanced() {}

private:
    void DrawFrame(Lark::Graphics* g, int index, float opacity, float nudge) const;
};

/// Its frames are cells of one picture, each with a registration point that keeps it in place. They are
/// never blended.
class AnimatedImageGraphicEx : public AnimatedImageGraphic {
public:
    /// A file without frames gives a graphic that draws nothing.
    void LoadFromXml(const std::string& path);
    void ReverseFrames() override;

    void Draw(Lark::Graphics* g) override;
    [[nodiscard]] int GetWidth() const override { return cells.empty() ? 1 : bounds.width; }
    [[nodiscard]] int GetHeight() const override { return cells.empty() ? 1 : bounds.height; }
    [[nodiscard]] int GetFrameCount() const override { return static_cast<int>(cells.size()); }
    [[nodiscard]] int GetUpdatedFrameIndex() const override { return updatedFrameIndex; }
    [[nodiscard]] Lark::Image* GetCurrentFrameImage() const override;
    /// The union of the frames, each placed by its registration point.
    [[nodiscard]] const Lark::Rect& GetBounds() const { return bounds; }

protected:
    void OnTimeAdvanced() override { updatedFrameIndex = GetCurrentFrameIndex(); }

private:
    struct Cell {
        Lark::Rect source;
        Lark::Point registration;
    };

    void MeasureBounds(Lark::Point sheetRegistration);

    std::vector<Cell> cells;
    int updatedFrameIndex = 0;
    Lark::Rect bounds;
};

}  // namespace graphic
