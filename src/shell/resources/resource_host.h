// What the resource manager needs of the application.
#pragma once

#include "ui/fonts/font_host.h"

namespace Lark {

class SoundManager;

class ResourceHost : public FontHost {
public:
    [[nodiscard]] virtual bool IsHardwareDrawing() const = 0;
    /// Null before the application is initialised.
    [[nodiscard]] virtual SoundManager* GetSoundManager() const = 0;

protected:
    ~ResourceHost() = default;
};

}  // namespace Lark
