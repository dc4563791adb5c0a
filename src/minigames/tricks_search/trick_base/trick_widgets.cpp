#include "minigames/tricks_search/trick_base/trick_widgets.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "services/game_services.h"
#include "services/time_step.h"
#include "services/xml_values.h"

void TricksButtons::OnAddedToManager(Lark::WidgetManager* manager) {
    BaseButtons::OnAddedToManager(manager);
    Detach(*helpButton);
}

void TricksButtons::Resize(int newX, int newY, int newWidth, int newHeight) {
    BaseButtons::Resize(newX, newY, newWidth, newHeight);
    menuButton->PlaceAt(0, 560);
}

void TextArea::Draw(Lark::Graphics* g, const Lark::Color& ink) const {
    g->SetFont(font);
    g->SetColor(ink);
    g->DrawWordWrappedText(text, rect);
}

TextArea LoadTextArea(const SimpleXmlNode& node) {
    return {ReadXmlRect(node), XmlReadColor(node, "font_color"),
            GameServices::Instance().GetFont(node.GetString("font"))};
}

ParticlesAutoStopWrapper LoadWaitingParticles(const SimpleXmlNode& node, const char* pathAttribute) {
    ParticlesAutoStopWrapper particles(node.GetString(pathAttribute), node.GetFloat("autostop"));
    particles.Stop();
    return particles;
}

namespace runesTrick {

ParticlesWidget::ParticlesWidget(const SimpleXmlNode& node) : wrapper(LoadWaitingParticles(node)) {
    wrapper.CenterOnScreen();
    hitTestable = false;
    ResizeTo(GameServices::Instance().GetScreenRect());
}

void ParticlesWidget::Update() {
    wrapper.Update(kTimeStep);
}

ImageWidget::ImageWidget(const std::string& path, Lark::Point corner)
    : image(GameServices::Instance().LoadImageForDisplay(path)), corner(corner) {
    hitTestable = false;
    ResizeTo(GameServices::Instance().GetScreenRect());
}

void ImageWidget::Draw(Lark::Graphics* g) {
    g->DrawImage(image.get(), corner.x, corner.y);
}

void OrvandelWidget::Draw(Lark::Graphics* g) {
    if (showsMirror) {
        ImageWidget::Draw(g);
    } else {
        // The notes' recess reaches a little past their lines; the mirror hangs below it.
        constexpr int kRecessMargin = 12;
        Lark::Graphics notesOnly(*g);
        notesOnly.IntersectClipRect(0, 0, width, textArea.rect.Bottom() + kRecessMargin);
        ImageWidget::Draw(&notesOnly);
    }
    textArea.Draw(g, Lark::Color::White);
}

}  // namespace runesTrick
