// The board of the pairs levels. Its tutorial can go on to have the player match the first pair.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "hidden_object_boards/qv_ispy_board.h"
#include "story/tutorial_sequence.h"

/// With "interactive", the second sequence of the `Tutorial` element has a group for each of the two objects.
class QvISpyPairsBoard : public QvISpyBoard {
public:
    QvISpyPairsBoard(GameServices& game, const std::string& storyPath);

    void UpdateFraction(float fraction) override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnButtonDepress(int id) override;
    void OnTutorialStarted() override;
    void OnTutorialFinished() override;

private:
    enum class Step { Waiting, Reading, Matching, Ended };

    void LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) override;
    void SetStep(Step next);
    void OfferSkip();
    void CloseTutorialHints();

    Step step = Step::Ended;
    std::unique_ptr<TutorialSequence> interactiveTutorial;  ///< Holds the second tooltip.
    std::array<ParticleHighlight, 2> outlines;
    std::unique_ptr<FourStateButton> pairSkipButton;
};
