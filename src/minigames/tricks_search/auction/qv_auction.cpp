#include "minigames/tricks_search/auction/qv_auction.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "ispy/level.h"
#include "sound/abstract_sound_system.h"
#include "story/tutorial_sequence.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr char kTutorialArticle[] = "clock_gold_sculpt_01";
constexpr int kSkipTutorialId = 401;

constexpr float kBurstLifetime = 0.5f;
constexpr Lark::Point kBurstShift{-20, -10};
constexpr float kEffectSoundLag = 0.2f;
constexpr float kRowBurstGap = 0.3f;

/// The step after `Intro` is 1. Level files number their tips and sequences by it.
int StepNumber(QvAuction::Lesson lesson) {
    return static_cast<int>(lesson) - static_cast<int>(QvAuction::Lesson::Intro);
}

}  // namespace

// ---- Loading

void QvAuction::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    hintFlight.emplace(hintPaths);
    const SimpleXmlNode root = levelDocument.GetRoot("Auction");
    const SimpleXmlNode names = root.GetChild("Sounds");
    RegisterXmlSounds(names, game.GetSoundSystem());
    sounds = {names.GetString("hover"),    names.GetString("buy"),        names.GetString("undo"),
              names.GetString("class_ok"), names.GetString("money_fail"), names.GetString("effect")};
    if (root.HasAttribute("change_effect")) changeTemplate.emplace(root.GetString("change_effect"));
    ReadCatalogue(root);
    moneyPanel.emplace(root.GetChild("Table"), *sceneLevel, book);

    const ispy::HighlightLibrary& library = ispy::HighlightLibrary::Instance();
    unboughtHighlight.CopyFrom(library.Find(root.GetString("highlight")));
    boughtHighlight.CopyFrom(library.Find(root.GetString("deselect")));
    boughtHighlight.RemoveOutline();
    unboughtHighlight.owner = boughtHighlight.owner = &highlightOwner.emplace(*sceneLevel);
    LoadTutorialLook();
}

void QvAuction::ReadCatalogue(const SimpleXmlNode& root) {
    book = AuctionBook(root.GetFloat("money"));
    for (const SimpleXmlNode& node : root.Children("Class"))
        book.AddClass(node.GetString("name"), node.GetInt("count"));
    for (const SimpleXmlNode& node : root.Children("Object")) {
        auto article = AuctionArticle::Load(node, root, *sceneLevel);
        if (!article) continue;
        articles.push_back(std::move(article));
        book.AddLot(node.GetFloat("price"), SplitString(" ,;_", node.GetString("class")));
    }
}

// ---- Hovering and buying

std::optional<size_t> QvAuction::ArticleAt(int atX, int atY) const {
    const ispy::Layer* layer = sceneLevel->LayerAt(atX, atY);
    const auto hit = std::ranges::find_if(articles, [layer](const auto& each) { return each->Owns(layer); });
    if (hit == articles.end() || lesson <= Lesson::Intro) return {};
    if (lesson != Lesson::Over && (*hit)->GetLayer().GetName() != kTutorialArticle) return {};
    return hit - articles.begin();
}

void QvAuction::OnMouseMove(int atX, int atY) {
    if (hovered && articles[*hovered]->HitTest(atX, atY)) return;
    const std::optional<size_t> article = ArticleAt(atX, atY);
    if (article == hovered) return;
    ClearHover();
    if (!article) return;
    if (lesson == Lesson::Hover) AdvanceLesson();
    Hover(*article);
}

void QvAuction::Hover(size_t article) {
    hovered = article;
    game.PlaySound(sounds.hover);
    const bool bought = book.GetLots()[article].bought;
    if (!bought) articles[article]->StartPulse();
    highlightOwner->states = {&articles[article]->GetLayer()};
    highlight = bought ? &boughtHighlight : &unboughtHighlight;
    highlight->Start();
}

void QvAuction::ClearHover() {
    if (!hovered) return;
    AuctionArticle& article = *articles[*std::exchange(hovered, {})];
    highlight->Finish();
    article.GetLayer().RemoveEffect(std::exchange(highlight, nullptr));
    article.StopPulse();
}

void QvAuction::OnMouseDown(int atX, int atY, int /*clicks*/) {
    if (!hovered || goalReached) return;
    ToggleBuy(*hovered);
    if (lesson == Lesson::Buy || lesson == Lesson::GiveBack) AdvanceLesson();
    ClearHover();
    OnMouseMove(atX, atY);
}

void QvAuction::ToggleBuy(size_t article) {
    const bool wasOverBudget = book.IsOverBudget();
    book.Toggle(article);
    const AuctionBook::Lot& lot = book.GetLots()[article];
    const Lark::PointF money = ToPointF(moneyPanel->GetMoneyPlace());
    if (!lot.bought) {
        flyingPictures.push_back(articles[article]->ShowReturned(money));
        game.PlaySound(sounds.undo);
        return StartChangeEffects(article, 0, 0.3f, 0.6f);
    }
    flyingPictures.push_back(articles[article]->ShowBought(money));
    game.PlaySound(sounds.buy);
    if (book.IsOverBudget() && !wasOverBudget) game.PlaySound(sounds.moneyFail);
    const auto isJustFull = [this](size_t row) {
        return book.GetRows()[row].bought == book.GetRows()[row].required;
    };
    if (std::ranges::any_of(lot.rows, isJustFull)) game.PlaySound(sounds.classOk);
    StartChangeEffects(article, 1.5f, 1.7f, 2.1f);
}

void QvAuction::StartChangeEffects(size_t article, float totalDelay, float balanceDelay, float rowDelay) {
    const Lark::Point money = moneyPanel->GetMoneyPlace();
    StartChangeEffect(totalDelay, money);
    StartChangeEffect(balanceDelay, money + Lark::Point{0, moneyPanel->GetLineHeight()});
    for (const size_t row : book.GetLots()[article].rows) {
        StartChangeEffect(rowDelay, moneyPanel->GetCounterPlace(row));
        rowDelay += kRowBurstGap;
    }
}

void QvAuction::StartChangeEffect(float delay, Lark::Point place) {
    if (!changeTemplate) return;
    changeBursts.push_back(std::make_unique<ParticlesDelayWrapper>(*changeTemplate, kBurstLifetime, delay));
    changeBursts.back()->SetPositionInt(place + kBurstShift);
    effectSoundDelays.push_back(delay + kEffectSoundLag);
}

void QvAuction::OnHintButton(const std::string& /*kind*/) {
    const std::optional<size_t> lot = book.PickHintLot();
    if (!lot) return;
    const ispy::Layer& layer = articles[*lot]->GetLayer();
    const Lark::Rect rect = layer.picture->GetScreenRect();
    hintFlight->StartTo(layer.GetPosition(), 1, {2 * rect.width, 2 * rect.height});
    EnableProgressHint(false);
    game.PlaySound(sounds.effect);
}

// ---- Time and drawing

void QvAuction::UpdateGame(float seconds) {
    if (lesson != Lesson::NotBegun && lesson != Lesson::Over) {
        // A running sequence withdraws the request at each of its steps.
        SetPanelRequest(kTutorialSkipButton, true);
        if (skipTutorialButton->parent && !IsPaused())
            skipTutorialButton->parent->RaiseToTop(skipTutorialButton.get());
    }
    tutorialSparks.wrapper.Update(seconds);
    if (!IsGameplayActive()) return;

    if (hovered) articles[*hovered]->UpdatePulse(seconds);
    sceneLevel->Update(seconds);
    if (!(highlight && highlight->ApplyCursor()) && isOver) game.SetCursorKind(Lark::CursorKind::Arrow);
    UpdateSounds(seconds);
    UpdateGraphics(flyingPictures, seconds);
    std::erase_if(flyingPictures, [](const auto& picture) { return picture->AreEffectorsDone(); });
    changeBursts.UpdateAll(seconds);
    changeBursts.RemoveFinished();
    if (hintFlight->IsBusy()) {
        hintFlight->Update(seconds);
        if (!hintFlight->IsBusy()) RestartHintProgress();
    }
    if (book.IsWon() && flyingPictures.empty() && changeBursts.empty()) goalReached = true;
}

void QvAuction::UpdateSounds(float seconds) {
    for (float& delay : effectSoundDelays) delay -= seconds;
    if (std::erase_if(effectSoundDelays, [](float delay) { return delay < 0; }) > 0)
        game.PlaySound(sounds.effect);
}

void QvAuction::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    moneyPanel->Draw(g, hovered ? &book.GetLots()[*hovered] : nullptr);
    if (hovered) articles[*hovered]->DrawAgain(g);
    DrawGraphicList(flyingPictures, g);
    changeBursts.DrawAll(g);
    tutorialSparks.wrapper.Draw(g);
}

// ---- The tutorial

void QvAuction::LoadTutorialLook() {
    const SimpleXml look("interface/tutorial.xml");
    tutorialSparks.LoadFromXml(look.GetRoot("particles_highlight"));
    skipTutorialButton =
        ButtonDesc::LoadFromXml(look.GetRoot("skip_button")).CreateButton(kSkipTutorialId, this);
    if (tutorial) tutorial->skipAllowed = false;
}

void QvAuction::StartGameplay() {
    QvMinigameBoard::StartGameplay();
    if (!tutorial || !tutorialDelay) EndLesson();
}

void QvAuction::OnTutorialStarted() {
    if (lesson != Lesson::NotBegun) return;
    lesson = Lesson::Intro;
    LendSkipButton(kTutorialSkipButton, skipTutorialButton.get());
}

void QvAuction::OnTutorialFinished() {
    // Without having begun, it is not going to be shown.
    if (lesson == Lesson::NotBegun || lesson >= Lesson::AfterGiveBack) return EndLesson();
    AdvanceLesson();
}

// Odd steps wait for the player under a tip, and even ones play a sequence.
void QvAuction::AdvanceLesson() {
    lesson = static_cast<Lesson>(static_cast<int>(lesson) + 1);
    const int step = StepNumber(lesson);
    if (step % 2 == 1) return ShowTutorialTip(step);
    HideTutorialTip();
    StartTutorial(step, tutorialRedirector);
}

void QvAuction::ShowTutorialTip(int group) {
    tutorial->ShowFrameToolTip(0, group, *widgetManager, true);
    tutorialSparks.ShowAroundRect(tutorial->GetFrameRect(0, group));
}

void QvAuction::HideTutorialTip() {
    tutorial->toolTips.CloseAll();
    tutorialSparks.wrapper.Extinguish();
}

void QvAuction::EndLesson() {
    lesson = Lesson::Over;
    SetPanelRequest(kTutorialSkipButton, false);
}

void QvAuction::OnButtonDepress(int id) {
    if (id == kSkipTutorialId && lesson != Lesson::Over) {
        EndLesson();
        tutorial->IsShowing() ? tutorial->SkipToLastFrame() : HideTutorialTip();
    }
    QvMinigameBoard::OnButtonDepress(id);
}
