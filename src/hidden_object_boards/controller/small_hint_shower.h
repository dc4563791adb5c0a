// The strip that slides down from the top of the screen with a remark.
#pragma once

#include <string>

#include "services/game_look.h"

class SimpleXmlNode;
namespace Lark {
class Graphics;
}

namespace ispy {

class Object;

class SmallHintShower {
public:
    explicit SmallHintShower(const SimpleXmlNode& node);

    /// The owner, which the text is about, may be null.
    void Show(const Object* newOwner, const std::string& newText);
    /// Only the owner of a text can withdraw it.
    void Hide(const Object* asker);
    void Clear() { text.clear(); }
    /// Empty while nothing shows.
    [[nodiscard]] const std::string& GetText() const { return text; }

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    FontStyle style;
    Lark::Color backgroundColor;
    int left;
    int textWidth;
    int topMargin;
    int bottomMargin;
    float hideTime;  ///< When it starts to fade.
    float totalTime;
    std::string sound;

    std::string text;
    const Object* owner = nullptr;
    float time = 0;
};

}  // namespace ispy
