#include "hidden_object_boards/earlier/heads_up_interface.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "boards/hud/interface_score.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "services/player_profile.h"
#include "services/xml_values.h"

namespace {

constexpr int kGems = 3;
constexpr int kScoreStat = 0;

std::string CountText(int count) {
    return count == 0 ? "" : Lark::FormatString("%.2d", count);
}

void PlaceText(graphic::Graphic& text, const SimpleXmlNode& node) {
    text.SetPosition(ReadXmlFloatPoint(node));
    text.SetColor(XmlReadColor(node, "color"));
}

bool IsTimeUp() {
    return BaseBoard::Current() && BaseBoard::Current()->IsTimeUp();
}

}  // namespace

Interface::Interface(ispy::Level& scene, LevelButtonsHandler& boardHandler, GeneralHint& generalHint,
                     const std::string& interfacePath)
    : ispy::Interface(scene, boardHandler, generalHint),
      items(interfacePath),
      gemsText(game.look.fonts.Get("numbers").font) {
    const HintCounts& owned = game.GetProfile().hints;
    hintCounts = {owned.object, owned.region, owned.wand, owned.diamonds};
    scorePanel = std::make_unique<InterfaceScore>(interfacePath);

    const SimpleXml document(interfacePath);
    ispy::Interface::Load(document);
    if (document.IsOk()) LoadCounters(document);
}

int Interface::GetStatValue(int index) const {
    return index == kScoreStat ? scorePanel->score : 0;
}

void Interface::LoadCounters(const SimpleXml& document) {
    for (const char* name : {"first", "second", "third"}) {
        const SimpleXmlNode node = document.GetRoot("Hints").GetChild(name);
        hintCounters.push_back({graphic::NonScaledText(gemsText.GetFont()),
                                ReadXmlRect(node.GetChild("click_rect")),
                                game.LoadImageForDisplay(node.GetChild("hover").GetString("path"))});
        PlaceText(hintCounters.back().text, node);
    }
    PlaceText(gemsText, document.GetRoot("gems_count"));
    gemsText.SetText(CountText(hintCounts[kGems]));
}

int Interface::GetHintCount(int kind) const {
    return kind >= 0 && kind < std::ssize(hintCounts) ? hintCounts[kind] : 0;
}

void Interface::ClearHintCounts() {
    std::fill_n(hintCounts.begin(), kGems, 0);
}

// ---- Update and drawing

void Interface::Update(float seconds) {
    if (wrongClickParticles) wrongClickParticles->Update(seconds);
    UpdateGraphics(penaltyPictures, seconds);
    std::erase_if(penaltyPictures, [](const auto& picture) { return picture->AreEffectorsDone(); });
    scorePanel->Update(seconds);
}

bool Interface::AreAnimationsDone() const {
    return scorePanel->IsScoreAtRest();
}

void Interface::DrawOverlay(Lark::Graphics* g) {
    gemsText.Draw(g);
    DrawHintCounters(g);
    items.Refresh(g);
    scorePanel->Draw(g);
}

void Interface::DrawHintCounters(Lark::Graphics* g) {
    for (size_t kind = 0; kind < hintCounters.size(); ++kind) {
        auto& [text, rect, hoverPicture] = hintCounters[kind];
        if (hoverPicture && rect.Contains(pointer)) g->DrawImage(hoverPicture.get(), rect.x, rect.y);
        text.SetText(CountText(hintCounts[kind]));
        text.Draw(g);
    }
}

void Interface::DrawWrongClickParticles(Lark::Graphics* g) {
    if (wrongClickParticles) wrongClickParticles->Draw(g);
    DrawGraphicList(penaltyPictures, g);
}

// ---- The mouse

void Interface::MouseMove(int x, int y) {
    pointer = {x, y};
    game.SetCursorKind(Lark::CursorKind::Arrow);
}

void Interface::MouseDown(int x, int y, int clicks) {
    if (IsTimeUp()) return;
    if (clicks > 0 && !IsInPlayArea(x, y)) {
        wrongClickCount = 0;
    } else if (!game.GetProfile().relaxed) {
        ShowWrongClick(x, y);
        ++wrongClickCount;
        ShowPenalty(x, y);
    }
}

void Interface::MouseUp(int /*x*/, int /*y*/, int /*clicks*/) {
    if (!IsTimeUp()) game.SetCursorKind(Lark::CursorKind::Arrow);
}

void Interface::ShowPenalty(int x, int y) {
    if (wrongClickCount < penaltyThreshold || !DoMissesCount()) return;
    PenaltyEffect(x, y);
    wrongClickCount = 0;
}
