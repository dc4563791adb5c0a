// The flags that decide, for each widget and each pass, what a walk of the widget tree does with it.
#pragma once

namespace Lark {

struct WidgetFlags {
    static constexpr int kUpdate = 0x01;
    static constexpr int kInvalidate = 0x02;  ///< The widget becomes dirty on every update.
    static constexpr int kDraw = 0x04;
    static constexpr int kClip = 0x08;  ///< The widget and its subtree draw only inside its rectangle.
    static constexpr int kMouse = 0x10;
    static constexpr int kFocus = 0x20;

    static constexpr int kDefault = kUpdate | kDraw | kClip | kMouse | kFocus;
};

struct WidgetFlagMasks {
    int addFlags = 0;
    int removeFlags = 0;

    [[nodiscard]] constexpr int Apply(int flags) const { return (flags | addFlags) & ~removeFlags; }
};

/// Carried down an update or draw walk, which meets the widgets below the modal one first.
struct FlagContext {
    int aboveModalFlags = 0;
    int belowModalFlags = 0;
    bool aboveModal = false;

    [[nodiscard]] constexpr bool Has(int flag) const {
        return ((aboveModal ? aboveModalFlags : belowModalFlags) & flag) != 0;
    }
};

}  // namespace Lark
