#include "boards/hud/interface_items.h"

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/game_services.h"

InterfaceItems::InterfaceItems(const std::string& configPath)
    : text(GameServices::Instance().look.fonts.Get("numbers").font) {
    text.SetColor(GameServices::Instance().look.fonts.Get("numbers").color);
    text.SetPosition(ReadXmlFloatPoint(SimpleXml(configPath).GetRoot("items")));
}

void InterfaceItems::Refresh(Lark::Graphics* g) {
    text.SetText(Lark::FormatString("%.2d/%.2d", found, total));
    text.Draw(g);
}
