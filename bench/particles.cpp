// A steady swarm of additive particles on the software screen, against SDL drawing the same sprites.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "display/ddraw/test_display.h"
#include "figure.h"
#include "graphic/particles/particles_wrapper.h"
#include "support/fake_game.h"

namespace {

thread_local size_t allocationCount = 0;

void* Allocate(size_t size) noexcept {
    ++allocationCount;
    return std::malloc(size > 0 ? size : 1);
}

void* AllocateOrThrow(size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

// These serve the whole program, and count what it allocates. New and delete are replaced in pairs, the
// arrays' and the non-throwing forms too, since each of them ends in `free` here: a block of another
// allocator, such as the address sanitizer's, must never reach it. The aligned forms stay the library's, new
// and delete alike.
[[gnu::noinline]] void* operator new(size_t size) {
    return AllocateOrThrow(size);
}
[[gnu::noinline]] void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}
[[gnu::noinline]] void* operator new[](size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, size_t /*unused*/) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block, size_t /*unused*/) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSide = 32;
constexpr uint32_t kTexel = 0x80FFFFFF;
constexpr float kStep = 0.01f;

constexpr const char* kSwarmFile = R"(<System><ParticleEmitter>
    <GeneralSettings maxParticles="2000" numGenerateParticle="20" minLifeTime="1" maxLifeTime="2"/>
    <VisualParams partType="1" spriteName="dot" blendType="1" startSize0="32" startSize1="32" endSize="32"
                  posX="512" posY="384" quadRespSizeX="800" quadRespSizeY="560" dtColor="0.5" dtAlpha="0.5"
                  color1R="1" color1G="0.9" color1A="1" color2R="0.8" color2A="0.8" color3B="1" color3A="0.5"/>
    <MovingAandDynamic startAngleMove1="6.28" startSpeed0="30" posType="1"/>
    <GravityAndPhisic gravityForce="1"/>
</ParticleEmitter></System>)";

/// Run until as many particles die as are born.
struct Swarm {
    Swarm() {
        game.AddPicture("dot", kSide, kSide, kTexel);
        wrapper = ParticlesWrapper(game.folder.Write("swarm.ps", kSwarmFile));
        Run(500);
    }

    void Run(int updates) {
        while (updates-- > 0) wrapper.Update(kStep);
    }

    double OurSeconds() {
        Lark::Graphics g(&screen.Start());
        return bench::Seconds([&] {
            wrapper.Update(kStep);
            wrapper.Draw(&g);
        });
    }

    double SdlSeconds() {
        const auto make = [](int width, int height, uint32_t format) {
            return std::shared_ptr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format),
                                                SDL_FreeSurface);
        };
        const auto from = make(kSide, kSide, SDL_PIXELFORMAT_ARGB8888);
        const auto to = make(kWidth, kHeight, SDL_PIXELFORMAT_XRGB8888);
        SDL_FillRect(from.get(), nullptr, kTexel);
        SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_ADD);
        return bench::Seconds([&] {
            for (const Particle& particle : wrapper.system.emitters.front().particles) {
                const auto level = [&](int channel) {
                    return static_cast<Uint8>(particle.color[channel] * 255);
                };
                SDL_SetSurfaceColorMod(from.get(), level(0), level(1), level(2));
                SDL_SetSurfaceAlphaMod(from.get(), level(3));
                const Lark::Point center = ToPoint(particle.position);
                SDL_Rect at{center.x - kSide / 2, center.y - kSide / 2, kSide, kSide};
                SDL_BlitSurface(from.get(), nullptr, to.get(), &at);
            }
        });
    }

    Lark::TestDisplay screen{32, kWidth, kHeight};
    test::FakeGame game;
    ParticlesWrapper wrapper;
};

const bench::Figure kTime("2,000 particles, update and draw / SDL's draw", bench::AtMost(1), [] {
    Swarm swarm;
    return swarm.OurSeconds() / swarm.SdlSeconds();
});

const bench::Figure kAllocations("2,000 particles, allocations in 1,000 updates", bench::AtMost(0), [] {
    Swarm swarm;
    const size_t before = allocationCount;
    swarm.Run(1000);
    return static_cast<double>(allocationCount - before);
});

}  // namespace
