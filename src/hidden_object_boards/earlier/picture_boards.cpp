#include "hidden_object_boards/earlier/picture_boards.h"

#include "base/paths.h"
#include "base/xml/simple_xml.h"
#include "sound/abstract_sound_system.h"
#include "ui/widgets/mouse_button.h"

ISpyContourBoard::ISpyContourBoard(GameServices& game, const std::string& scenePath,
                                   const std::string& interfacePath)
    : EarlierISpyBoard(game, scenePath, interfacePath) {
    CreateFindList<ISpyObjectPics>(interfacePath, nullptr);
}

ISpySoundBoard::ISpySoundBoard(GameServices& game, const std::string& scenePath,
                               const std::string& interfacePath)
    : EarlierISpyBoard(game, scenePath, interfacePath),
      metaPath(ChangeExtension(scenePath, "_meta.xml")),
      pictures(
          CreateFindList<ISpyObjectPics>(interfacePath, static_cast<OnISpyObjectPicClickedHandler*>(this))) {}

// The sounds come and go with the board's time on the screen. Its lifetime overlaps that of the board which
// replaces it at a restart, and that one would be left silent.
void ISpySoundBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    RegisterXmlSounds(SimpleXml(metaPath).GetRoot("Sounds"), game.GetSoundSystem());
    EarlierISpyBoard::OnAddedToManager(manager);
}

void ISpySoundBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    EarlierISpyBoard::OnRemovedFromManager(manager);
    for (const ispy::Object* object : scene->GetObjects()) game.GetSoundSystem().Unload(object->name);
}

void ISpySoundBoard::OnMouseDown(int atX, int atY, int clicks) {
    EarlierISpyBoard::OnMouseDown(atX, atY, clicks);
    if (Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left) pictures.ClickTest(atX, atY);
}
