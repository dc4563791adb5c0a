#include "ui/widgets/flash_widget.h"

#include <algorithm>
#include <utility>

#include "base/paths.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "ui/widgets/widget_host.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

using MouseEvent = FlashPlayer::MouseEvent;

Rect Bounds(const Rect& a, const Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

}  // namespace

FlashWidget::FlashWidget() {
    if (WidgetHost* host = WidgetHost::Current()) player = host->CreateFlashPlayer(*this);
}

FlashWidget::~FlashWidget() = default;

// Playing

void FlashWidget::LoadMovie(const std::string& path) {
    if (!player) return;
    player->SetMovie(GetFullPath(path));
    if (pauseCount == 0 && !player->Play()) return;
    if (isOver && widgetManager) {
        const Point mouse = Point{widgetManager->lastMouseX, widgetManager->lastMouseY} - GetAbsPos();
        OnMouseMove(mouse.x, mouse.y);
    }
    // A movie loaded during a pause waits for its end; it must not pass for one that has finished.
    state = pauseCount == 0 ? State::Playing : State::Stopped;
}

void FlashWidget::SetQualityLow() {
    if (player) player->SetQuality("Low");
}

void FlashWidget::Pause() {
    if (!player) return;
    ++pauseCount;
    if (state == State::Finished) return;
    state = State::Stopped;
    if (pauseCount == 1) player->StopPlay();
}

void FlashWidget::Resume() {
    if (pauseCount == 0) return;
    if (--pauseCount > 0 || state == State::Finished) return;
    state = State::Playing;
    player->Play();
}

void FlashWidget::GotoFrameAndPlay(int frame) {
    if (!player) return;
    player->GotoFrame(frame);
    player->Play();
}

void FlashWidget::Rewind() {
    if (!player) return;
    player->StopPlay();
    player->Rewind();
}

bool FlashWidget::IsPlaying() const {
    return player && player->IsPlaying();
}

int FlashWidget::GetCurrentFrame() const {
    return player ? player->CurrentFrame() : -1;
}

std::string FlashWidget::GetVariable(const std::string& name) const {
    return player ? player->GetVariable(name) : std::string();
}

void FlashWidget::OnMovieCommand(const std::string& command, const std::string& args) {
    if (listener) listener->OnFlashCommand(id, command, args);
}

void FlashWidget::Update() {
    Widget::Update();
    if (autoPause) {
        const bool active = !widgetManager || widgetManager->appHasFocus;
        FollowApplicationFocus(active);
        if (!active) return;
    }
    if (state == State::Playing && !IsPlaying()) {
        state = State::Finished;
        if (listener && pauseCount == 0) listener->OnFlashEnded(id);
    }
    if (dirtyRect) Invalidate();
}

void FlashWidget::FollowApplicationFocus(bool active) {
    if (pausedForInactive != active) return;
    pausedForInactive = !active;
    if (active) {
        Resume();
    } else {
        Pause();
    }
}

// Drawing

void FlashWidget::Resize(int newX, int newY, int newWidth, int newHeight) {
    Widget::Resize(newX, newY, newWidth, newHeight);
    renderImage = std::make_unique<MemoryImage>();
    renderImage->Create(std::max(width, 0), std::max(height, 0));
    InvalidateMovie(std::nullopt);
    if (player) player->SetSize(width, height);
}

void FlashWidget::OnDisplayChanged() {
    InvalidateMovie(std::nullopt);
    Invalidate();
}

void FlashWidget::InvalidateMovie(std::optional<Rect> area) {
    if (!area) {
        dirtyRect = Rect(0, 0, width, height);
    } else {
        dirtyRect = dirtyRect ? Bounds(*dirtyRect, *area) : *area;
    }
}

void FlashWidget::DrawBackdrop(Graphics* g) {
    if (backdropColor.alpha != 0) {
        g->SetColor(backdropColor);
        g->FillRect(0, 0, width, height);
    }
    if (backdropRect.IsEmpty()) {
        g->DrawImage(backdropImage, 0, 0);
    } else {
        g->DrawImage(backdropImage, 0, 0, backdropRect);
    }
}

void FlashWidget::Draw(Graphics* g) {
    if (!renderImage) return;
    if (dirtyRect) RenderDirtyArea();
    g->DrawImage(renderImage.get(), 0, 0);
}

void FlashWidget::RenderDirtyArea() {
    Graphics g(renderImage.get());
    // The backdrop is clipped too, or it would wipe out the rest of the movie.
    g.IntersectClipRect(*std::exchange(dirtyRect, std::nullopt));
    DrawBackdrop(&g);
    if (player) player->Render(&g);
}

// The mouse

void FlashWidget::OnMouseMove(int atX, int atY) {
    ForwardMouse(MouseEvent::Move, atX, atY);
}

void FlashWidget::OnMouseDownButton(int atX, int atY, MouseButton button, int /*clickCount*/) {
    if (button == MouseButton::Left) ForwardMouse(MouseEvent::LeftDown, atX, atY);
}

void FlashWidget::OnMouseUpButton(int atX, int atY, MouseButton button, int /*clickCount*/) {
    if (button == MouseButton::Left) ForwardMouse(MouseEvent::LeftUp, atX, atY);
}

void FlashWidget::OnMouseDrag(int atX, int atY) {
    if (widgetManager && widgetManager->IsLeftButtonHeld()) ForwardMouse(MouseEvent::LeftDrag, atX, atY);
}

void FlashWidget::OnMouseLeave() {
    OnMouseMove(-1, -1);
    ShowMovieCursor(CursorKind::Arrow);
}

void FlashWidget::ForwardMouse(MouseEvent event, int atX, int atY) {
    if (!player) return;
    player->SendMouse(event, {atX, atY});
    if (event == MouseEvent::Move && !isOver) return;
    if (const std::optional<CursorKind> cursor = player->GetCursor()) ShowMovieCursor(*cursor);
}

void FlashWidget::ShowMovieCursor(CursorKind cursor) {
    WidgetHost* host = WidgetHost::Current();
    if (!host) return;
    const bool ownCursor = cursor != CursorKind::Arrow;
    host->SetOverrideCursor(ownCursor ? std::optional(cursor) : std::nullopt);
    host->SetCursorKind(ownCursor ? CursorKind::Hand : CursorKind::Arrow);
}

}  // namespace Lark
