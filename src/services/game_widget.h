// The base of the game's own widgets.
#pragma once

#include "ui/widgets/widget.h"

/// Takes a widget out of whatever holds it.
inline void Detach(Lark::Widget& widget) {
    if (widget.parent) widget.parent->RemoveWidget(&widget);
}

/// It lets what lies behind it show through, and leaves the tree when it is deleted, so that an owner need
/// only hold it.
template <class Base>
class SelfDetaching : public Base {
public:
    template <class... Arguments>
    explicit SelfDetaching(Arguments... arguments) : Base(arguments...) {
        this->translucent = true;
    }
    ~SelfDetaching() override {
        this->RemoveAllWidgets();
        Detach(*this);
    }
};

using GameWidget = SelfDetaching<Lark::Widget>;
