// The gallery: a window of pages that show what the framework draws and does.
#pragma once

#include <memory>

#include "gallery/gallery_services.h"
#include "shell/app_base.h"

namespace gallery {

class Book;

class GalleryApp : public Lark::AppBase {
public:
    GalleryApp();
    ~GalleryApp() override;

protected:
    void OnInitDone() override;

private:
    void LoadResources();

    GalleryServices services{*this};
    std::unique_ptr<Book> book;
};

}  // namespace gallery
