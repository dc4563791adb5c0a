// The falling words of the WHISPERS level: what a new word costs the main thread, which makes it in an
// update and draws it in the next frame with a font of the word's own size.
#include <time.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "display/graphics.h"
#include "display/memory_image.h"
#include "figure.h"
#include "level_player.h"
#include "minigames/puzzles/text_fall/visual.h"
#include "services/game_services.h"

namespace {

constexpr int kWords = 200;
constexpr float kSmallest = 0.7f;  // The level's range of sizes.
constexpr float kLargest = 1.0f;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

[[gnu::noinline]] void ShowWord(const textfall::WordRecord& word, Lark::Font& font, float size,
                                Lark::Graphics& g) {
    textfall::Visual visual(word, font, size, Lark::Color::White);
    visual.Draw(&g);
}

const bench::Figure kNewWord(
    "WHISPERS: a new falling word made and drawn, processor ms", bench::AtMost(0.3), [] {
        const bench::LevelPlayer player;  // For the sample's fonts.
        const std::unique_ptr<Lark::Font> font = GameServices::Instance().MakeFont("fonts/title.txt");
        const std::array<textfall::WordRecord, 6> words{
            {{"Owl"}, {"Feather"}, {"Compass"}, {"Violet"}, {"Smoke"}, {"Keg"}}};
        Lark::MemoryImage screen;
        screen.Create(1024, 768);
        Lark::Graphics g(&screen);

        std::vector<double> costs;
        for (int i = 0; i < kWords; ++i) {
            const float size = kSmallest + (kLargest - kSmallest) * static_cast<float>(i) / kWords;
            const double start = ThreadSeconds();
            ShowWord(words[static_cast<size_t>(i) % words.size()], *font, size, g);
            costs.push_back(ThreadSeconds() - start);
        }
        const auto middle = costs.begin() + static_cast<std::ptrdiff_t>(costs.size() / 2);
        std::ranges::nth_element(costs, middle);
        return *middle * 1000;
    });

}  // namespace
