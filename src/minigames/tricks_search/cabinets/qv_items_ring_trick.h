// The items lie in three cabinets. A ring marks the one that the player names, the items change places behind
// the curtains, and after the third time the player's item is shown alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/tricks_search/cabinets/flying_ring.h"
#include "minigames/tricks_search/cabinets/qv_items_trick.h"
#include "minigames/tricks_search/trick_base/looping_sound.h"

class QvItemsRingTrick : public QvItemsTrick {
public:
    using QvItemsTrick::QvItemsTrick;

    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnDialogNext() override;
    void OnDialogYes() override { RestartLevelOnDialogYes(); }

private:
    enum class Phase { BeforeIntro, RingFliesOut, CurtainsClose, Rearranging, CurtainsOpen, RingFliesBack };

    struct ItemGroup {
        std::vector<ispy::Layer*> layers;
        std::vector<ispy::Layer*> highlights;  ///< Shown in place of the layers.
        Lark::Rect rect;
        Lark::PointF ringPlace;
        ispy::Layer* cloth;
    };

    struct TextStep {
        int frame;
        bool wait;  ///< It stays while the player chooses; otherwise a click moves on.
    };

    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadItem(const SimpleXmlNode& node) override;
    [[nodiscard]] Lark::PointF GetItemPosition(int item) const override;
    void ReadGroup(const SimpleXmlNode& node) override;
    void BeginIntro() override;
    void StartDeal(std::vector<ThreePileDeck::Move> moves, bool last) override;
    void StartReveal(int item) override;
    bool IntroStep(float seconds) override;
    bool DealStep(float seconds) override;
    bool RevealStep(float seconds) override;
    [[nodiscard]] int HitTestGroup(int atX, int atY) const override;
    void SetGroupHighlight(int group, bool on) override;
    [[nodiscard]] int GroupDeckPile(int group) const override;

    void ReadTexts(const SimpleXmlNode& node);
    void ClickObject(std::string_view name);
    void RotateAndShuffle();
    void Rearrange();
    void RunCurtains(Phase movement);
    [[nodiscard]] bool AreCurtainsMoving() const;
    /// Null when the texts are used up.
    const TextStep* ShowNextText();
    void ClickTextAway();

    std::vector<ispy::Layer*> items;
    std::vector<ItemGroup> groups;
    int rotation = 0;              ///< Each group shows the pile that many after its own.
    std::vector<int> visualSlots;  ///< Where each slot of the deck is shown.
    std::vector<ThreePileDeck::Move> pendingMoves;
    bool lastDeal = false;
    Phase phase = Phase::BeforeIntro;

    FlyingRing ring;
    std::optional<LoopingSound> ringHum;
    ParticlesAutoStopWrapper rearrangeSparks{"", 0};
    Lark::PointF finishPosition;
    std::string afterLayer;

    DialogSequence seer{*this};
    int seerDialog = -1;
    std::vector<TextStep> texts;
    size_t textsShown = 0;
};
