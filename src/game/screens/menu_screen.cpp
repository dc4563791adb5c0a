#include "game/screens/menu_screen.h"

#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "game/base_app.h"
#include "services/time_step.h"

MenuScreen::MenuScreen(BaseApp& app, const std::string& path, Kind kind)
    : BoardDialog(app, path, false), app(app) {
    ambientSounds = CreateAmbientSounds(description.GetRoot("Screen").GetString("ambient"),
                                        app.GetSoundSystem(), AmbientSounds::Loading::InBackground);
    for (SimpleXmlNode node = description.GetRoot("Picture"); node; node.Next()) {
        pictures.push_back({app.LoadImageForDisplay(node.GetString("path")), ReadXmlPoint(node)});
    }
    if (kind == Kind::Overlay) return;
    translucent = !background;
    if (!background) MoveTo({0, 0});
    progress = 0;
}

std::string MenuScreen::GetMusic() const {
    return description.GetRoot("Screen").GetString("music");
}

void MenuScreen::Update() {
    if (ambientSounds) ambientSounds->Update(kTimeStep);
    BoardDialog::Update();
}

void MenuScreen::OnClosed() {
    if (app.GetOverlay() == this) app.CloseOverlay();
}

void MenuScreen::DrawPictures(Lark::Graphics* g) const {
    for (const Picture& picture : pictures)
        g->DrawImage(picture.image.get(), picture.place.x, picture.place.y);
}
