// A scene larger than the screen, which its board lets the player drag about.
#pragma once

#include "ispy/level.h"

namespace ispy {

class ScrollingLevel : public Level {
public:
    /// As large as the screen until the element `ScrollInfo` says otherwise.
    ScrollingLevel();

    [[nodiscard]] LevelKind GetKind() const override { return LevelKind::Scrolling; }
    [[nodiscard]] Lark::Point GetViewOrigin() const override { return scrollOffset; }

    Lark::Point scrollOffset;  ///< The board sets it and keeps it within bounds.
    Lark::Point dimension;     ///< The width and height of the whole scene.

protected:
    void LoadExtra(const SimpleXml& layerFile, const SimpleXml& meta) override;
};

}  // namespace ispy
