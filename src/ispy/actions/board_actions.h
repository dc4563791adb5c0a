// The actions that reach beyond the scene, to the board and the journal.
#pragma once

#include <memory>
#include <string>

#include "display/geometry.h"
#include "ispy/actions/action.h"
#include "ispy/zoom_handler.h"

namespace ispy {

/// Zooms in on a rectangle and out again.
class ZoomAction : public Action {
public:
    using Action::Action;

    /// They run when the zoom is over.
    [[nodiscard]] bool RunsChildActions() const override { return true; }

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    Lark::Rect source;
    Lark::Rect destination;
    float zoomTime = 0;
    float holdTime = 0;
    std::unique_ptr<ZoomHandler> handler;  ///< Null unless it waits for a click or runs actions afterwards.
};

/// Shows a tutorial or, when none is named, plays a dialog of the story.
class TutorialDialogAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    std::string tutorial;
    std::string dialog;
};

/// Writes the player's journal further, and may open it.
class JournalAction : public Action {
public:
    using Action::Action;

private:
    void LoadOwn(const SimpleXmlNode& node) override;
    void Perform() override;

    float level = -1;
    float subLevel = -1;  ///< Counts from the whole number that the journal has reached.
    bool show = false;
};

}  // namespace ispy
