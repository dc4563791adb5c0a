// The level type "WordSeek": words are found among random letters by dragging along them, page after page.
#pragma once

#include <string>
#include <vector>

#include "boards/showing_pictures.h"
#include "graphic/selection_mask_drawer.h"
#include "hidden_object_boards/earlier/named_picture_set.h"
#include "minigames/puzzles/timed_board/timed_board.h"
#include "minigames/puzzles/word_seek/word_seek_field_drawer.h"
#include "minigames/puzzles/word_seek/word_seek_selector.h"

class WordSeekBoard : public TimedBoard, private ShowingPicturesHandler, private ToolTipSequenceHandler {
public:
    WordSeekBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath);

    [[nodiscard]] const WordSeekField& GetField() const { return field; }
    [[nodiscard]] bool AreEndPicturesShowing() const {
        return endPictures.IsStarted() && !endPictures.IsFinished();
    }
    [[nodiscard]] Progress GetProgress() const override {
        return {field.GetFoundCount(), field.GetWordCount()};
    }
    [[nodiscard]] std::string GetGameName() const override { return "Wordseek"; }
    [[nodiscard]] bool IsLevelCompleted() const override;

    void StartGameplay() override;
    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseLeave() override { ShowPen(false); }
    void OnMouseDrag(int atX, int atY) override { selector.Drag({atX, atY}); }
    void OnMouseUp(int atX, int atY, int clicks) override;
    bool UseHint() override;
    void ContinueToLevelEnd() override { endPictures.ShowNext(); }

private:
    /// The steps of the level's own tutorial, which are also the indexes of its sequences.
    enum class Lesson { Introduction, FirstWord, Conclusion, Over };

    struct Colors {
        Lark::Color selection;
        Lark::Color firstWord;
        Lark::Color foundHighlight;
        Lark::Color foundEnd;
    };

    void LoadParticles();
    void LoadLessons(const SimpleXmlNode& node);
    void BeginLesson(Lesson next);
    [[nodiscard]] bool IsLessonShowing() const;
    void OnSequenceFinished(int index) override;
    void OnPicturesFinished() override { PlayEndDialog(); }

    void OnLeftPress(int atX, int atY, int clicks) override;
    [[nodiscard]] std::vector<Lark::Rect> FindHint() const override;
    void OnWordFound(const WordSeekPlacement& placement, const LetterRun& run);
    void UpdatePage();
    void UpdatePlay();
    void UpdateAutoHelp();
    void ShowPen(bool show);

    WordSeekField field;
    WordSeekSelector selector{field};
    WordSeekFieldDrawer letters;
    SelectionMaskTilingDrawer selectionFrame;
    NamedPictureSet pictures;
    graphic::NonScaledText pageNumber;
    ShowingPictures endPictures;
    ImageHandle pen;
    ParticlesWrapper hoverParticles;
    TParticlesWrapperVector letterParticles;
    Colors colors;
    Lesson lesson = Lesson::Over;
    int autoHelpCountdown = kIdleUpdates;  ///< 0 once the help is not to come.
    bool penShown = false;
};
