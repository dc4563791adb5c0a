#include "platform/sdl/sdl_cursors.h"

#include <array>
#include <span>
#include <string_view>

namespace platform {
namespace {

// '#' is the black outline and '.' the white fill.
// clang-format off
constexpr std::string_view kPointingHand[] = {
    "",
    "",
    "",
    "",
    "           ##",
    "          #..#",
    "          #..#",
    "          #..#",
    "          #..#",
    "          #..###",
    "          #..#..###",
    "          #..#..#..##",
    "          #..#..#..#.#",
    "      ### #..#..#..#..#",
    "      #..##........#..#",
    "      #...#...........#",
    "       #..#...........#",
    "        #.#...........#",
    "        #.............#",
    "         #............#",
    "         #...........#",
    "          #..........#",
    "          #..........#",
    "           #........#",
    "           #........#",
    "           ##########",
};
constexpr std::string_view kOpenHand[] = {
    "",
    "",
    "              ##",
    "           ###..###",
    "          #..#..#..#",
    "          #..#..#..###",
    "          #..#..#..#..#",
    "          #..#..#..#..#",
    "          #..#..#..#..#",
    "      ### #..#..#..#..#",
    "      #..##...........#",
    "      #...#...........#",
    "       #..#...........#",
    "        #.#...........#",
    "        #.............#",
    "         #............#",
    "         #...........#",
    "          #..........#",
    "          #..........#",
    "           #........#",
    "           #........#",
    "           ##########",
};
// clang-format on

SDL_Cursor* MakeDrawnCursor(std::span<const std::string_view> rows, Position hotSpot) {
    constexpr int kSize = 32;
    std::array<Uint8, kSize * kSize / 8> black{};
    std::array<Uint8, kSize * kSize / 8> opaque{};
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const size_t byte = (y * kSize + x) / 8;
            const Uint8 bit = 0x80 >> (x % 8);
            if (rows[y][x] != ' ') opaque[byte] |= bit;
            if (rows[y][x] == '#') black[byte] |= bit;
        }
    }
    return SDL_CreateCursor(black.data(), opaque.data(), kSize, kSize, hotSpot.x, hotSpot.y);
}

SDL_Cursor* MakeCursor(Cursor cursor) {
    switch (cursor) {
        case Cursor::Hand: return MakeDrawnCursor(kPointingHand, {11, 4});
        case Cursor::Dragging: return MakeDrawnCursor(kOpenHand, {15, 10});
        case Cursor::Text: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
        case Cursor::Forbidden: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
        case Cursor::SizeAll: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
        case Cursor::SizeRising: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENESW);
        case Cursor::SizeVertical: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
        case Cursor::SizeFalling: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENWSE);
        case Cursor::SizeHorizontal: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
        case Cursor::Wait: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        default: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
}

}  // namespace

void SdlCursors::Show(Cursor cursor) {
    if (cursor == shown) return;
    shown = cursor;
    if (cursor != Cursor::None) {
        auto& picture = made[cursor];
        if (!picture) picture.reset(MakeCursor(cursor));
        SDL_SetCursor(picture ? picture.get() : SDL_GetDefaultCursor());
    }
    SDL_ShowCursor(cursor == Cursor::None ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace platform
