// Pairs of pictures by name: a normal one, and a highlighted one into which it can fade.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "graphic/graphic.h"

class NamedPictureSet {
public:
    /// Each node has "path", "x" and "y". A pair of the same name is replaced.
    void Load(const std::string& name, const SimpleXmlNode& normal, const SimpleXmlNode& highlighted);

    /// Takes a second. An unknown name does nothing.
    void Highlight(const std::string& name);
    /// The centre of the normal picture; the origin for an unknown name.
    [[nodiscard]] Lark::PointF GetPosition(const std::string& name) const;
    [[nodiscard]] bool IsIdle() const;

    void Update(float seconds);
    /// The normal pictures and then the highlighted ones, each in the order of their names.
    void Draw(Lark::Graphics* g) const;

private:
    struct Pair {
        std::unique_ptr<graphic::Graphic> normal;
        std::unique_ptr<graphic::Graphic> highlighted;
    };

    std::map<std::string, Pair> pairs;
};
