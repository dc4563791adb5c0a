// The interfaces through which a board's clock, buttons, effects and dialogs report to it.
#pragma once

#include <string>

class InterfaceTimerHandler {
public:
    virtual ~InterfaceTimerHandler() = default;
    virtual void OnTimeUp() = 0;
};

class TempDialogHandler {
public:
    virtual ~TempDialogHandler() = default;
    virtual void OnTempDialogDone() = 0;
};

/// What the buttons and keys of a level can ask for. A request that comes at a bad moment is ignored.
class LevelButtonsHandler {
public:
    virtual ~LevelButtonsHandler() = default;
    /// Plays the selected help topic, or else the first.
    virtual void Help() = 0;
    virtual void Shop() = 0;
    /// Saves the level's progress and asks whether to leave for the map.
    virtual void ConfirmProgress() = 0;
    virtual void OpenMenu() = 0;
    virtual void OpenMenuByKey() = 0;
    virtual void CloseMenu() = 0;
    /// Selects a help topic and plays it. One that the player has seen only lights the help button, unless it
    /// is forced.
    virtual void ShowTutorial(const std::string& topic, bool forced) = 0;
    virtual void ClearHelpTopic() = 0;
};

class CharDialogTutorialFinishedHandler {
public:
    virtual ~CharDialogTutorialFinishedHandler() = default;
    /// A dialog that was played by name has ended.
    virtual void OnCharDialogFinished() = 0;
    virtual void OnStartDialogFinished() = 0;
    virtual void OnEndDialogFinished() = 0;
    virtual void OnTutorialFinished() = 0;
    virtual void OnHelpFinished() = 0;
    /// The player has read a frame of a dialog that was played by name.
    virtual void OnSequenceFrame(int index, int group, int frame) = 0;
};

class MinigameInterfaceHintHandler {
public:
    virtual ~MinigameInterfaceHintHandler() = default;
    /// False when there is nothing to show, which costs no use.
    virtual bool UseHint() = 0;
};

class LevelFinishedEffectHandler {
public:
    virtual ~LevelFinishedEffectHandler() = default;
    virtual void OnLevelFinishedEffectDone() = 0;
};

class TimeUpEffectHandler {
public:
    virtual ~TimeUpEffectHandler() = default;
    virtual void OnTimeUpEffectDone() = 0;
};

class ClueDialogCloseHandler {
public:
    virtual ~ClueDialogCloseHandler() = default;
    virtual void OnClueDialogClosed() = 0;
};

class FocusRestartDialogCloseHandler {
public:
    virtual ~FocusRestartDialogCloseHandler() = default;
    /// The player chose to continue.
    virtual void OnFocusRestartDialogClosed() = 0;
};

class GeneralHintListener {
public:
    virtual ~GeneralHintListener() = default;
    /// The hint has begun to fade out.
    virtual void OnGeneralHintClosed() = 0;
};
