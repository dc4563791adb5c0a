#include "hidden_object_boards/earlier/name_boards.h"

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "services/texts.h"
#include "ui/widgets/mouse_button.h"
#include "ui/widgets/widget_manager.h"

ISpyClassicBoard::ISpyClassicBoard(GameServices& game, const std::string& scenePath,
                                   const std::string& interfacePath)
    : EarlierISpyBoard(game, scenePath, interfacePath) {
    CreateFindList<ISpyNames>(interfacePath, nullptr);
}

ISpyRiddleBoard::ISpyRiddleBoard(GameServices& game, const std::string& scenePath,
                                 const std::string& interfacePath)
    : EarlierISpyBoard(game, scenePath, interfacePath),
      names(CreateFindList<ISpyNames>(interfacePath, static_cast<OnISpyNameHoverHandler*>(this))),
      toolTipSize(ReadXmlPoint(SimpleXml(interfacePath).GetRoot("ToolTip"), "w", "h")) {
    names.LockAllBut(0);
}

void ISpyRiddleBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    names.EndHover();
    EarlierISpyBoard::OnRemovedFromManager(manager);
}

void ISpyRiddleBoard::OnMouseLeave() {
    EarlierISpyBoard::OnMouseLeave();
    names.EndHover();
}

void ISpyRiddleBoard::OnMouseMove(int atX, int atY) {
    EarlierISpyBoard::OnMouseMove(atX, atY);
    names.HoverTest(atX, atY);
}

void ISpyRiddleBoard::OnMouseDown(int atX, int atY, int clicks) {
    EarlierISpyBoard::OnMouseDown(atX, atY, clicks);
    const int slot = names.IndexAt(atX, atY);
    if (Lark::ButtonOfClick(clicks) != Lark::MouseButton::Left || !names.GetObject(slot)) return;
    names.LockAllBut(slot);
    OnMouseMove(atX, atY);
}

void ISpyRiddleBoard::SaveOwnState(ispy::SceneProgress& progress) const {
    EarlierISpyBoard::SaveOwnState(progress);
    if (const int slot = names.GetUnlockedSlot(); slot >= 0) progress.boardState = {slot};
}

bool ISpyRiddleBoard::FitsOwnState(const ispy::SceneProgress& progress) const {
    const std::vector<int>& saved = progress.boardState;
    const bool fits =
        saved.empty() || (saved.size() == 1 && saved[0] >= 0 && saved[0] < names.GetSlotCount());
    return fits && FitsSlots(progress);
}

void ISpyRiddleBoard::RestoreOwnState(const ispy::SceneProgress& progress) {
    EarlierISpyBoard::RestoreOwnState(progress);
    if (!progress.boardState.empty()) names.LockAllBut(progress.boardState[0]);
}

void ISpyRiddleBoard::OnNameHover(const std::string& name, int atX, int atY, bool shown) {
    toolTips.CloseAll();
    const std::string& riddle = game.GetLevelTexts().FindText(name + "_riddle");
    if (!shown || riddle.empty() || !widgetManager) return;
    toolTips.Open(
        {.rect = {atX, atY, toolTipSize.x, toolTipSize.y}, .text = riddle, .side = TipSide::Bottom});
}
