// Starts the gallery.
#include "gallery/gallery_app.h"

int main() {
    gallery::GalleryApp app;
    app.Init();
    app.Start();
}
