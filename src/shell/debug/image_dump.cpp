#include "shell/debug/image_dump.h"

#include <algorithm>
#include <ctime>
#include <functional>

#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "display/d3d/d3d_texture_data.h"
#include "display/ddraw/dd_image.h"
#include "display/imagelib/image_lib.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace Lark {
namespace {

constexpr int kPaletteBytes = 1024;
constexpr int kThumbnailSide = 64;

struct Row {
    const MemoryImage* image;
    ImageMemory memory;
};

std::string Cell(const std::string& content) {
    return "<TD>" + (content.empty() ? "&nbsp;" : content) + "</TD>\n";
}

std::string FigureCell(const std::string& name, int bytes) {
    return Cell(bytes != 0 ? name + "<BR>" + CommaSeparate(bytes) : "");
}

std::string FlagCell(const char* name, bool set) {
    return Cell(set ? name : "");
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return escaped;
}

std::string PictureName(int number) {
    return FormatString("img%04d.png", number);
}

std::string ThumbnailName(int number) {
    return FormatString("thumb%04d.jpg", number);
}

std::string RowHtml(const Row& row, int number) {
    const auto& [image, memory] = row;
    return "<TR>\n" +
           Cell(FormatString("<A HREF=%s><IMG SRC=%s WIDTH=%d HEIGHT=%d></A>", PictureName(number).c_str(),
                             ThumbnailName(number).c_str(), kThumbnailSide, kThumbnailSide)) +
           FormatString("<TD ALIGN=RIGHT>%d x %d<BR>%s bytes</TD>\n", image->width, image->height,
                        CommaSeparate(memory.Total()).c_str()) +
           FigureCell("mBits", memory.pixels) + FigureCell("Palletized", memory.palette) +
           FigureCell("DDSurface", memory.surface) +
           FigureCell("Texture<BR>" + TextureFormatName(memory.textureFormat), memory.texture) +
           FlagCell("Volatile", image->drawHint) + FlagCell("Forced", image->alphaModeForced) +
           FlagCell("HasAlpha", image->hasAlpha) + FlagCell("HasTrans", image->hasTransparency) +
           FigureCell("NativeAlpha", memory.displayPixels) + FigureCell("RLAlpha", memory.alphaRuns) +
           FigureCell("RLAdditive", memory.additiveRuns) + Cell(Escaped(image->filePath)) + "</TR>\n";
}

std::string Sum(const std::vector<Row>& rows, auto figure) {
    int sum = 0;
    for (const Row& row : rows) sum += std::invoke(figure, row.memory);
    return CommaSeparate(sum);
}

std::string TotalsHtml(const std::vector<Row>& rows) {
    const auto sum = [&rows](auto figure) { return Cell(Sum(rows, figure)); };
    const std::string blank = Cell("");
    return "<TR>\n" + Cell("Totals") + sum(&ImageMemory::Total) + sum(&ImageMemory::pixels) +
           sum(&ImageMemory::palette) + sum(&ImageMemory::surface) + sum(&ImageMemory::texture) + blank +
           blank + blank + blank + sum(&ImageMemory::displayPixels) + sum(&ImageMemory::alphaRuns) +
           sum(&ImageMemory::additiveRuns) + blank + "</TR>\n";
}

std::string PageHtml(const std::vector<Row>& rows) {
    const std::tm now = platform::LocalTime();
    std::string page = "<HTML><BODY BGCOLOR=EEEEFF><CENTER><FONT SIZE=+2><B>" +
                       std::string(std::asctime(&now)) + "</B></FONT><BR>\n";
    page += "Total Image Allocation: " + Sum(rows, &ImageMemory::Total) + " bytes<BR>";
    page += "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=4>";
    for (int number = 0; const Row& row : rows) page += RowHtml(row, number++);
    return page + TotalsHtml(rows) + "</TABLE></CENTER></BODY></HTML>\n";
}

ImageLib::Image ThumbnailOf(const ImageLib::Image& picture) {
    const auto sample = [](int at, int size) { return Trunc((at + 0.5) * size) / kThumbnailSide; };
    ImageLib::Image thumbnail{kThumbnailSide, kThumbnailSide};
    for (int y = 0; y < kThumbnailSide; ++y) {
        const uint32_t* row = &picture.pixels[sample(y, picture.height) * picture.width];
        for (int x = 0; x < kThumbnailSide; ++x) thumbnail.pixels.push_back(row[sample(x, picture.width)]);
    }
    return thumbnail;
}

void WritePictures(const std::string& folder, const MemoryImage& image, int number) {
    if (image.PixelCount() == 0) return;
    // Asking the image itself for its pixels would change the forms that it holds.
    MemoryImage copy(image);
    const uint32_t* bits = copy.GetBits();
    const ImageLib::Image picture{copy.width, copy.height, {bits, bits + copy.PixelCount()}};
    ImageLib::WriteJPEGImage(folder + ThumbnailName(number), ThumbnailOf(picture));
    ImageLib::WritePNGImage(folder + PictureName(number), picture);
}

}  // namespace

ImageMemory ImageMemory::Of(const MemoryImage& image) {
    const int count = static_cast<int>(image.PixelCount());
    const auto* displayImage = dynamic_cast<const DDImage*>(&image);
    ImageMemory memory;
    if (image.HasPixels()) memory.pixels = 4 * count;
    if (image.HasPalette()) memory.palette = count + kPaletteBytes;
    if (displayImage && displayImage->HasSurface()) memory.surface = 4 * count;
    if (image.HasDisplayPixels()) memory.displayPixels = image.HasPalette() ? kPaletteBytes : 4 * count;
    if (image.HasAlphaRuns()) memory.alphaRuns = count;
    if (image.HasAdditiveRuns()) memory.additiveRuns = count;
    if (const auto* textures = dynamic_cast<const D3DTextureData*>(image.textureData)) {
        memory.texture = textures->GetTextureBytes();
        memory.textureFormat = textures->format;
    }
    return memory;
}

int ImageMemory::Total() const {
    return pixels + palette + surface + texture + displayPixels + alphaRuns + additiveRuns;
}

std::string TextureFormatName(platform::TextureFormat format) {
    switch (format) {
        case platform::TextureFormat::Argb8888: return "A8R8G8B8";
        case platform::TextureFormat::Argb4444: return "A4R4G4B4";
        case platform::TextureFormat::Rgb565: return "R5G6B5";
        case platform::TextureFormat::Palette8: return "Palette8";
        default: return "";
    }
}

void WriteImageDump(const std::string& folder, const std::vector<MemoryImage*>& images) {
    DeleteFolderTree(folder);
    MakeDirectories(folder);
    const std::string prefix = AddTrailingSlash(folder);

    std::vector<Row> rows;
    rows.reserve(images.size());
    for (const MemoryImage* image : images) rows.push_back({image, ImageMemory::Of(*image)});
    std::ranges::stable_sort(rows, std::greater(), [](const Row& row) { return row.memory.Total(); });
    platform::ReplaceFile(prefix + "imagelist.html", PageHtml(rows));
    for (int number = 0; const Row& row : rows) WritePictures(prefix, *row.image, number++);
}

}  // namespace Lark
