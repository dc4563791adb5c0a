// The base of the puzzles that open over a hidden-object scene and take its place until they are over.
#pragma once

#include <string>

#include "ispy/object.h"
#include "ispy/sublocations/sub_location.h"

class PuzzleCloseUp : public ispy::SubLocationBase, public ispy::SubLocationInterface {
public:
    void Release() override {
        onComplete.Clear();
        pendingOutcome = nullptr;
    }

protected:
    /// Reads `OnComplete` and "skip_time".
    PuzzleCloseUp(ispy::Level& level, ispy::Object* gate, const std::string& name, const SimpleXmlNode& node);

    /// Between `TakeOver` and `HandBack` the controller's updates, mouse and drawing come here.
    [[nodiscard]] bool IsInControl() const { return controller != nullptr; }
    void TakeOver(ispy::SceneController& newController);
    void HandBack();

    void ShowOwnTutorial() const;
    static void WithdrawSkipButton();
    /// Closes the close-up and runs the click actions of `outcome` once the scene is handed back: a close-up
    /// that fades out runs them at the fade's end, so that a level they win is not won over its fading
    /// picture.
    void CloseWith(ispy::Object& outcome);

    ispy::Level& level;
    ispy::Object onComplete;

private:
    float skipTime;
    ispy::SceneController* controller = nullptr;
    ispy::SubLocationInterface* covered = nullptr;
    ispy::Object* pendingOutcome = nullptr;
};
