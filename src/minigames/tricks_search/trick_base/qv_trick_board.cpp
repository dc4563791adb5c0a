#include "minigames/tricks_search/trick_base/qv_trick_board.h"

#include "base/xml/simple_xml.h"
#include "services/xml_values.h"

QvTrickBoard::QvTrickBoard(GameServices& game, const std::string& configPath, const std::string& tutorialPath)
    : QvPanelBoard(game, configPath, tutorialPath) {
    skipLevelFinishedEffect = true;
}

void QvTrickBoard::Load(const std::string& levelPath) {
    SimpleXml document;
    LoadLevel(levelPath, document);
    const SimpleXml panelDocument(kPanelFile);
    LoadPanel(document, panelDocument, "trick", *this);
    panel.Load(panelDocument);
    ReadConfig(document, panelDocument);
}

void QvTrickBoard::ShowGoalText(const SimpleXml& levelDocument) {
    const SimpleXmlNode goal = levelDocument.GetRoot("Goal");
    if (!goal.GetString("id").empty()) SetPanelText(XmlReadLocalizedText(goal, "id"));
}

void QvTrickBoard::StartGameplay() {
    QvPanelBoard::StartGameplay();
    panel.frozen = false;
}

void QvTrickBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    AddWidget(&panel);
    QvPanelBoard::OnAddedToManager(manager);
}

void QvTrickBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    QvPanelBoard::OnRemovedFromManager(manager);
    Detach(panel);
}
