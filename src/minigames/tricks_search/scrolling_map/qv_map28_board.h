// A search on a map that is larger than the screen. The player scrolls it, or is carried from part to part;
// at the end the whole map shrinks into a frame.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/memory_image.h"
#include "graphic/image_canvas.h"
#include "hidden_object_boards/controller/interface.h"
#include "hidden_object_boards/minigame_board.h"
#include "hidden_object_boards/panel/inventory_page.h"
#include "ispy/scrolling_level.h"
#include "minigames/tricks_search/scrolling_map/map_scroll.h"
#include "minigames/tricks_search/scrolling_map/scene_finish_effect.h"

class QvMap28Board : public QvMinigameBoard {
public:
    enum class State { Playing, Shrinking, Celebrating, Done };

    using QvMinigameBoard::QvMinigameBoard;
    ~QvMap28Board() override;

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void AwaitPictureWork() override;
    void DrawInterface(Lark::Graphics* g) override;
    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnMouseDrag(int atX, int atY) override;
    void OnMouseUp(int atX, int atY, int clicks) override;
    void OnWrongClick(bool suppressed) override;
    void OnHintButton(const std::string& kind) override;
    [[nodiscard]] bool CanFinishLevel() const override { return state == State::Done; }

    [[nodiscard]] State GetState() const { return state; }
    [[nodiscard]] const ispy::Interface& GetController() const { return *controller; }
    /// While the view is carried from one part of the map to the next.
    [[nodiscard]] bool IsCarrying() const { return mover.has_value(); }

private:
    struct MapPart {
        Lark::Point scroll;
        std::vector<ispy::Object*> objects;
    };

    struct Drag {
        Lark::Point pointer;
        Lark::Point scroll;
        bool moved = false;
    };

    void LoadLevel(const std::string& path, SimpleXml& document) override;
    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadParts(const SimpleXml& document);
    void GoToPart(size_t index);
    [[nodiscard]] bool CanScrollFreely() const { return parts.empty() && !controller->HasHeldItem(); }
    [[nodiscard]] Lark::Point GetScrollLimit() const;
    void UpdateScroll(float seconds);
    [[nodiscard]] Lark::Point SnapshotSize() const;
    /// The lowest layer is an opaque picture that covers the snapshot, which is then opaque too.
    [[nodiscard]] bool IsSnapshotOpaque() const;
    void PrepareSnapshot();
    void StartShrinking();
    void StartCelebrating();

    ispy::ScrollingLevel* map = nullptr;  ///< The board's scene.
    std::optional<ispy::ISpyTaskShower> tasks;
    std::optional<ispy::Interface> controller;
    std::optional<QvInventory> inventory;
    bool hintShowing = false;

    EdgeScroller edgeScroller;
    std::optional<Drag> drag;
    std::vector<MapPart> parts;
    size_t partIndex = 0;
    float autoSpeed = 0;
    std::optional<ScrollMover> mover;

    State state = State::Playing;
    float shrinkTime = 0;
    float shrunkFor = 0;
    Lark::Rect startRect;
    Lark::Rect finishRect;
    ImageHandle snapshot;
    /// Where the win draws the map: made with the board, so that the win's frame finds its memory ready.
    std::unique_ptr<ImageCanvas> snapshotCanvas;
    /// The snapshot smoothly scaled to the finish, made on another thread while it shrinks.
    std::future<ImageHandle> framedSnapshot;
    ISpyBasedFinishEffect celebration;
};
