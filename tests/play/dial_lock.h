// The cellar door's lock of eight dials, as its player reads and works it out.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "graphic/geometry_helpers.h"
#include "ispy/level.h"

/// The numbers that the cellar door's dials show, read from how far each is turned.
struct DialLock {
    static constexpr std::array kCounts{4, 5, 4, 6, 6, 5, 4, 5};

    static std::array<int, 8> Read(const ispy::Level& scene) {
        std::array<int, 8> shown{};
        for (size_t dial = 0; dial < shown.size(); ++dial) {
            const float step = 2 * kPi / static_cast<float>(kCounts[dial]);
            const float turn =
                scene.FindObject("dial" + std::to_string(dial))->GetCurrentLayer()->picture->rotation;
            shown[dial] = static_cast<int>(std::lround(turn / step)) % kCounts[dial] + 1;
        }
        return shown;
    }
    /// The dials of each line, whose numbers add up to one sum.
    static constexpr std::array<std::array<int, 3>, 5> kLines{
        {{0, 3, 6}, {1, 4, 7}, {3, 4, -1}, {1, 3, 5}, {2, 4, 6}}};

    /// Every line of dials adds up to the same sum.
    static bool Agrees(const std::array<int, 8>& p) {
        const int sum = p[0] + p[3] + p[6];
        return p[1] + p[4] + p[7] == sum && p[3] + p[4] == sum && p[1] + p[3] + p[5] == sum &&
               p[2] + p[4] + p[6] == sum;
    }
    /// The numbers to turn to, found by trying every setting.
    static std::array<int, 8> Solve() {
        std::array<int, 8> p{};
        const std::function<bool(size_t)> fill = [&](size_t dial) {
            if (dial == p.size()) return Agrees(p);
            for (p[dial] = 1; p[dial] <= kCounts[dial]; ++p[dial]) {
                if (fill(dial + 1)) return true;
            }
            return false;
        };
        fill(0);
        return p;
    }
    /// Turns the dials one by one, by `turn`, until they agree, and not one turn more.
    static void TurnUntilTheyAgree(const ispy::Level& scene,
                                   const std::function<void(const std::string&)>& turn) {
        const std::array<int, 8> goal = Solve();
        for (size_t dial = 0; dial < goal.size() && !Agrees(Read(scene)); ++dial) {
            while (Read(scene)[dial] != goal[dial] && !Agrees(Read(scene)))
                turn("dial" + std::to_string(dial));
        }
    }
};
