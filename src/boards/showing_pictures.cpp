#include "boards/showing_pictures.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/effectors.h"
#include "services/game_services.h"
#include "services/xml_values.h"

ShowingPictures::ShowingPictures(const SimpleXmlNode& node, ShowingPicturesHandler& handler)
    : handler(handler), backdrop(XmlReadColor(node, "color")), fadeTime(node.GetFloat("anim_time")) {
    for (const SimpleXmlNode& child : node.Children("picture")) {
        graphic::Graphic& picture = *pictures.emplace_back(CreateImageGraphic(child.GetString("path")));
        picture.SetTopLeft(ReadXmlFloatPoint(child));
        picture.SetAlpha(0);
    }
    prompt.SetTopLeft({573, 5});
}

std::vector<graphic::Graphic*> ShowingPictures::GetShown() const {
    std::vector<graphic::Graphic*> shown;
    for (const int index : {current, current - 1}) {
        if (index >= 0) shown.push_back(pictures[index].get());
    }
    return shown;
}

void ShowingPictures::ShowNext() {
    if (finished) return;
    if (!AreGraphicsFinished(GetShown())) {
        for (graphic::Graphic* picture : GetShown()) picture->FinishEffectors();
    } else if (current + 1 == GetCount()) {
        finished = true;
        handler.OnPicturesFinished();
    } else {
        if (current >= 0) pictures[current]->Add<graphic::AlphaEffector>({0, fadeTime}, 255, 0);
        pictures[++current]->Add<graphic::AlphaEffector>({0, fadeTime}, 0, 255);
    }
}

void ShowingPictures::Rewind() {
    current = -1;
    finished = false;
}

void ShowingPictures::Update(float seconds) {
    UpdateGraphics(GetShown(), seconds);
}

void ShowingPictures::Draw(Lark::Graphics* g) {
    if (!IsStarted()) return;
    const GameServices& game = GameServices::Instance();
    g->SetColor(backdrop);
    g->FillRect(0, 0, game.GetWidth(), game.GetHeight());
    DrawGraphicList(GetShown(), g);
    if (!finished) prompt.Draw(g);
}
