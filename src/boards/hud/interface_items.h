// The counter of what has been found: "03/12".
#pragma once

#include <string>

#include "graphic/text_graphic.h"

class InterfaceItems {
public:
    /// The `items` element of the board's file says where it stands.
    explicit InterfaceItems(const std::string& configPath);

    /// Draws the present numbers.
    void Refresh(Lark::Graphics* g);

    int found = 0;
    int total = 0;

private:
    graphic::NonScaledText text;
};
