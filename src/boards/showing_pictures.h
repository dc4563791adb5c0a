// A series of story pictures that fill the screen, each advanced by a click.
#pragma once

#include <memory>
#include <vector>

#include "graphic/image_graphic.h"

class ShowingPicturesHandler {
public:
    virtual ~ShowingPicturesHandler() = default;
    virtual void OnPicturesFinished() = 0;
};

class ShowingPictures {
public:
    /// From "color", "anim_time" and the `picture` children. Nothing shows until the first `ShowNext`.
    ShowingPictures(const SimpleXmlNode& node, ShowingPicturesHandler& handler);

    /// During a cross-fade it only completes that.
    void ShowNext();
    void Rewind();
    [[nodiscard]] int GetCount() const { return static_cast<int>(pictures.size()); }
    [[nodiscard]] bool IsStarted() const { return current >= 0; }
    [[nodiscard]] bool IsFinished() const { return finished; }

    void Update(float seconds);
    void Draw(Lark::Graphics* g);

private:
    /// The current picture, and then the one before it.
    [[nodiscard]] std::vector<graphic::Graphic*> GetShown() const;

    ShowingPicturesHandler& handler;
    Lark::Color backdrop;
    float fadeTime;
    std::vector<std::unique_ptr<graphic::ImageGraphic>> pictures;
    graphic::ImageGraphic prompt{"interface/click_anywhere"};
    int current = -1;
    bool finished = false;
};
