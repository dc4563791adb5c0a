// A close-up with writing on it, such as a letter or a page of a book.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphic/text_graphic.h"
#include "ispy/sublocations/embedded_ispy.h"

namespace ispy {

/// The texts lie over all its layers, and show only while it is fully open.
class EmbeddedText : public EmbeddedISpy {
public:
    EmbeddedText(Level& parent, Object* gate, const std::string& name, const SimpleXmlNode& node);

    void Update(float seconds) override;

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    void LoadText(const SimpleXmlNode& node);

    std::vector<std::unique_ptr<graphic::ScaledMultilineImageText>> texts;
};

}  // namespace ispy
