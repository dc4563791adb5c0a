#include "game/screens/loading_screen.h"

#include <cmath>

#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "game/base_app.h"
#include "services/texts.h"
#include "services/xml_values.h"

LoadingScreen::LoadingScreen(BaseApp& app, const std::string& level)
    : MenuScreen(app, "./interface/loading.xml", Kind::Screen),
      caption(description.GetRoot("Caption"), app.GetLevelTexts().GetText(level)),
      bar(ReadXmlRect(description.GetRoot("Bar"))),
      barFrame(XmlReadColor(description.GetRoot("Bar"), "frame")),
      barTrack(XmlReadColor(description.GetRoot("Bar"), "track")),
      barFill(XmlReadColor(description.GetRoot("Bar"), "fill")) {}

void LoadingScreen::DrawContent(Lark::Graphics* g) {
    caption.Draw(g);
    constexpr int kBorder = 2;
    g->SetColor(barFrame);
    g->FillRect(bar.x, bar.y, bar.width, bar.height);
    const Lark::Rect inside{bar.x + kBorder, bar.y + kBorder, bar.width - 2 * kBorder,
                            bar.height - 2 * kBorder};
    g->SetColor(barTrack);
    g->FillRect(inside.x, inside.y, inside.width, inside.height);
    const float done = app.GetPreloader().GetProgress();
    g->SetColor(barFill);
    g->FillRect(inside.x, inside.y, static_cast<int>(std::lround(done * static_cast<float>(inside.width))),
                inside.height);
}
