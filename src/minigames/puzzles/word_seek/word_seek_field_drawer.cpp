#include "minigames/puzzles/word_seek/word_seek_field_drawer.h"

#include "graphic/effectors.h"

WordSeekFieldDrawer::WordSeekFieldDrawer(WordSeekField& field, Lark::Font* font, float blendTime,
                                         float letterDelay)
    : field(field), font(font), blendTime(blendTime), letterDelay(letterDelay) {
    BuildPage();
}

void WordSeekFieldDrawer::BuildPage() {
    letters.clear();
    for (int row = 0; row < field.GetRowCount(); ++row) {
        for (int column = 0; column < field.GetColumnCount(); ++column) {
            graphic::Graphic& letter = *letters.emplace_back(CreateNonScaledText(font));
            letter.SetText(field.GetText({field.GetPage(), row, column, column}));
            letter.SetColor(kLetterColor);
            letter.SetPosition(field.GetCellCenter(column, row));
        }
    }
}

void WordSeekFieldDrawer::Fade(int from, int to) {
    float start = 0;
    for (const auto& letter : letters) {
        letter->SetAlpha(from);
        letter->Add<graphic::AlphaEffector>({start, start + blendTime}, from, to);
        start += letterDelay;
    }
}

void WordSeekFieldDrawer::StartTransition() {
    if (fadingOut || !IsIdle()) return;
    fadingOut = true;
    Fade(255, 0);
}

void WordSeekFieldDrawer::Update(float seconds) {
    if (fadingOut && IsIdle()) {
        fadingOut = false;
        field.TurnPage();
        BuildPage();
        Fade(0, 255);
    }
    UpdateGraphics(letters, seconds);
}

void WordSeekFieldDrawer::Colorize(const LetterRun& run, const Lark::Color& passing,
                                   const Lark::Color& lasting) {
    const auto curve = graphic::Eased<graphic::modifiers::SinExpand>();
    for (int column = run.first; column <= run.last; ++column) {
        graphic::Graphic& letter = *letters[run.row * field.GetColumnCount() + column];
        letter.ClearEffectors();
        letter.Add<graphic::ColorizeEffector>({0, 0.5f}, letter.color, passing, curve);
        letter.Add<graphic::ColorizeEffector>({0.5f, 1}, passing, lasting, curve);
    }
}

Lark::Rect WordSeekFieldDrawer::GetFieldRect() const {
    const Lark::Rect first = letters.front()->GetScreenRect();
    const Lark::Rect last = letters.back()->GetScreenRect();
    return {first.x, first.y, last.Right() - first.x, last.Bottom() - first.y};
}
