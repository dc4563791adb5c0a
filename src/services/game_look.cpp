#include "services/game_look.h"

#include "base/xml/simple_xml.h"
#include "display/memory_image.h"
#include "services/game_services.h"
#include "services/time_step.h"
#include "services/xml_values.h"

void Fonts::Load(GameServices& game) {
    fallback.font = game.GetFont("");
    const SimpleXml xml("interface/fonts.xml");
    for (SimpleXmlNode entry = xml.GetRoot("Font"); entry; entry.Next()) {
        styles[entry.GetString("id")] = {game.GetFont(entry.GetString("path")), XmlReadColor(entry, "color")};
    }
}

const FontStyle& Fonts::Get(std::string_view id) const {
    const auto found = styles.find(id);
    return found == styles.end() ? fallback : found->second;
}

void GameLook::Load(GameServices& game) {
    const auto picture = [&game](const std::string& name) -> ImageHandle {
        return game.LoadImageForDisplay("interface/" + name);
    };
    fonts.Load(game);
    buttonParams = {fonts.Get("button"), picture("btn_normal"), picture("btn_hover"), picture("btn_pressed")};
    charDialogImages = {picture("char_dialog"), picture("char_dialog_flip_vert"),
                        picture("char_dialog_arrow_top"), picture("char_dialog_arrow_bottom")};
    dialog = picture("dialog");
    tooltipArrow = picture("tooltip_arrow");
    tooltipArrowVertical = picture("tooltip_arrow_vertical");

    const float time = SimpleXml("globals.xml").GetRoot("WindowAnimation").GetFloat("time");
    if (time >= kTimeStep) windowAnimationTime = time;
}
