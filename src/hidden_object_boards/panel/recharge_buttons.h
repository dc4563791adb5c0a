// Buttons that have to charge for a while before they can be pressed.
#pragma once

#include <optional>
#include <string>

#include "boards/buttons/animated_button.h"
#include "boards/buttons/iface_button.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/panel/tool_tips.h"

/// The burst and the sound with which a button announces that it can be pressed.
struct ReadySignal {
    /// From "sound_ready" and the child `Activate`.
    void Load(const SimpleXmlNode& node, const Lark::Widget& button);
    void Give();

    ParticlesAutoStopWrapper particles{"", 0};
    std::string sound;
};

/// Counts seconds of active play.
struct Recharge {
    /// Keeps the button disabled meanwhile, except in cheat mode. True once, when it is charged.
    bool Advance(float seconds, Lark::Widget& button);
    /// With 0 the time stays as it is.
    void Restart(float newTime = 0);
    [[nodiscard]] bool IsCharging() const { return progress < time; }
    [[nodiscard]] float GetShare() const { return IsCharging() ? progress / time : 1; }

    float time = 0;
    float progress = 0;
    bool announced = false;
};

class RechargeSkipButton : public IFaceButton {
public:
    RechargeSkipButton(const SimpleXmlNode& node, Lark::ButtonListener* listener);

    /// With 0 it takes as long as last time.
    void StartRecharge(float seconds);

    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;

    const Lark::Point home;
    bool armOnStart = false;  ///< The board offers it as soon as play begins.

private:
    void DrawCharging(Lark::Graphics* g);

    Recharge recharge;
    ReadySignal ready;
    Lark::Point barPlace;
    ImageHandle background;
    ImageHandle bar;
    ImageHandle foreground;
    ImageHandle textPicture;
};

/// What the two kinds of hint button share: a tip, a signal, and a pressed look while their hint runs.
class HintButtonBase : public AnimatedButton {
public:
    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;
    void OnMouseUpButton(int atX, int atY, Lark::MouseButton button, int clickCount) override;

    const std::string hintType;
    bool hintRunning = false;  ///< Set by the board.

protected:
    HintButtonBase(int defaultId, const SimpleXmlNode& node, Lark::ButtonListener* listener,
                   QvHintTips& tips);
    virtual void Cast() = 0;

    ReadySignal ready;

private:
    QvHintTips& tips;
};

class QvHintHandler {
public:
    virtual ~QvHintHandler() = default;
    virtual void OnHintButton(const std::string& hintKind) = 0;
    /// The hint is over, and the button charges from empty.
    virtual void RestartHintProgress() = 0;
};

/// The free hint of the minigames. A cover with bubbles at its edge shrinks as it charges.
class QvProgressHintButton : public HintButtonBase {
public:
    QvProgressHintButton(const SimpleXmlNode& node, Lark::ButtonListener* listener, QvHintHandler& handler);

    /// Disabling also stops its burst.
    void Enable(bool enable);
    /// For a board with nothing to hint at: the button stays disabled and never charges.
    void Withdraw();
    [[nodiscard]] bool IsWithdrawn() const { return withdrawn; }

    void UpdateFraction(float fraction) override;
    void Draw(Lark::Graphics* g) override;

    Recharge recharge;

private:
    void Cast() override { handler.OnHintButton(hintType); }
    void DrawBubbles(Lark::Graphics* g, int coverHeight);

    QvHintHandler& handler;
    bool withdrawn = false;
    QvHintTips ownTips;
    Lark::Point barPlace;
    ImageHandle cover;
    std::unique_ptr<Lark::MemoryImage> mask;
    ParticlesWrapper bubbles;
    std::optional<ImageCanvas> bubbleCanvas;
};

/// Multiplies the picture's alpha by that of a mask of the same size.
void ApplyAlphaMask(Lark::MemoryImage& picture, Lark::MemoryImage& mask);
