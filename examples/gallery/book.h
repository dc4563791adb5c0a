// The whole window: the backdrop, a tab for each page and the page that is open.
#pragma once

#include <memory>
#include <vector>

#include "gallery/page.h"
#include "ui/widgets/button_widget.h"

namespace gallery {

class Book : public Lark::Widget, private Lark::ButtonListener {
public:
    explicit Book(Lark::AppBase& application);
    ~Book() override;

    void Draw(Lark::Graphics* g) override;

private:
    void OnButtonDepress(int pageNumber) override { Open(pageNumber); }
    void Open(int pageNumber);

    Lark::AppBase& app;
    std::vector<std::unique_ptr<Lark::ButtonWidget>> tabs;
    std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace gallery
