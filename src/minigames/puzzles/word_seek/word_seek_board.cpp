#include "minigames/puzzles/word_seek/word_seek_board.h"

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "base/diag/warning.h"
#include "base/text.h"
#include "boards/general_hint.h"
#include "boards/minigame_interface_hint.h"
#include "display/geometry_readers.h"
#include "graphic/geometry_helpers.h"
#include "graphic/tint_scope.h"
#include "services/game_services.h"
#include "services/xml_values.h"
#include "story/tool_tip.h"
#include "story/tutorial_sequence.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kLettersPerSparkle = 10;
constexpr Lark::PointF kSparkleShift{-3, 10};
/// A player who has found this many words needs no word about the hints.
constexpr int kWordsThatShowSkill = 2;

WordSeekField LoadField(const SimpleXml& config) {
    std::vector<std::u16string> words;
    for (SimpleXmlNode word = config.GetRoot("Word"); word; word.Next())
        words.push_back(Lark::Utf8ToWide(word.GetString("word")));
    const SimpleXmlNode node = config.GetRoot("Field");
    WordSeekField field({ReadXmlRect(node), node.GetInt("chars_x"), node.GetInt("chars_y"),
                         node.GetInt("pages"), config.HasRoot("Tutorial")},
                        words, Lark::Utf8ToWide(config.GetRoot("RandomChars").GetString("chars")));
    if (field.GetWordCount() < std::ssize(words))
        Lark::WarnAboutFile(config.GetPath(), "not every word fits the field");
    return field;
}

SelectionMaskTilingDrawer LoadSelectionFrame(const SimpleXmlNode& node) {
    return {node.GetString("image"), node.GetFloat("real_w"), node.GetFloat("real_h")};
}

}  // namespace

WordSeekBoard::WordSeekBoard(GameServices& game, const std::string& configPath,
                             const std::string& interfacePath)
    : TimedBoard(game, configPath, interfacePath),
      field(LoadField(config)),
      letters(field, game.GetFont(config.GetRoot("Field").GetString("font")),
              config.GetRoot("FieldDrawer").GetFloat("blend_time"),
              config.GetRoot("FieldDrawer").GetFloat("char_blend_delay")),
      selectionFrame(LoadSelectionFrame(config.GetRoot("selection_mask"))),
      pageNumber(game.GetFont(config.GetRoot("page_number").GetString("font"))),
      endPictures(config.GetRoot("EndPics"), *this),
      pen(LoadPicture("Cursor")),
      hoverParticles(config.GetRoot("WillParticles").GetString("path")) {
    for (SimpleXmlNode word = config.GetRoot("Word"); word; word.Next())
        pictures.Load(word.GetString("word"), word.GetChild("hidden_pic"), word.GetChild("found_pic"));
    pageNumber.SetColor(WordSeekFieldDrawer::kLetterColor);
    pageNumber.SetPosition(ReadXmlFloatPoint(config.GetRoot("page_number")));
    const auto color = [this](const char* name) {
        return XmlReadColor(config.GetRoot("TextColors").GetChild(name), "color");
    };
    colors = {color("selection"), color("first_word"), color("found_highlight"), color("found_end")};
    LoadParticles();
    if (config.HasRoot("Tutorial") && field.GetWordCount() > 0) LoadLessons(config.GetRoot("Tutorial"));
    CreateMinigameHint("hint");
    RegisterSound("object_found");
    timer.Pause();
}

void WordSeekBoard::LoadParticles() {
    hoverParticles.SetPosition(
        ReadXmlFloatPoint(config.GetRoot("WillParticles"), "particle_x", "particle_y"));
    const ParticlesWrapper sparkle(config.GetRoot("LetterParticles").GetString("path"));
    for (size_t index = 0; index < letters.GetLetters().size(); index += kLettersPerSparkle)
        letterParticles.AddBurst(sparkle, letters.GetLetters()[index]->GetDrawPosition() + kSparkleShift);
}

// ---- The tutorial

void WordSeekBoard::LoadLessons(const SimpleXmlNode& node) {
    lesson = Lesson::Introduction;
    tutorialDelay.reset();
    tutorial = std::make_unique<TutorialSequence>(*this);
    const SimpleXmlNode inPlay = node.GetChild("InGameplayFrame");
    tutorial->AddSequence(node.GetChild("Sequence"));
    tutorial->AddSequence(inPlay);
    tutorial->AddSequence(node.GetChild("Sequence").Next());

    const Lark::Rect word = field.GetPixelRect(field.GetPlacements().front().cells);
    const bool after = inPlay.GetBool("mirrored");
    // The tip points at one end of its word and stands beyond it; where there is no room beyond that end, it
    // stands beyond the other, so that it never covers the word it points at.
    const auto pointAtWord = [&](ToolTipFrames& group) {
        group.spot = word;
        ToolTipFrame& frame = group.frames.front();
        const Lark::Point end{after ? word.Right() : word.x, CenterOf(word).y};
        const Lark::Point size{frame.rect.width, frame.rect.height};
        const bool fits = PlaceTip(frame.side, end, size).side == frame.side;
        if (!fits && (frame.side == TipSide::Left || frame.side == TipSide::Right)) {
            frame.side = frame.side == TipSide::Right ? TipSide::Left : TipSide::Right;
            frame.rect.x = after ? word.x : word.Right();
        } else {
            frame.rect.x = end.x;
        }
        frame.rect.y = end.y;
    };
    if (auto& groups = tutorial->sequences[0].groups; !groups.empty()) pointAtWord(groups.back());
    if (auto& groups = tutorial->sequences[1].groups; !groups.empty()) pointAtWord(groups.front());
}

void WordSeekBoard::StartGameplay() {
    BeginLesson(lesson);
}

void WordSeekBoard::BeginLesson(Lesson next) {
    lesson = next;
    if (lesson == Lesson::Over) return timer.Resume();
    const int sequence = static_cast<int>(lesson);
    tutorial->toolTips.CloseAll();
    if (lesson == Lesson::FirstWord) {
        tutorial->ShowFrameToolTip(sequence, 0, *widgetManager, true);
    } else if (!tutorial->Start(sequence, *widgetManager, this)) {
        OnSequenceFinished(sequence);
    }
}

void WordSeekBoard::OnSequenceFinished(int /*index*/) {
    BeginLesson(lesson == Lesson::Introduction ? Lesson::FirstWord : Lesson::Over);
}

bool WordSeekBoard::IsLessonShowing() const {
    return tutorial && tutorial->IsShowing();
}

// ---- The mouse

void WordSeekBoard::OnMouseMove(int atX, int atY) {
    BaseBoard::OnMouseMove(atX, atY);
    ShowPen(pen && !IsLessonShowing() && !IsLevelCompleted() && letters.GetFieldRect().Contains(atX, atY));
}

void WordSeekBoard::ShowPen(bool show) {
    if (show || penShown) game.SetCursorKind(show ? Lark::CursorKind::None : Lark::CursorKind::Arrow);
    if (std::exchange(penShown, show) != show) game.SetCursorPicture(show ? pen.get() : nullptr);
}

void WordSeekBoard::OnLeftPress(int atX, int atY, int /*clicks*/) {
    if (AreEndPicturesShowing()) return endPictures.ShowNext();
    selector.Begin({atX, atY});
}

void WordSeekBoard::OnMouseUp(int atX, int atY, int clicks) {
    Widget::OnMouseUp(atX, atY, clicks);
    const std::optional<LetterRun> run = selector.GetSelection();
    if (!run || Lark::ButtonOfClick(clicks) != Lark::MouseButton::Left) return;
    selector.Clear();
    if (const WordSeekPlacement* placement = field.Claim(*run)) OnWordFound(*placement, *run);
}

void WordSeekBoard::OnWordFound(const WordSeekPlacement& placement, const LetterRun& run) {
    game.PlaySound("object_found");
    GetGeneralHint().Hide();
    Reward(ToPointF(CenterOf(field.GetPixelRect(placement.cells))));
    pictures.Highlight(Lark::WideToUtf8(placement.word));
    letters.Colorize(run, colors.foundHighlight, colors.foundEnd);
    if (lesson == Lesson::FirstWord) BeginLesson(Lesson::Conclusion);
    if (field.IsLastPage() && field.IsPageComplete()) timer.Pause();
}

// ---- Hints

std::vector<Lark::Rect> WordSeekBoard::FindHint() const {
    const WordSeekPlacement* placement = field.GetFirstUnfound();
    if (!placement) return {};
    return {field.GetPixelRect(placement->cells)};
}

bool WordSeekBoard::UseHint() {
    if (!TimedBoard::UseHint()) return false;
    autoHelpCountdown = 0;
    return true;
}

void WordSeekBoard::UpdateAutoHelp() {
    if (autoHelpCountdown == 0 || !IsPlayAllowed() || field.GetFoundCount() >= kWordsThatShowSkill) return;
    if (--autoHelpCountdown == 0) ShowTutorial("Hints", false);
}

// ---- Update and drawing

bool WordSeekBoard::IsLevelCompleted() const {
    return config.IsOk() && field.GetFoundCount() >= field.GetWordCount() && letters.IsIdle() &&
           pictures.IsIdle();
}

void WordSeekBoard::Update() {
    BaseBoard::Update();
    UpdatePage();
    pictures.Update(kTimeStep);
    score.Update(kTimeStep);
    if (!IsLessonShowing()) UpdatePlay();
    letterParticles.UpdateAll(kTimeStep);
}

void WordSeekBoard::UpdatePage() {
    if (field.IsPageComplete() && !field.IsLastPage()) letters.StartTransition();
    if (lesson == Lesson::FirstWord && letters.IsIdle())
        letters.Colorize(field.GetPlacements().front().cells, colors.firstWord,
                         WordSeekFieldDrawer::kLetterColor);
}

void WordSeekBoard::UpdatePlay() {
    letters.Update(kTimeStep);
    timer.Tick();
    if (!IsLevelCompleted()) {
        hoverParticles.Update(kTimeStep);
        UpdateAutoHelp();
    } else if (endPictures.GetCount() == 0) {
        OnSolved();
    } else if (IsPlayAllowed()) {
        WinLevel();
    }
    endPictures.Update(kTimeStep);
}

void WordSeekBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackdrop(g, backgroundPicture);
    if (const std::optional<LetterRun> run = selector.GetSelection()) {
        const TintScope tint(g, colors.selection);
        selectionFrame.Draw(g, field.GetPixelRect(*run));
    }
    letters.Draw(g);
    pictures.Draw(g);
    pageNumber.SetText(Lark::FormatString("%d/%d", field.GetPage() + 1, field.GetPageCount()));
    pageNumber.Draw(g);
    if (letters.IsIdle()) letterParticles.DrawAll(g);
    endPictures.Draw(g);
    if (!IsLessonShowing() && !IsLevelCompleted()) hoverParticles.Draw(g);
}
