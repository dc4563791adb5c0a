// The clock of the timed minigames: a dial in the lower left corner that shows the time left.
#pragma once

#include <string>

#include "boards/level_timer.h"
#include "graphic/image_graphic.h"
#include "graphic/text_graphic.h"

class InterfaceTimer : public LevelTimer {
public:
    explicit InterfaceTimer(float limit);
    ~InterfaceTimer() override;

    void Tick() override;
    /// As the dial shows it: "01:15".
    [[nodiscard]] std::string GetText() const;
    /// Counts the penalty in `counter`, which may be null.
    void AddPenalty(int* counter, float seconds);
    /// The warning ticks through the last half minute, while the clock runs.
    void UpdateLowTimeSound() override;

    void Draw(Lark::Graphics* g);

private:
    struct DialPicture : graphic::ImageGraphic {
        explicit DialPicture(const std::string& name);
    };

    bool light = false;  ///< From the first penalty on.
    bool warning = false;
    graphic::ScaledImageText timeText;
    DialPicture arrow{"arrow"};
    DialPicture center{"center"};
    DialPicture arrowLight{"arrow_light"};
    DialPicture centerLight{"center_light"};
    DialPicture circle1{"circle1"};
    DialPicture circle2{"circle2"};
    DialPicture circle3{"circle3"};
};
