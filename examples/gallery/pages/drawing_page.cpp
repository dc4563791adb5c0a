// The test card, drawn straight onto the screen.

#include <utility>

#include "gallery/pages.h"
#include "gallery/test_card.h"
#include "shell/debug/mod_val.h"

namespace gallery {
namespace {

using namespace Lark;

constexpr int kCardTop = 72;
constexpr int kRowCount = 3;
constexpr const char* kLegends[kRowCount] = {
    "Fills\nLines\nPlain and tinted\nAdditive",
    "Fast stretch\nSmooth stretch\nRotated\nSub-pixel and mirrored",
    "Matrix\nTriangles\nBox\nCels",
};

class DrawingPage : public Page {
public:
    explicit DrawingPage(AppBase& application) : Page(application) {
        AddHeading({0, 34}, kWidth, "Test card");
    }

    void Update() override {
        Page::Update();
        // A live constant: press Ctrl+Alt+D, change the number, save this file and press Alt+R.
        const int wanted = M(24);
        if (std::exchange(legendGap, wanted) != wanted) Invalidate();
    }

    void Draw(Graphics* g) override {
        Page::Draw(g);
        g->SetFont(FontNamed("body"));
        g->SetColor(kInk);
        constexpr int kRowHeight = kTestCardHeight / kRowCount;
        for (int row = 0; row < kRowCount; ++row) {
            g->DrawWordWrappedText(kLegends[row], {kTestCardWidth + legendGap,
                                                   kCardTop + row * kRowHeight + 30, 220, kRowHeight});
        }

        Graphics card(*g);
        card.Translate(0, kCardTop);
        DrawTestCard(card);
    }

private:
    int legendGap = 0;
};

}  // namespace

std::unique_ptr<Page> MakeDrawingPage(AppBase& app) {
    return std::make_unique<DrawingPage>(app);
}

}  // namespace gallery
