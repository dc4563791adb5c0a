#include "hidden_object_boards/multi_screen_board.h"

#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "services/time_step.h"
#include "services/xml_values.h"

std::unique_ptr<ispy::Level> QvISpyMultiScreenBoard::CreateLevel(const std::string& /*type*/) {
    return std::make_unique<ispy::MultiScreenLevel>();
}

void QvISpyMultiScreenBoard::LoadLevel(const std::string& type, const SimpleXml& meta,
                                       const SimpleXml& document) {
    QvISpyBoard::LoadLevel(type, meta, document);
    const SimpleXmlNode node = meta.GetRoot("Pages");
    scrollDialog = node.GetString("scroll_dlg");
    veilAlpha = node.HasAttribute("fade_color") ? XmlReadColor(node, "fade_color").alpha : 0;
    fadeSeconds = node.GetFloat("fade_time");
    veil.SetColor({0, 0, 0, 0});
}

void QvISpyMultiScreenBoard::Update() {
    if (IsGameplayActive() && !scrolling && --pageCheckCountdown == 0) {
        pageCheckCountdown = kUpdatesBetweenChecks;
        TurnPageIfDone();
    }
    QvISpyBoard::Update();
}

void QvISpyMultiScreenBoard::TurnPageIfDone() {
    if (taskPanel->HasShownTask() || flask->HasSparks() || !Pages().ScrollToNextPage(1)) return;
    FadeVeil(veilAlpha);
    PlayStoryDialog(scrollDialog);
    scrolling = true;
}

void QvISpyMultiScreenBoard::FadeVeil(int toAlpha) {
    veil.ClearEffectors();
    veil.Add<graphic::AlphaEffector>({0, fadeSeconds}, veil.color.alpha, toAlpha);
}

void QvISpyMultiScreenBoard::UpdateFraction(float fraction) {
    QvISpyBoard::UpdateFraction(fraction);
    if (Pages().IsScrolling()) Pages().UpdateScroll(fraction * kTimeStep);
    // Play goes on when both the scroll and the dialog are over.
    if (scrolling && !Pages().IsScrolling() && IsGameplayActive()) {
        scrolling = false;
        FadeVeil(0);
        taskPanel->FillCells();
    }
    veil.UpdateEffectors(fraction * kTimeStep);
}

void QvISpyMultiScreenBoard::DrawBoard(Lark::Graphics* g) {
    QvISpyBoard::DrawBoard(g);
    if (veil.color.alpha > 0) veil.Draw(g);
}

void QvISpyMultiScreenBoard::OnWrongClick(bool suppressed) {
    QvISpyBoard::OnWrongClick(suppressed);
    QvISpyBoard::OnWrongClick(suppressed);
}

bool QvISpyMultiScreenBoard::HandleDebugKey(int key) {
    if (key != 'k' && key != 'm') return QvISpyBoard::HandleDebugKey(key);
    taskPanel->ClearCells();
    scrolling = key == 'k';
    return true;
}
