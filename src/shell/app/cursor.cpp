// The cursor is one of the desktop's, or an image that the display draws.

#include "shell/app_base.h"

namespace Lark {
namespace {

bool IsInTable(CursorKind kind) {
    return static_cast<unsigned>(kind) < kCursorKindCount;
}

platform::Cursor SystemCursorOf(CursorKind kind) {
    using platform::Cursor;
    switch (kind) {
        case CursorKind::Hand:
        case CursorKind::Clickable: return Cursor::Hand;
        case CursorKind::Dragging: return Cursor::Dragging;
        case CursorKind::Text: return Cursor::Text;
        case CursorKind::Forbidden: return Cursor::Forbidden;
        case CursorKind::SizeAll: return Cursor::SizeAll;
        case CursorKind::SizeNESW: return Cursor::SizeRising;
        case CursorKind::SizeNS: return Cursor::SizeVertical;
        case CursorKind::SizeNWSE: return Cursor::SizeFalling;
        case CursorKind::SizeWE: return Cursor::SizeHorizontal;
        case CursorKind::Wait: return Cursor::Wait;
        case CursorKind::None:
        case CursorKind::Custom: return Cursor::None;
        default: return Cursor::Arrow;
    }
}

}  // namespace

void AppBase::SetCursorKind(CursorKind kind) {
    cursorKind = kind;
    UpdateCursor();
}

void AppBase::SetCursorImage(CursorKind kind, Image* image) {
    if (!IsInTable(kind)) return;
    customCursorImages[static_cast<size_t>(kind)] = image;
    UpdateCursor();
}

void AppBase::EnableCustomCursors(bool enabled) {
    customCursorsEnabled = enabled;
    UpdateCursor();
}

void AppBase::SetOverrideCursor(std::optional<CursorKind> cursor) {
    overrideCursor = cursor;
    UpdateCursor();
}

void AppBase::SetSystemCaret(std::optional<Point> position) {
    if (isTabletPC && mainWindow && position) mainWindow->PlaceTextCaret({position->x, position->y});
}

Image* AppBase::CursorImageToShow() const {
    const bool imageAllowed = playingDemo || customCursorsEnabled || cursorKind == CursorKind::Custom;
    return imageAllowed && IsInTable(cursorKind) ? customCursorImages[static_cast<size_t>(cursorKind)]
                                                 : nullptr;
}

void AppBase::UpdateCursor() {
    if (!display) return;
    Image* image = nullptr;
    platform::Cursor systemCursor = platform::Cursor::Arrow;
    if (mouseInWindow && !crashed) {
        image = CursorImageToShow();
        systemCursor = image ? platform::Cursor::None : SystemCursorOf(overrideCursor.value_or(cursorKind));
    }
    if (image && playingDemo) {
        // The image follows the recorded mouse, and the viewer's own has no say in the game.
        systemCursor = mainWindow->IsUnderPointer() ? platform::Cursor::Forbidden : platform::Cursor::Arrow;
    }
    desktop.SetCursor(systemCursor);
    if (display->SetCursorImage(image)) presentWanted = true;
}

/// The cursor thread can neither ask where the pointer is nor show what it drew, so the loop does both.
void AppBase::TrackPointer() {
    if (quitting) return;
    const Point pointer = GetPointerPosition();
    cursorThread.pointer = pointer;
    display->RequestCursorPos(pointer.x, pointer.y);
    // Nor can it draw on the video card, so there is nothing to gain by waiting for it.
    if (IsHardwareDrawing()) cursorThread.Follow(*display, timer);
    display->PresentCursorMove();
}

}  // namespace Lark
