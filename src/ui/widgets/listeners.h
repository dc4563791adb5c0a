// The interfaces through which widgets report to their owners, each with the widget's id.
#pragma once

#include <string>

namespace Lark {

class ButtonListener {
public:
    virtual ~ButtonListener() = default;
    /// A mouse button went down on the button.
    virtual void OnButtonPressClicks(int id, int /*clickCount*/) { OnButtonPress(id); }
    virtual void OnButtonPress(int /*id*/) {}
    /// The click: the mouse button came up over the button while the application was active.
    virtual void OnButtonDepress(int /*id*/) {}
    /// Sent on every update while the button is held with the mouse over it.
    virtual void OnButtonDownTick(int /*id*/) {}
    virtual void OnButtonMouseEnter(int /*id*/) {}
    virtual void OnButtonMouseLeave(int /*id*/) {}
    virtual void OnButtonMouseMove(int /*id*/, int /*x*/, int /*y*/) {}
};

class DialogListener {
public:
    virtual ~DialogListener() = default;
    virtual void OnDialogButtonPress(int /*dialogId*/, int /*buttonId*/) {}
    /// Sent after the dialog has stored the button as its result.
    virtual void OnDialogButtonDepress(int /*dialogId*/, int /*buttonId*/) {}
};

class CheckboxListener {
public:
    virtual ~CheckboxListener() = default;
    virtual void OnCheckboxChecked(int /*id*/, bool /*checked*/) {}
};

class SliderListener {
public:
    virtual ~SliderListener() = default;
    /// Sent while the thumb is dragged, and on every release.
    virtual void OnSliderChanged(int /*id*/, double /*value*/) {}
};

class ScrollListener {
public:
    virtual ~ScrollListener() = default;
    virtual void OnScrollPosition(int /*id*/, double /*position*/) {}
};

class ListListener {
public:
    virtual ~ListListener() = default;
    virtual void OnListClicked(int /*id*/, int /*index*/, int /*clickCount*/) {}
    virtual void OnListClosed(int /*id*/) {}
    virtual void OnListHighlightChanged(int /*id*/, int /*oldIndex*/, int /*newIndex*/) {}
};

class EditListener {
public:
    virtual ~EditListener() = default;
    virtual void OnEditEnter(int /*id*/, const std::u16string& /*text*/) {}
    virtual bool AllowKey(int /*id*/, int /*key*/) { return true; }
    virtual bool AllowChar(int /*id*/, char16_t /*character*/) { return true; }
    virtual bool AllowText(int /*id*/, const std::u16string& /*text*/) { return true; }
};

class FlashListener {
public:
    virtual ~FlashListener() = default;
    virtual void OnFlashEnded(int /*id*/) {}
    virtual void OnFlashCommand(int /*id*/, const std::string& /*command*/, const std::string& /*args*/) {}
};

}  // namespace Lark
