#include "minigames/tricks_search/scrolling_map/qv_map28_board.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/memory_image.h"
#include "graphic/geometry_helpers.h"
#include "graphic/image_canvas.h"
#include "ispy/draw_list.h"
#include "ispy/layer.h"
#include "ui/widgets/mouse_button.h"

namespace {

/// A hand that is not quite steady still clicks.
constexpr float kClickSlack = 4;
/// No map is kept as a picture larger than this.
constexpr int kLargestSnapshot = 8192;

}  // namespace

// ---- Loading

QvMap28Board::~QvMap28Board() {
    if (map) map->controller = nullptr;
}

void QvMap28Board::LoadLevel(const std::string& path, SimpleXml& document) {
    auto scene = std::make_unique<ispy::ScrollingLevel>();
    map = scene.get();
    sceneLevel = std::move(scene);
    map->LoadLevel(path, document);
}

void QvMap28Board::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) {
    controller.emplace(*map, *this, GetGeneralHint());
    controller->Load(interfaceDocument);
    tasks.emplace(map);
    tasks->LoadTasks();
    tasks->ActivateAllTasks();
    controller->SetTaskList(*tasks);
    inventory.emplace(*controller);
    inventory->Load(levelDocument);
    inventory->AddPresentItems();

    const SimpleXmlNode scroll = levelDocument.GetRoot("ScrollInfo");
    edgeScroller = EdgeScroller(ReadXmlRect(scroll.GetChild("ScrollArea")),
                                {game.GetWidth(), game.GetHeight()}, scroll.GetFloat("speed"));
    autoSpeed = scroll.GetFloat("autospeed");

    const SimpleXmlNode finish = levelDocument.GetRoot("FinishEffect");
    shrinkTime = finish.GetFloat("scale_time");
    finishRect = finish.HasChild("Rect") ? ReadXmlRect(finish.GetChild("Rect")) : game.GetScreenRect();
    celebration.Load(*map, finish);
    ReadParts(levelDocument);
    PrepareSnapshot();
}

void QvMap28Board::ReadParts(const SimpleXml& document) {
    for (SimpleXmlNode node = document.GetRoot("Part"); node; node.Next()) {
        MapPart& part = parts.emplace_back();
        part.scroll = ToPoint(ClampScroll(ReadXmlFloatPoint(node), GetScrollLimit()));
        for (const SimpleXmlNode& object : node.Children("Object"))
            part.objects.push_back(map->FindObject(object.GetString("name")));
    }
    if (parts.empty()) return;
    inventory->Clear();
    inventory->Stock([this] { GoToPart(0); });
}

void QvMap28Board::OnAddedToManager(Lark::WidgetManager* manager) {
    QvMinigameBoard::OnAddedToManager(manager);
    AddWidget(&*inventory);
}

void QvMap28Board::OnRemovedFromManager(Lark::WidgetManager* manager) {
    Detach(*inventory);
    QvMinigameBoard::OnRemovedFromManager(manager);
}

// ---- Playing

void QvMap28Board::GoToPart(size_t index) {
    partIndex = index;
    for (ispy::Object* object : parts[index].objects) controller->AddToInventory(object);
    // Some may have been found from an earlier part.
    inventory->RefreshItems();
    mover.emplace(map->scrollOffset, parts[index].scroll, autoSpeed);
}

Lark::Point QvMap28Board::GetScrollLimit() const {
    return map->dimension - Lark::Point{game.GetWidth(), game.GetHeight()};
}

void QvMap28Board::UpdateScroll(float seconds) {
    if (mover && !mover->Update(map->scrollOffset, seconds)) mover.reset();
    if (CanScrollFreely() && !drag && IsGameplayActive())
        edgeScroller.Update(map->scrollOffset, GetScrollLimit(), game.GetCursorPosition(), seconds);
}

void QvMap28Board::Update() {
    if (state == State::Playing) {
        if (tasks->IsEmpty() && map->AreEffectsDone()) {
            StartShrinking();
        } else if (inventory->GetCellCount() == 0 && partIndex + 1 < parts.size()) {
            GoToPart(partIndex + 1);
        }
    }
    if (state == State::Done) goalReached = true;
    if (hintShowing && !controller->GetActiveHint()) {
        hintShowing = false;
        RestartHintProgress();
    }
    QvMinigameBoard::Update();
}

void QvMap28Board::UpdateGame(float seconds) {
    controller->Update(seconds);
    switch (state) {
        case State::Playing: return UpdateScroll(seconds);
        case State::Shrinking:
            shrunkFor += seconds;
            if (shrunkFor > shrinkTime) StartCelebrating();
            return;
        case State::Celebrating:
            celebration.Update(seconds);
            if (celebration.IsDone()) state = State::Done;
            return;
        case State::Done: return;
    }
}

void QvMap28Board::OnHintButton(const std::string& /*kind*/) {
    ispy::Object* item = inventory->PickRandomItem();
    if (!item) return;
    // The old hint takes the spotlight with it as it goes.
    controller->SetMagicWandHint(nullptr);
    controller->SetMagicWandHint(std::make_unique<ispy::AreaHint>(*item, GetGeneralHint()));
    hintShowing = true;
    EnableProgressHint(false);
}

// ---- The finish

Lark::Point QvMap28Board::SnapshotSize() const {
    return {std::min(map->dimension.x, kLargestSnapshot), std::min(map->dimension.y, kLargestSnapshot)};
}

bool QvMap28Board::IsSnapshotOpaque() const {
    const ispy::DrawList& layers = map->GetLayers();
    if (layers.size() == 0 || !layers[0].visible || !layers[0].drawPicture) return false;
    const ImageHandle ground = layers[0].GetImage();
    auto* picture = dynamic_cast<Lark::MemoryImage*>(ground.get());
    if (!picture) return false;
    picture->UpdateAlphaFlags();
    const Lark::Point size = SnapshotSize();
    return !picture->hasTransparency && !picture->hasAlpha &&
           layers[0].GetBounds().Encloses(Lark::Rect{0, 0, size.x, size.y});
}

void QvMap28Board::PrepareSnapshot() {
    const Lark::Point size = SnapshotSize();
    snapshotCanvas = std::make_unique<ImageCanvas>(size.x, size.y);
    // An opaque snapshot is drawn from its pixels: memory for its caches would only wait for nothing.
    snapshotCanvas->image->PrepareMemory(IsSnapshotOpaque());
}

void QvMap28Board::StartShrinking() {
    state = State::Shrinking;
    // Everything on the strip has been found: it leaves with the search.
    inventory->SetVisible(false);
    const Lark::Point size = SnapshotSize();
    startRect = {-map->scrollOffset.x, -map->scrollOffset.y, size.x, size.y};
    map->scrollOffset = {};
    if (!snapshotCanvas) PrepareSnapshot();
    const std::unique_ptr<ImageCanvas> whole = std::move(snapshotCanvas);
    map->Draw(&whole->graphics);
    snapshot = whole->image;
    // A smooth stretch of the whole map takes longer than a frame. The thread reads the pixels through an
    // image of its own, since drawing the snapshot meanwhile makes caches in it; the pixels themselves are
    // only read from now on, so both images show the one copy.
    auto copy = std::make_unique<Lark::MemoryImage>();
    copy->ShareBits(whole->image->SharePixels(), whole->image->width, whole->image->height, false);
    framedSnapshot =
        std::async(std::launch::async, [source = std::move(copy), finish = finishRect]() -> ImageHandle {
            ImageCanvas framed(std::min(finish.width, kLargestSnapshot),
                               std::min(finish.height, kLargestSnapshot));
            framed.graphics.SetNearestStretch(false);
            framed.graphics.DrawImage(source.get(), 0, 0, framed.image->width, framed.image->height);
            return framed.image;
        });
}

void QvMap28Board::AwaitPictureWork() {
    if (framedSnapshot.valid()) framedSnapshot.wait();
}

void QvMap28Board::StartCelebrating() {
    state = State::Celebrating;
    snapshot = framedSnapshot.get();
    celebration.Start();
}

// ---- Drawing

void QvMap28Board::DrawBoard(Lark::Graphics* g) {
    if (state == State::Playing) return controller->DrawScene(g);
    g->SetColor(Lark::Color::Black);
    g->FillRect(game.GetScreenRect());
    if (state == State::Shrinking) {
        const Lark::Rect rect =
            LerpRect(startRect, finishRect, FloatRange{0, shrinkTime}.Fraction(shrunkFor));
        g->DrawImage(snapshot.get(), rect.x, rect.y, rect.width, rect.height);
    } else {
        g->DrawImage(snapshot.get(), finishRect.x, finishRect.y);
        celebration.Draw(g);
    }
}

void QvMap28Board::DrawInterface(Lark::Graphics* g) {
    controller->DrawOverlay(g);
    controller->DrawFoundEffects(g);
    DrawPanel(g);
}

// ---- The mouse

void QvMap28Board::OnMouseMove(int atX, int atY) {
    if (state != State::Playing) return;
    controller->MouseMove(atX, atY);
    QvMinigameBoard::OnMouseMove(atX, atY);
}

void QvMap28Board::OnMouseDown(int atX, int atY, int clicks) {
    if (state != State::Playing) return;
    if (CanScrollFreely() && edgeScroller.IsInsideArea({atX, atY})) {
        drag = {{atX, atY}, map->scrollOffset};
        game.SetCursorKind(Lark::CursorKind::Dragging);
    } else {
        controller->MouseDown(atX, atY, clicks);
        // While the view is carried to the next part nothing stands still to be aimed at.
        if (mover) controller->ExcuseClick();
        QvMinigameBoard::OnMouseDown(atX, atY, clicks);
    }
}

void QvMap28Board::OnMouseDrag(int atX, int atY) {
    if (state != State::Playing) return;
    if (!drag) return controller->MouseDrag(atX, atY);
    const Lark::PointF pull = ToPointF(drag->pointer - Lark::Point{atX, atY});
    drag->moved |= Distance({}, pull) > kClickSlack;
    map->scrollOffset = ToPoint(ClampScroll(ToPointF(drag->scroll) + pull, GetScrollLimit()));
}

void QvMap28Board::OnMouseUp(int atX, int atY, int clicks) {
    if (const std::optional<Drag> ended = std::exchange(drag, {})) {
        game.SetCursorKind(Lark::CursorKind::Arrow);
        if (ended->moved || state != State::Playing) return;
        controller->MouseDown(atX, atY, clicks);
    }
    if (state != State::Playing) return;
    if (Lark::ButtonOfClick(clicks) == Lark::MouseButton::Left) controller->MouseUp(atX, atY, clicks);
    QvMinigameBoard::OnMouseUp(atX, atY, clicks);
}

void QvMap28Board::OnWrongClick(bool /*suppressed*/) {
    inventory->ReleaseHeldItem();
}
