#include "minigames/tricks_search/seek_texts/qv_seek_texts.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "ispy/level.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"
#include "services/xml_values.h"

namespace {

constexpr float kPageChangeTime = 1;
constexpr Lark::Point kHintLoop{90, 90};

const auto& PickFrom(const auto& range) {
    return *std::next(range.begin(), Lark::GameRandBelow(static_cast<int>(range.size())));
}

}  // namespace

// ---- Loading

void QvSeekTexts::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    const SimpleXmlNode root = levelDocument.GetRoot("Seek");
    blur = PageBlur(levelDocument.GetRoot("Penalty").GetInt("wrongClicks", PageBlur::kDefaultLimit));
    hintFlight.emplace(hintPaths);
    highlighter.Load(root.GetChild("Selection"));
    if (const SimpleXmlNode effect = root.GetChild("FindEffect"))
        findTemplate = ParticlesAutoStopWrapper::LoadFromXml(effect);
    for (const SimpleXmlNode& node : root.Children("Page")) {
        pages.push_back({WordedText(node, Lark::kJustifyLeft), XmlReadColor(node, "found_color"),
                         FindAndHideLayer(*sceneLevel, node.GetString("layer"))});
    }

    angle = ToRadians(root.GetFloat("angle"));
    mainText.emplace(root, root.GetInt("align"));
    mainText->picture->SetRotation(angle);
    KeepCommonWords(XmlReadColor(root, "locked_color"));
    total = mainText->words.size();
    if (!pages.empty()) ShowLayer(pages.front().layer, true);
    StartCounter();
}

void QvSeekTexts::KeepCommonWords(const Lark::Color& lockedColor) {
    for (Page& page : pages)
        std::erase_if(page.text.words,
                      [this](const auto& word) { return !mainText->words.contains(word.first); });
    for (const auto& entry : WordBoxMap(mainText->words)) {
        const auto hasIt = [&entry](const Page& page) { return page.text.words.contains(entry.first); };
        if (std::ranges::none_of(pages, hasIt)) mainText->Retire(entry.first, lockedColor);
    }
}

// ---- Finding

WordBoxMap QvSeekTexts::GetSoughtWords() const {
    if (pages.empty()) return {};
    const WordedText& text = pages[pageIndex].text;
    WordBoxMap words = text.words;
    for (auto& [word, boxes] : words) {
        for (Lark::Rect& box : boxes) box = {box.x + text.box.x, box.y + text.box.y, box.width, box.height};
    }
    return words;
}

void QvSeekTexts::OnMouseDown(int atX, int atY, int /*clicks*/) {
    for (const auto& [word, boxes] : blur.IsOverLimit() ? WordBoxMap{} : GetSoughtWords()) {
        for (const Lark::Rect& box : boxes) {
            if (box.Contains(atX, atY)) return OnWordFound(word, box);
        }
    }
    game.PlaySound("paper_blur");
    blur.AddWrongClick();
}

void QvSeekTexts::OnWordFound(const std::u16string& word, const Lark::Rect& clicked) {
    game.PlaySound("word_underline");
    LaunchWord(word, clicked);
    highlighter.Strike(mainText->words.at(word), mainText->GetMatrix());
    mainText->words.erase(word);
    if (findTemplate) {
        const WordBoxMap sought = GetSoughtWords();
        for (const Lark::Rect& box : sought.at(word)) bursts.AddBurst(*findTemplate, ToPointF(CenterOf(box)));
    }
    for (Page& page : std::span(pages).subspan(pageIndex)) page.text.Retire(word, page.foundColor);
    sphere.QueueTip();
}

void QvSeekTexts::LaunchWord(const std::u16string& word, const Lark::Rect& clicked) {
    const auto& page = *pages[pageIndex].text.picture;
    auto flier = std::make_unique<graphic::ScaledMultilineImageText>(page.GetFont());
    flier->SetColor({page.color.red, page.color.green, page.color.blue, 255});
    flier->SetText(word);

    const Lark::PointF landing =
        mainText->GetMatrix().TransformPoint(ToPointF(CenterOf(mainText->words.at(word).front())));
    flier->Add<graphic::MoveEffector>({0, 1}, ToPointF(CenterOf(clicked)), landing,
                                      graphic::Eased<graphic::modifiers::FullArc>());
    flier->Add<graphic::ScaleEffector>({0, 0.4f}, 1.0f, 2.0f);
    flier->Add<graphic::ScaleEffector>({0.6f, 1}, 2.0f, 0.8f);
    flier->Add<graphic::AlphaEffector>({0.6f, 1}, 255, 0);
    flier->Add<graphic::RotateEffector>({0.2f, 0.8f}, 0.0f, angle + 2 * kPi);
    flyingWords.push_back(std::move(flier));
}

std::string QvSeekTexts::GetFoundCountText() const {
    return std::to_string(total - mainText->words.size());
}

void QvSeekTexts::OnHintButton(const std::string& /*kind*/) {
    const WordBoxMap words = GetSoughtWords();
    if (hintFlight->IsBusy() || pageChange || words.empty()) return;
    hintFlight->StartTo(ToPointF(CenterOf(PickFrom(PickFrom(words).second))), 1, kHintLoop);
    EnableProgressHint(false);
}

// ---- Time

void QvSeekTexts::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    highlighter.Update(seconds);
    blur.Update(seconds);
    if (pageChange) UpdatePageChange(seconds);
    bursts.UpdateAll(seconds);
    bursts.RemoveFinished();
    if (!IsBusy()) {
        if (mainText->words.empty()) {
            goalReached = true;
        } else if (pages[pageIndex].text.words.empty()) {
            ShowNextPage();
        }
    }
    if (hintFlight->IsBusy()) {
        hintFlight->Update(seconds);
        if (!hintFlight->IsBusy()) RestartHintProgress();
    }
    UpdateGraphics(flyingWords, seconds);
    std::erase_if(flyingWords, [](const auto& word) { return word->AreEffectorsDone(); });
}

bool QvSeekTexts::IsBusy() const {
    return highlighter.IsBusy() || pageChange || !bursts.empty() || !blur.IsClear() || !flyingWords.empty();
}

void QvSeekTexts::Page::SetAlpha(int alpha) const {
    text.picture->SetAlpha(alpha);
    if (layer) layer->picture->SetAlpha(alpha);
}

void QvSeekTexts::ShowNextPage() {
    game.PlaySound("text_new");
    pageChange = {pageIndex};
    // Every word that is still sought is on some later page.
    while (pages[pageIndex].text.words.empty()) ++pageIndex;
    ShowLayer(pages[pageIndex].layer, true);
    UpdatePageChange(0);
}

void QvSeekTexts::UpdatePageChange(float seconds) {
    pageChange->elapsed += seconds;
    const int alpha = Lark::Trunc(255 * FloatRange{0, kPageChangeTime}.ClampedFraction(pageChange->elapsed));
    const Page& oldPage = pages[pageChange->from];
    oldPage.SetAlpha(255 - alpha);
    pages[pageIndex].SetAlpha(alpha);
    if (pageChange->elapsed <= kPageChangeTime) return;
    ShowLayer(oldPage.layer, false);
    ShowLayer(pages[pageIndex].layer, true);
    pageChange.reset();
}

// ---- Drawing

void QvSeekTexts::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    if (!pages.empty()) {
        const WordedText& text = pages[pageIndex].text;
        if (blur.IsOverLimit()) {
            blur.Draw(g, text.picture->GetImage(), {text.box.x, text.box.y});
        } else {
            if (pageChange) pages[pageChange->from].text.picture->Draw(g);
            text.picture->Draw(g);
        }
    }
    highlighter.Draw(g);
    mainText->picture->Draw(g);
    DrawGraphicList(flyingWords, g);
    bursts.DrawAll(g);
}

void QvSeekTexts::DrawWordBoxes(Lark::Graphics* g) const {
    g->SetColor(Lark::Color::White);
    for (const auto& [word, boxes] : GetSoughtWords()) {
        for (const Lark::Rect& box : boxes) g->DrawRect(box);
    }
}
