#include "gallery/gallery_app.h"

#include <cstdlib>

#include "base/xml/xml_reader.h"
#include "gallery/book.h"
#include "shell/resources/resource_manager.h"
#include "ui/widgets/widget_manager.h"

namespace gallery {

GalleryApp::GalleryApp() {
    companyName = "Lark";
    productName = "Gallery";
    registryKey = "Lark\\Gallery";
    title = "Lark Gallery";
    width = 1024;
    height = 768;
    fullscreenBitDepth = 32;
}

GalleryApp::~GalleryApp() {
    if (book) widgetManager->RemoveWidget(book.get());
}

void GalleryApp::OnInitDone() {
    LoadResources();
    book = std::make_unique<Book>(*this);
    widgetManager->AddWidget(book.get());
}

void GalleryApp::LoadResources() {
    Lark::XmlReader reader;
    reader.OpenFile("resources.xml");
    if (resourceManager->ReadGroups(reader) && resourceManager->LoadGroup("Gallery")) return;
    ShowFatalError(resourceManager->GetErrorText());
    ShutdownAndExit(EXIT_FAILURE);
}

}  // namespace gallery
