// What bitmap fonts need of the application.
#pragma once

#include <string>

namespace Lark {

class SharedImageHandle;

/// Called on whichever thread loads a font.
class FontHost {
public:
    /// The handle holds no image when the file does not load. `isNew`, when given, tells whether
    /// this call loaded it.
    virtual SharedImageHandle AcquireSharedImage(const std::string& path, const std::string& variant,
                                                 bool* isNew) = 0;
    /// Shows the text to the player and returns.
    virtual void ShowFatalError(const std::string& text) = 0;

protected:
    ~FontHost() = default;
};

}  // namespace Lark
