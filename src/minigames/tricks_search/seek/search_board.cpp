#include "minigames/tricks_search/seek/search_board.h"

#include "base/xml/simple_xml.h"

void SearchBoard::ReadConfig(const SimpleXml& /*levelDocument*/, const SimpleXml& interfaceDocument) {
    if (const SimpleXmlNode node = interfaceDocument.GetRoot("Penalty")) penalty.Load(node);
    StartCounter();
}

void SearchBoard::OnMouseDown(int atX, int atY, int /*clicks*/) {
    if (!IsGameplayActive()) return;
    if (!FindAt(atX, atY)) return penalty.OnWrongClick(atX, atY);
    penalty.EndRun();
    sphere.QueueTip();
}

void SearchBoard::OnHintButton(const std::string& /*kind*/) {
    const ispy::Layer* target = hint ? nullptr : PickHintLayer();
    if (!target) return;
    hint.emplace(hintPaths, GetGeneralHint(), target->GetBounds());
    EnableProgressHint(false);
}

void SearchBoard::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    penalty.Update(seconds);
    if (!hint) return;
    hint->Update(seconds);
    if (!hint->IsOver()) return;
    hint.reset();
    RestartHintProgress();
}

void SearchBoard::DrawOnTop(Lark::Graphics* g) {
    QvMinigameBoard::DrawOnTop(g);
    penalty.Draw(g);
    if (hint) hint->Draw(g);
}
