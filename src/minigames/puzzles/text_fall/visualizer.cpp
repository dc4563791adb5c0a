#include "minigames/puzzles/text_fall/visualizer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/hud/interface_score.h"
#include "display/geometry_readers.h"
#include "graphic/effectors.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"
#include "services/xml_values.h"

namespace textfall {
namespace {

constexpr int kMostTries = 10'000;
constexpr int kMostWords = 500;
constexpr float kLargestScale = 16;
constexpr Lark::PointF kFall{0, 600};
/// The least room between two words, in pixels.
constexpr int kWordGap = 12;

Lark::Rect Spaced(const Lark::Rect& box) {
    return {box.x - kWordGap, box.y - kWordGap, box.width + 2 * kWordGap, box.height + 2 * kWordGap};
}

/// Words may cover each other's edges.
/// Drawn from the edge of the screen on, so the near edge of the area gets more than its share.
float PickCoordinate(int start, int end, float length) {
    const float last = static_cast<float>(end) - length;
    return std::max(static_cast<float>(start), std::min(Lark::RandomFloat(last), last));
}

}  // namespace

Visualizer::Range::Range(const SimpleXmlNode& node, const char* minName, const char* maxName)
    : min(node.GetFloat(minName)), max(node.GetFloat(maxName)) {}

Visualizer::Visualizer(Words& words, const SimpleXml& config)
    : Visualizer(words, config, config.GetRoot("Visualizer")) {}

Visualizer::Visualizer(Words& words, const SimpleXml& config, const SimpleXmlNode& settings)
    : words(words),
      spawnPeriod(settings, "spawn_period_min", "spawn_period_max"),
      lifetime(settings, "life_time_min", "life_time_max"),
      restingAlpha(settings.GetChild("end_alpha"), "min", "max"),
      maxWords(std::min(settings.GetInt("max_words"), kMostWords)),
      area(ReadXmlRect(settings, "x", "y", "width", "height")),
      fadeIn{config.GetRoot("AlphaEffectStart").GetFloat("length"),
             config.GetRoot("AlphaEffectStart").GetFloat("alpha_start")},
      fadeOut{config.GetRoot("AlphaEffectEnd").GetFloat("length"),
              config.GetRoot("AlphaEffectEnd").GetFloat("alpha_end")},
      decoyChance(config.GetRoot("random").GetFloat("wrong_coeff")),
      twinChance(config.GetRoot("Colors").GetChild("random").GetFloat("color_to_uncorrect_coeff")),
      correctTrail(CreateAutoStopParticles(config.GetRoot("Particles").GetChild("fly_correct"))),
      wrongTrail(CreateAutoStopParticles(config.GetRoot("Particles").GetChild("fly_wrong"))) {
    for (const SimpleXmlNode& node : config.GetRoot("Colors").Children("color"))
        colors.push_back(XmlReadColor(node, "color"));
    if (colors.empty()) colors.push_back(Lark::Color::White);
    for (int index = 0; index < words.GetTotal(); ++index) words.SetWordColor(index, *PickUniformly(colors));
    for (const SimpleXmlNode& node : settings.Children("font"))
        fonts.push_back(
            {GameServices::Instance().MakeFont(node.GetString("font")), {node, "scale_min", "scale_max"}});
}

Visual* Visualizer::HitTest(int x, int y) const {
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const auto& visual) {
        return visual->GetScreenRect().Contains(x, y);
    });
    return found == shown.rend() ? nullptr : found->get();
}

const Visual* Visualizer::FirstCorrectGraphic() const {
    const auto found = std::ranges::find_if(shown, [](const auto& visual) { return visual->word.correct; });
    return found == shown.end() ? nullptr : found->get();
}

const Visual* Visualizer::FirstWordToFind() const {
    const auto found =
        std::ranges::find_if(shown, [this](const auto& visual) { return words.IsRemaining(visual->word); });
    return found == shown.end() ? nullptr : found->get();
}

void Visualizer::FlyToPicture(Visual& visual, Lark::PointF target) const {
    visual.FlyTo(target, correctTrail);
    visual.Add<graphic::AlphaEffector>({0, 1}, visual.color.alpha, 0);
}

void Visualizer::FallAway(Visual& visual) const {
    visual.FlyTo(visual.GetCenterWithOffset() + kFall, wrongTrail);
}

void Visualizer::Update(float seconds) {
    std::erase_if(shown, [this](const auto& visual) { return visual->expiry <= clock; });
    if (!FirstCorrectGraphic()) Spawn();
    clock += seconds;
    for (bool room = true;
         room && std::ssize(shown) < maxWords && words.GetCount() > 0 && clock >= nextSpawn;) {
        room = Spawn();
        nextSpawn = clock + spawnPeriod.Pick();
    }
    for (const auto& visual : shown) visual->Update(seconds);
}

bool Visualizer::Spawn() {
    std::unique_ptr<Visual> visual = ChooseVisual();
    if (!visual || !FindPlace(*visual)) return false;
    const float life = lifetime.Pick();
    const float alpha = restingAlpha.Pick();
    visual->expiry = clock + life;
    visual->Add<graphic::AlphaEffector>({0, fadeIn.length}, fadeIn.alpha, alpha);
    visual->Add<graphic::AlphaEffector>({life - fadeOut.length, life}, alpha, fadeOut.alpha);
    shown.push_back(std::move(visual));
    return true;
}

std::unique_ptr<Visual> Visualizer::ChooseVisual() const {
    Lark::Color color = *PickUniformly(colors);
    const WordRecord* word = nullptr;
    const bool decoy = Lark::RandomFloat(1) < decoyChance && FirstCorrectGraphic();
    if (!decoy) {
        word = PickCorrectWord();
    } else if (Lark::RandomFloat(1) < twinChance) {
        word = words.PickTwin();
        color = PickOtherColor(word->color);
    }
    if (!word) word = words.PickWrongWord();

    const FontChoice* choice = PickUniformly(fonts);
    if (!word || !choice) return nullptr;
    return std::make_unique<Visual>(*word, *choice->font,
                                    std::clamp(choice->scale.Pick(), 0.0f, kLargestScale), color);
}

const WordRecord* Visualizer::PickCorrectWord() const {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const WordRecord* word = words.PickCandidate();
        if (std::ranges::none_of(shown, [word](const auto& visual) { return &visual->word == word; }))
            return word;
    }
    return nullptr;
}

Lark::Color Visualizer::PickOtherColor(const Lark::Color& color) const {
    std::vector<Lark::Color> others = colors;
    std::erase(others, color);
    return others.empty() ? color : *PickUniformly(others);
}

bool Visualizer::FindPlace(Visual& visual) const {
    const Lark::PointF size = Lark::ToPointF({visual.GetWidth(), visual.GetHeight()}) * visual.scale.x;
    for (int tries = 0; tries < kMostTries; ++tries) {
        visual.SetTopLeft(
            {PickCoordinate(area.x, area.Right(), size.x), PickCoordinate(area.y, area.Bottom(), size.y)});
        if (!Overlaps(visual)) return true;
    }
    return false;
}

bool Visualizer::Overlaps(const Visual& visual) const {
    // Whole boxes, not their cores: a word that covers the edge of another hides letters that the player
    // reads. And a gap around each, or two words that touch read as one.
    const Lark::Rect spaced = Spaced(visual.GetScreenRect());
    return std::ranges::any_of(shown,
                               [&](const auto& other) { return spaced.Intersects(other->GetScreenRect()); }) ||
           std::ranges::any_of(keptClear, [&](const Lark::Rect& box) { return spaced.Intersects(box); });
}

bool Visualizer::LeavesWordsInSight(const Lark::Rect& box) const {
    const Lark::Rect spaced = Spaced(box);
    return std::ranges::none_of(shown, [&](const auto& word) { return spaced.Intersects(word->GetReach()); });
}

}  // namespace textfall
