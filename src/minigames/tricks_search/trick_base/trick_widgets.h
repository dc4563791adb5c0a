// The small widgets that the seer's tricks share. Only the menu button takes the mouse.
#pragma once

#include <string>

#include "boards/hud/buttons_bar.h"
#include "graphic/particles/particles_wrapper.h"
#include "services/game_look.h"
#include "services/game_widget.h"

/// A trick has no help, so its bar shows only the menu button.
class TricksButtons : public BaseButtons {
public:
    explicit TricksButtons(LevelButtonsHandler& handler) : BaseButtons(handler) {}

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
};

struct TextArea {
    void AppendText(const std::string& more) { text += more; }
    void Draw(Lark::Graphics* g, const Lark::Color& ink) const;

    Lark::Rect rect;
    Lark::Color color;
    Lark::Font* font = nullptr;
    std::string text;
};

/// From "x", "y", "w", "h", "font_color" and "font"; it has no text yet.
TextArea LoadTextArea(const SimpleXmlNode& node);

/// A system that waits for its first `Restart`, and then emits for "autostop" seconds.
ParticlesAutoStopWrapper LoadWaitingParticles(const SimpleXmlNode& node, const char* pathAttribute = "path");

namespace runesTrick {

/// An effect in the middle of the screen, which shows nothing until it is restarted.
class ParticlesWidget : public GameWidget {
public:
    explicit ParticlesWidget(const SimpleXmlNode& node);

    void Restart() { wrapper.Restart(); }
    [[nodiscard]] bool IsStopped() const { return wrapper.IsStopped(); }
    void Update() override;
    void Draw(Lark::Graphics* g) override { wrapper.Draw(g); }

private:
    ParticlesAutoStopWrapper wrapper;
};

class ImageWidget : public GameWidget {
public:
    ImageWidget(const std::string& path, Lark::Point corner);
    void Draw(Lark::Graphics* g) override;

private:
    ImageHandle image;
    Lark::Point corner;
};

/// The seer's picture with what has been said so far, always in white.
class OrvandelWidget : public ImageWidget {
public:
    OrvandelWidget(const std::string& path, Lark::Point corner, const SimpleXmlNode& textNode)
        : ImageWidget(path, corner), textArea(LoadTextArea(textNode)) {}
    void Draw(Lark::Graphics* g) override;

    TextArea textArea;
    /// Off while the seer stands before the board in person, so that he is not shown twice; the notes stay.
    bool showsMirror = true;
};

}  // namespace runesTrick
