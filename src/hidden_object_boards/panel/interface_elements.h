// The bottom panel that frames this game's scenes, minigames and tricks. Their boards derive from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphic/particles/particle_flight.h"
#include "hidden_object_boards/panel/magic_sphere.h"
#include "hidden_object_boards/panel/recharge_buttons.h"
#include "ispy/level.h"
#include "sound/ambient_sounds.h"
#include "story/widget_slide_animator.h"

class BaseBoard;

/// The ids that the panel's file gives its buttons.
enum PanelButtonId { kMenuId = 10, kHelpId = 11, kSkipId = 12, kCloseId = 13, kContinueId = 121 };

class QvInterfaceElements : public AmbientsHolder, public CountProvider {
public:
    static constexpr const char* kPanelFile = "interface/qvispy/ispy.xml";

    QvInterfaceElements();
    ~QvInterfaceElements() override;

    /// Null when the panel has none.
    [[nodiscard]] IFaceButton* FindPanelButton(int id) const;

    QvMagicSphere sphere;
    FlightSettings hintPaths;  ///< For the trails of the hints.
    std::unique_ptr<RechargeSkipButton> skipButton;

protected:
    /// `kind` chooses among the file's tagged elements: "ispy", "minigame" or "trick". The level's meta file
    /// gives the tint and the ambient sounds.
    void LoadPanel(const SimpleXml& meta, const SimpleXml& document, const std::string& kind,
                   Lark::ButtonListener& listener);
    /// For a board that is built on a scene: makes `sceneLevel`, and leaves its meta file in `meta`.
    void LoadLevelWithScene(const std::string& path, SimpleXml& meta);
    /// The sphere begins to show this board's two count texts.
    void StartCounter();

    void AttachToBoard(BaseBoard& board);
    void DetachFromBoard(BaseBoard& board);
    void UpdatePanel(float seconds);
    void DrawPanel(Lark::Graphics* g) const;
    /// Slides the buttons in and out as the board has asked.
    void SyncWithBoardState(BaseBoard& board);
    /// The board's request for the skip button; one that is asked for again recharges from the start.
    void RequestSkipButton(BaseBoard& board, bool on, float seconds);
    /// The sphere follows the pointer across the board.
    void PointerMoved(int atX, int atY) { sphere.OnMouseMove(atX, atY); }
    void PointerPressed(int atX, int atY) { sphere.OnMouseDown(atX, atY); }
    /// A won level stops the sphere's count.
    void OnBoardWon() { sphere.counter.Close(); }
    /// Makes the journal's button sparkle.
    void RemindOfJournal();

    std::unique_ptr<ispy::Level> sceneLevel;  ///< May be null.
    ImageHandle panelBackground;
    IFaceButton* closeButton = nullptr;  ///< Set by the boards that have close-ups.

private:
    class Book;
    struct Decoration {
        ImageHandle image;
        Lark::Point place;
    };

    [[nodiscard]] std::vector<Lark::Widget*> GetWidgets() const;
    void SlideOwn(Lark::ButtonWidget* button, unsigned part, bool in);
    /// `wanted` is null when none is to show.
    void SlideLent(Lark::ButtonWidget*& shown, Lark::ButtonWidget* wanted);

    std::vector<Decoration> decorations;
    std::vector<std::unique_ptr<IFaceButton>> buttons;  ///< The continue button is the last.
    std::unique_ptr<Book> book;
    Lark::Color tint = Lark::Color::White;
    std::string ambientName;

    WidgetSlideAnimator slides;
    unsigned partsOnScreen = 0;
    bool skipPushedOut = false;  ///< By the continue button, until it is asked for anew.
    Lark::ButtonWidget* shownTutorialSkip = nullptr;
    Lark::ButtonWidget* shownDialogSkip = nullptr;
};
