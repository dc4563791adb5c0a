// Fifteen things lie on a table and vanish group by group, until only the player's is left.
#pragma once

#include <memory>
#include <vector>

#include "graphic/image_graphic.h"
#include "minigames/tricks_search/trick_base/seer_board.h"

struct TableItem {
    std::unique_ptr<graphic::ImageGraphic> picture;
    ParticlesAutoStopWrapper appearing;
    ParticlesAutoStopWrapper vanishing;
};

/// Fades items in or out, one after another.
class Trick3Shower {
public:
    Trick3Shower(const SimpleXmlNode& node, std::vector<TableItem>& items);

    void ShowAll();
    /// Whatever is still waiting starts at once.
    void Hide(std::vector<int> indexes);
    void Update(float seconds);

private:
    std::vector<TableItem>& items;
    float interval;
    float fadeTime;
    std::vector<int> order;
    int next = 0;
    float elapsed = 0;
    bool hiding = false;
};

class Trick3Board : public SpotlightTrickBoard {
public:
    Trick3Board(GameServices& game, const SimpleXml& config);

    [[nodiscard]] const std::vector<TableItem>& GetItems() const { return items; }

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnDialogNext() override { ShowNextStep(); }

private:
    enum class Stage { Steps, Flight, Burst, Over };

    void LayTable(const SimpleXml& config);
    [[nodiscard]] bool AreItemsAtRest() const;
    void ShowNextStep();
    void WorkMagic(int magic);
    void RaiseLastItem();
    void UpdateStage();

    graphic::ImageGraphic face;
    std::vector<TableItem> items;
    Trick3Shower shower;
    graphic::ImageGraphic bigItem;
    Lark::PointF flightEnd;
    float flightTime;
    Stage stage = Stage::Steps;
    /// Set once the skip button or the end of the burst has asked whether to continue or try again.
    bool askedToContinue = false;
    int highestMagic = 0;
};
