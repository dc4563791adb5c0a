// Bitmap fonts with their layers, scales and layout, beside the system's fonts.

#include "gallery/pages.h"
#include "ui/fonts/image_font.h"
#include "ui/fonts/sys_font.h"

namespace gallery {
namespace {

using namespace Lark;

constexpr std::string_view kParagraph =
    "Text wraps at its blanks and lies ^A4482A^left^oldclr^, ^27504F^centred^oldclr^ or "
    "^472A4D^right^oldclr^. "
    "A code between two carets changes its colour on the way.";

class FontsPage : public Page {
public:
    explicit FontsPage(AppBase& application)
        : Page(application), scaled(dynamic_cast<ImageFont&>(*FontNamed("title"))) {
        AddHeading({0, 34}, kWidth, "Bitmap fonts");
        AddLabel({0, 92}, "Kerned pairs");
        AddLabel({0, 148}, "Layers, by tag");
        AddLabel({0, 204}, "Any scale");
        AddSlider({0, 214}, 160, 0.25, [this](double value) { Rescale(value); });
        Rescale(0.25);

        AddHeading({0, 300}, kWidth, "Layout");
        AddHeading({0, 462}, kWidth, "System fonts");
        AddSample("Regular", {"DejaVu Sans", 14});
        AddSample("Bold", {"DejaVu Sans", 14, true});
        AddSample("Italic", {"DejaVu Sans", 14, false, true});
        AddSample("Underlined", {"DejaVu Sans", 14, false, false, true});
        AddSample("Shadowed", {"DejaVu Sans", 14, true}, Color(255, 176, 74)).shadow = true;
        AddSample("Struck twice", {"DejaVu Sans", 14}).doubleStrike = true;
    }

    void Draw(Graphics* g) override {
        Page::Draw(g);
        Write(g, FontNamed("title"), kInk, {kSpecimenLeft, 98}, "AVATAR, To Wave Away");
        Write(g, FontNamed("gilded"), Color::White, {kSpecimenLeft, 154}, "Gold in a dark outline");
        Write(g, &scaled, kOak, {kSpecimenLeft, 230}, "The quick brown fox");
        DrawParagraphs(g);

        Point pen{0, 510};
        for (Sample& sample : samples) {
            Write(g, &sample.font, sample.color, pen, sample.text);
            pen.x += sample.font.StringWidthA(sample.text) + 48;
        }
        Write(g, FontNamed("system"), kInk, {0, 550},
              "Any script that the face has: Ærøskøbing · Ελληνικά · Кириллица · ½ → ∞");
    }

private:
    static constexpr int kSpecimenLeft = 200;

    struct Sample {
        std::string text;
        SysFont font;
        Color color;
    };

    SysFont& AddSample(std::string text, const SysFont& font, const Color& color = kInk) {
        samples.push_back({std::move(text), font, color});
        return samples.back().font;
    }

    void Rescale(double sliderValue) {
        scaled.SetScale(0.5 + sliderValue);
        Invalidate();
    }

    void DrawParagraphs(Graphics* g) const {
        g->SetFont(FontNamed("body"));
        for (const int justification : {kJustifyLeft, kJustifyCenter, kJustifyRight}) {
            g->SetColor(kInk);
            g->DrawWordWrappedText(kParagraph, {300 * (justification + 1), 322, 280, 110}, -1, justification);
        }
    }

    ImageFont scaled;
    std::vector<Sample> samples;
};

}  // namespace

std::unique_ptr<Page> MakeFontsPage(AppBase& app) {
    return std::make_unique<FontsPage>(app);
}

}  // namespace gallery
