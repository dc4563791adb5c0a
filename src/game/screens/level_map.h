// The choice among the levels reached, as stops along a road. In developer mode every level is open, and is
// captioned with its name and type.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/menu_screen.h"

struct LevelRecord;

class LevelFactory;

class LevelMap : public MenuScreen {
public:
    explicit LevelMap(BaseApp& app);

    /// Every picture that the map may show, whichever levels are open, and its fonts.
    static std::vector<std::string> ListPictures(const LevelFactory& factory);
    static std::vector<std::string> ListFonts();

    void OnMouseMove(int atX, int atY) override;
    void OnMouseLeave() override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    /// What the line under the road says: the stop under the pointer, or else the next one to play.
    [[nodiscard]] std::string GetCaptionText() const;
    /// Whether the level's stop shows the medallion of a level that is done.
    [[nodiscard]] bool IsStopDone(std::string_view level) const;

protected:
    void DrawContent(Lark::Graphics* g) override;

private:
    struct Stop {
        const LevelRecord* level;
        Lark::Point center;
        bool open;
        ImageHandle medallion;
        ImageHandle icon;
    };

    void LayRoad(const SimpleXmlNode& road);
    void Hover(const Stop* stop);
    /// False while the pointer still rests where the screen before the map left it.
    [[nodiscard]] bool HasPointerMoved(Lark::Point at);
    void DrawRoad(Lark::Graphics* g) const;

    std::vector<Stop> stops;
    const Stop* hovered = nullptr;
    const Stop* nextToPlay = nullptr;
    /// Where the pointer was when the map opened, until it goes elsewhere: clicks that were meant for the
    /// screen before, a closing dialog say, land there and must choose no level.
    std::optional<Lark::Point> restingPointer;
    Lark::Color roadColor;
    ImageHandle doneStop;
    ImageHandle glow;
    DialogText caption;
};
