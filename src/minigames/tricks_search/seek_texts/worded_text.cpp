#include "minigames/tricks_search/seek_texts/worded_text.h"

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"
#include "services/xml_values.h"

WordedText::WordedText(const SimpleXmlNode& node, int justification) : box(ReadXmlRect(node)) {
    GameServices& game = GameServices::Instance();
    Lark::Font* font = game.GetFont(node.GetString("font"));
    if (box.width <= 0 || box.width > game.GetWidth()) box.width = game.GetWidth();
    const std::string text = node.GetString("text");

    picture = std::make_unique<graphic::ScaledMultilineImageTextFixedWidth>(font);
    picture->wrapWidth = box.width;
    picture->justification = justification;
    picture->SetColor(XmlReadColor(node, "color"));
    picture->SetText(text);
    picture->SetTopLeft(Lark::ToPointF({box.x, box.y}));
    words = LayOutWords(*font, Lark::Utf8ToWide(text), {0, 0, box.width, box.height}, justification);
}

void WordedText::Retire(const std::u16string& word, const Lark::Color& color) {
    picture->SetText(ColourWord(Lark::Utf8ToWide(picture->GetText()), word, color));
    words.erase(word);
}

Lark::Matrix3 WordedText::GetMatrix() const {
    const Lark::PointF size = Lark::ToPointF({picture->GetWidth(), picture->GetHeight()});
    return picture->BuildTransformShifted(size * -0.5f).GetMatrix();
}
