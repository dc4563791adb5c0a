// The change from one slide to the next, which the level scripts with effects on the layers "prev" and
// "next".
#pragma once

#include <string_view>

#include "ispy/level.h"

/// A scene in which those two names stand for the slides of the change that is running.
class PhotoRobotLevel : public ispy::Level {
public:
    [[nodiscard]] ispy::Layer* FindLayer(std::string_view name) const override;

    ispy::Layer* previous = nullptr;
    ispy::Layer* next = nullptr;
};

class SlideChanger {
public:
    /// From the `SlideEffects` element.
    SlideChanger(PhotoRobotLevel& level, const SimpleXmlNode& node);
    ~SlideChanger();

    /// `from` is null for the first slide of a part. A change that is still running is finished first.
    void Start(ispy::Layer* from, ispy::Layer& to);
    void Update(float seconds);
    [[nodiscard]] bool IsRunning() const { return running; }

private:
    [[nodiscard]] bool AreEffectsDone() const;
    void Finish();
    void Reset();

    PhotoRobotLevel& level;
    ispy::Layer projector;  ///< It shows nothing, and stands in for a slide that is not there.
    ispy::Object owner;
    ispy::EffectList effects;
    bool running = false;
};
