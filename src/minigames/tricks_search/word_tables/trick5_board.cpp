#include "minigames/tricks_search/word_tables/trick5_board.h"

#include "base/xml/simple_xml.h"
#include "services/time_step.h"

Trick5Board::Trick5Board(GameServices& game, const SimpleXml& config)
    : SpotlightTrickBoard(game, config, "Dialog"), grid(config.GetRoot("Tables")) {
    // The base has taken the trick's own dialog for the level's story. Of the story, the level keeps its
    // closing words, spoken once the player goes on.
    storyDialogs = std::make_unique<DialogSequence>(*this);
    storyDialogs->LoadCharacters(config.GetRoot("Characters"));
    storyDialogs->buttonsHandler = this;
    if (storyDialogs->AddStoryDialog(game.GetLevelBeingBuilt() + "_END") < 0) storyDialogs.reset();
}

void Trick5Board::ShowNextStep() {
    LeaveStep();
    const std::optional<int> magic = GetStepMagic();
    if (magic) grid.DoStep(*magic);
    if (state == State::Texts && (magic == Trick5Grid::kLastStep || !IsStepOpen())) state = State::Hide;
    if (!MoveSpotlight()) return;
    OpenBubble();
    RaiseControls();
}

void Trick5Board::Update() {
    SpotlightTrickBoard::Update();
    if (IsPaused()) return;
    if (step > 0) BlockPointerInArea(step);
    if (WatchSkipButton()) state = State::End;
    if (grid.IsIdle()) UpdateState();
    grid.Update(kTimeStep);
    backgroundParticles.UpdateAll(kTimeStep);
}

void Trick5Board::UpdateState() {
    if (state == State::Appear) {
        state = State::Texts;
        ShowNextStep();
    } else if (state == State::Hide) {
        // The last step names where the player came to rest: its bubble stays through the glow until the
        // player moves on, so that the line can be read beside the one table left.
        sphereParticles.Restart();
        PlayMagicSound();
        state = State::SphereGlow;
    } else if (state == State::SphereGlow && sphereParticles.IsStopped()) {
        state = State::End;
    }
}

void Trick5Board::DrawBoard(Lark::Graphics* g) {
    DrawBackground(g);
    grid.Draw(g);
}

void Trick5Board::OnMouseDown(int atX, int atY, int clicks) {
    if (!TakeClick(atX, atY, clicks) || !grid.IsIdle()) return;
    if (state == State::Texts && !FinishTyping() && !IsWaitingForButton()) ShowNextStep();
    if (state == State::End) OfferRestart();
}

void Trick5Board::OnDialogNext() {
    if (state == State::Texts) ShowNextStep();
    if (state == State::End) OfferRestart();
}

void Trick5Board::OfferRestart() {
    if (!IsPlayAllowed()) return;
    dialogs.RemoveFromManager();
    ShowFocusRestartDialog();
}
