// Lets words appear at free places, keeps each for a while and fades it out again.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "minigames/puzzles/text_fall/visual.h"

namespace textfall {

class Visualizer {
public:
    /// Gives each listed word a colour.
    Visualizer(Words& words, const SimpleXml& config);

    /// The oldest comes first.
    [[nodiscard]] const std::vector<std::unique_ptr<Visual>>& GetShown() const { return shown; }
    /// The topmost; null when there is none.
    [[nodiscard]] Visual* HitTest(int x, int y) const;
    /// Null when no listed word is shown. One that was found counts until its time is over.
    [[nodiscard]] const Visual* FirstCorrectGraphic() const;
    /// The oldest shown word that is still to be found; null when there is none.
    [[nodiscard]] const Visual* FirstWordToFind() const;

    /// Where words appear.
    [[nodiscard]] const Lark::Rect& GetArea() const { return area; }
    /// True when the box, with room around it, covers no word shown, not even one on its way out.
    [[nodiscard]] bool LeavesWordsInSight(const Lark::Rect& box) const;
    /// New words keep out of these boxes.
    void KeepClear(std::vector<Lark::Rect> boxes) { keptClear = std::move(boxes); }

    void FlyToPicture(Visual& visual, Lark::PointF target) const;
    void FallAway(Visual& visual) const;

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const { DrawGraphicList(shown, g); }

private:
    struct Range {
        Range(const SimpleXmlNode& node, const char* minName, const char* maxName);
        [[nodiscard]] float Pick() const { return min + Lark::RandomFloat(max - min); }

        float min;
        float max;
    };

    struct FontChoice {
        std::unique_ptr<Lark::Font> font;
        Range scale;
    };

    struct Fade {
        float length;
        float alpha;  ///< At the far end from the word's time at rest.
    };

    Visualizer(Words& words, const SimpleXml& config, const SimpleXmlNode& settings);

    /// False when there was no word to show, or no room for it.
    bool Spawn();
    [[nodiscard]] std::unique_ptr<Visual> ChooseVisual() const;
    [[nodiscard]] const WordRecord* PickCorrectWord() const;
    [[nodiscard]] Lark::Color PickOtherColor(const Lark::Color& color) const;
    bool FindPlace(Visual& visual) const;
    [[nodiscard]] bool Overlaps(const Visual& visual) const;

    Words& words;
    Range spawnPeriod;
    Range lifetime;
    Range restingAlpha;
    int maxWords;
    Lark::Rect area;
    Fade fadeIn;
    Fade fadeOut;
    float decoyChance;
    float twinChance;
    ParticlesAutoStopWrapper correctTrail;
    ParticlesAutoStopWrapper wrongTrail;
    std::vector<Lark::Color> colors;
    std::vector<FontChoice> fonts;

    std::vector<std::unique_ptr<Visual>> shown;
    std::vector<Lark::Rect> keptClear;
    float clock = 0;
    float nextSpawn = 0;
};

}  // namespace textfall
