#include "display/ddraw/error_names.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace Lark {
namespace {

struct NamedResult {
    platform::VideoResult result;
    std::string_view name;
};

using enum platform::VideoResult;

constexpr NamedResult kNames[] = {
    {Unsupported, "DDERR_UNSUPPORTED"},
    {NotInitialized, "DDERR_NOTINITIALIZED"},
    {OutOfMemory, "E_OUTOFMEMORY"},
    {InvalidParams, "DDERR_INVALIDPARAMS"},
    {InvalidPixelFormat, "DDERR_INVALIDPIXELFORMAT"},
    {SurfaceLost, "DDERR_SURFACELOST"},
    {InvalidRect, "DDERR_INVALIDRECT"},
    {OutOfVideoMemory, "DDERR_OUTOFVIDEOMEMORY"},
    {NoExclusiveMode, "DDERR_NOEXCLUSIVEMODE"},
    {UnsupportedMode, "DDERR_UNSUPPORTEDMODE"},
    {platform::VideoResult{0x80004002}, "DSERR_NOINTERFACE"},
    {platform::VideoResult{0x80004005}, "DSERR_GENERIC"},
    {platform::VideoResult{0x80040110}, "DSERR_NOAGGREGATION"},
    {platform::VideoResult{0x88780096}, "DSERR_BUFFERLOST"},
};

}  // namespace

std::string GetDirectXErrorName(platform::VideoResult result) {
    for (const NamedResult& named : kNames) {
        if (named.result == result) return std::string(named.name);
    }
    char digits[8];
    return {digits, std::to_chars(digits, std::end(digits), static_cast<uint32_t>(result), 16).ptr};
}

}  // namespace Lark
