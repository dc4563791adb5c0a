#include "gallery/book.h"

#include <iterator>

#include "gallery/pages.h"
#include "shell/app_base.h"
#include "shell/resources/resource_manager.h"

namespace gallery {

using namespace Lark;

namespace {

constexpr Point kTitleBaseline{32, 56};
constexpr Point kTabsEnd{1004, 20};
constexpr Point kPageCorner{72, 122};

}  // namespace

Book::Book(AppBase& application) : app(application) {
    width = app.width;
    height = app.height;

    Image* states = app.resourceManager->RequireImage("button");
    const Rect cel = states->GetCelRect(0);
    const int count = std::ssize(kPages);
    for (int number = 0; number < count; ++number) {
        ButtonListener* listener = this;
        auto& tab = *tabs.emplace_back(std::make_unique<ButtonWidget>(number, listener));
        DressButton(tab, states, app.resourceManager->RequireFont("label"));
        tab.label = kPages[number].title;
        tab.ResizeTo(cel.Translated(kTabsEnd.x - (count - number) * cel.width, kTabsEnd.y));
        AddWidget(&tab);

        Page& page = *pages.emplace_back(kPages[number].make(app));
        page.Move(kPageCorner.x, kPageCorner.y);
    }
    Open(0);
}

Book::~Book() {
    RemoveAllWidgets();
}

void Book::Open(int pageNumber) {
    for (int number = 0; number < std::ssize(pages); ++number) {
        RemoveWidget(pages[number].get());
        // The open page's tab stays lit.
        tabs[number]->normalRect = tabs[number]->normalImage->GetCelRect(number == pageNumber ? 1 : 2);
    }
    AddWidget(pages[pageNumber].get());
    Invalidate();
}

void Book::Draw(Graphics* g) {
    g->DrawImage(app.resourceManager->RequireImage("backdrop"), 0, 0);
    g->SetFont(app.resourceManager->RequireFont("gilded"));
    g->SetColor(Color::White);
    g->DrawString("Lark", kTitleBaseline.x, kTitleBaseline.y);
}

}  // namespace gallery
