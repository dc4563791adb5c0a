#include "platform/sdl/sdl_accelerator.h"

#include <dlfcn.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/sdl/sdl_handle.h"
#include "platform/sdl/sdl_window.h"

namespace platform {
namespace {

using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
/// OpenGL has no common way to ask, and every card that it drives has at least this.
constexpr uint64_t kAssumedVideoMemory = uint64_t{128} << 20;

VideoResult ResultOf(int status) {
    return status == 0 ? VideoResult::Ok : VideoResult::SurfaceLost;
}

SDL_BlendMode BlendModeOf(Blend blend) {
    if (blend == Blend::Alpha) return SDL_BLENDMODE_BLEND;
    if (blend == Blend::AlphaAdd) return SDL_BLENDMODE_ADD;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Color ColorOf(uint32_t argb) {
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
}

/// SDL's pixel centres lie at halves, and it refuses a whole batch for one texture coordinate out of range.
SDL_Vertex VertexOf(const Vertex& vertex) {
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    return {{vertex.x + 0.5f, vertex.y + 0.5f}, ColorOf(vertex.color), {unit(vertex.u), unit(vertex.v)}};
}

std::array<uint8_t, 16> Fingerprint(std::string_view text) {
    std::array<uint8_t, 16> id{};
    uint32_t hash = 2166136261;
    for (uint8_t& byte : id) {
        for (const unsigned char character : text) hash = (hash ^ character) * 16777619;
        byte = hash >> 24;
    }
    return id;
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height)
        : renderer(renderer), handle(texture), width(width), height(height) {}

    VideoResult Write(std::span<const std::byte> texels) override {
        return ResultOf(SDL_UpdateTexture(handle.get(), nullptr, texels.data(), width * 4));
    }

    /// Only a target can be read, so the texture is copied to one.
    VideoResult Read(std::span<std::byte> texels) override {
        SDL_Texture* former = SDL_GetRenderTarget(renderer);
        const TextureHandle copy(
            SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
        const bool read =
            copy && SDL_SetRenderTarget(renderer, copy.get()) == 0 &&
            SDL_RenderCopy(renderer, Prepare(SDL_BLENDMODE_NONE, false), nullptr, nullptr) == 0 &&
            SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, texels.data(), width * 4) == 0;
        SDL_SetRenderTarget(renderer, former);
        return read ? VideoResult::Ok : VideoResult::SurfaceLost;
    }

    SDL_Texture* Prepare(SDL_BlendMode blend, bool wantLinear) {
        if (linear != wantLinear) {
            // The filter belongs to the texture, and would also change the draws that are still queued.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(handle.get(), wantLinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            linear = wantLinear;
        }
        SDL_SetTextureBlendMode(handle.get(), blend);
        return handle.get();
    }

private:
    SDL_Renderer* renderer;
    TextureHandle handle;
    int width;
    int height;
    std::optional<bool> linear;
};

class SdlAccelerator final : public Accelerator {
public:
    SdlAccelerator(SdlWindow& window, SDL_Renderer* renderer, const SDL_RendererInfo& info)
        : window(window), renderer(renderer), info(info) {}
    ~SdlAccelerator() override { SDL_SetRenderTarget(renderer, nullptr); }

    [[nodiscard]] AdapterInfo Adapter() const override {
        constexpr unsigned kVendor = 0x1F00, kRenderer = 0x1F01, kVersion = 0x1F02;
        void* entry = SDL_GL_GetProcAddress("glGetString");
        const auto ask = [entry](unsigned name) -> std::string {
            const char* text = entry ? reinterpret_cast<const char* (*)(unsigned)>(entry)(name) : nullptr;
            return text ? text : "";
        };
        AdapterInfo adapter{.description = ask(kRenderer)};
        adapter.id = Fingerprint(ask(kVendor) + adapter.description + ask(kVersion));
        if (Dl_info library{}; entry && dladdr(entry, &library) != 0) adapter.driverPath = library.dli_fname;
        for (const char* name : {"llvmpipe", "softpipe", "SWR", "Software Rasterizer"}) {
            adapter.emulated |= adapter.description.find(name) != std::string::npos;
        }
        return adapter;
    }

    [[nodiscard]] AcceleratorCaps Caps() const override {
        return {.minWidth = 1,
                .minHeight = 1,
                .maxWidth = info.max_texture_width,
                .maxHeight = info.max_texture_height,
                .formats = static_cast<unsigned>(TextureFormat::Argb8888)};
    }

    VideoResult GetVideoMemory(uint64_t& bytes) const override {
        bytes = kAssumedVideoMemory;
        return VideoResult::Ok;
    }

    VideoResult CreateTarget(int width, int height) override {
        SDL_SetRenderTarget(renderer, nullptr);
        target.reset(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
        return target ? VideoResult::Ok : VideoResult::OutOfVideoMemory;
    }

    std::unique_ptr<Texture> CreateTexture(int width, int height, TextureFormat format) override {
        if (format != TextureFormat::Argb8888) return nullptr;
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        return texture ? std::make_unique<SdlTexture>(renderer, texture, width, height) : nullptr;
    }

    VideoResult BeginScene() override {
        return target ? ResultOf(SDL_SetRenderTarget(renderer, target.get())) : VideoResult::NotInitialized;
    }

    VideoResult ClearToBlack() override {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        return ResultOf(SDL_RenderClear(renderer));
    }

    VideoResult Draw(Primitive primitive, std::span<const Vertex> vertices, const DrawState& state) override {
        const SDL_BlendMode blend = BlendModeOf(state.blend);
        if (SDL_SetRenderDrawBlendMode(renderer, blend) != 0) return VideoResult::Unsupported;
        if (primitive == Primitive::LineStrip) return DrawLines(vertices);

        converted.resize(vertices.size());
        std::ranges::transform(vertices, converted.begin(), VertexOf);
        SDL_Texture* texture =
            state.texture ? static_cast<SdlTexture*>(state.texture)->Prepare(blend, state.linear) : nullptr;
        return ResultOf(SDL_RenderGeometry(renderer, texture, converted.data(),
                                           static_cast<int>(converted.size()), nullptr, 0));
    }

    VideoResult ReadTarget(const PixelRect& area, std::span<uint32_t> pixels) override {
        if (const VideoResult result = BeginScene(); Failed(result)) return result;
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        const int status = SDL_RenderReadPixels(renderer, &rect, kPixelFormat, pixels.data(), area.width * 4);
        for (uint32_t& pixel : pixels) pixel |= 0xFF000000;
        return ResultOf(status);
    }

    VideoResult WriteTarget(const PixelRect& area, std::span<const uint32_t> pixels) override {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderFlush(renderer);
        return ResultOf(SDL_UpdateTexture(target.get(), &rect, pixels.data(), area.width * 4));
    }

    bool Present(const PixelRect& area, bool waitForRefresh) override {
        return target && SDL_SetRenderTarget(renderer, nullptr) == 0 &&
               window.PresentTexture(target.get(), {area.x, area.y, area.width, area.height}, waitForRefresh);
    }

private:
    /// SDL draws both ends of a line.
    VideoResult DrawLines(std::span<const Vertex> vertices) {
        std::vector<SDL_FPoint> points;
        for (const Vertex& vertex : vertices) points.push_back({vertex.x, vertex.y});
        const SDL_Color color = ColorOf(vertices.front().color);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        return ResultOf(SDL_RenderDrawLinesF(renderer, points.data(), static_cast<int>(points.size())));
    }

    SdlWindow& window;
    SDL_Renderer* renderer;
    SDL_RendererInfo info;
    TextureHandle target;
    std::vector<SDL_Vertex> converted;
};

}  // namespace

std::unique_ptr<Accelerator> OpenSdlAccelerator(SdlWindow& window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool usable = SDL_GetRendererInfo(renderer, &info) == 0 &&
                        std::string_view(info.name).starts_with("opengl") &&
                        (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    return usable ? std::make_unique<SdlAccelerator>(window, renderer, info) : nullptr;
}

}  // namespace platform
