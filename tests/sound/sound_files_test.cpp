#include "sound/sound_files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/pak/pak_interface.h"
#include "base/pak/pak_writer.h"
#include "sound/audio_fixture.h"
#include "sound/sound_cache.h"

namespace Lark {
namespace {

namespace fs = std::filesystem;
using platform::PcmFormat;
using test::Chunk;
using test::FormatChunk;
using test::LittleEndian;
using test::RiffWave;

class SoundFilesTest : public AudioTest {
protected:
    std::optional<platform::Sample> Load(const std::string& name) {
        return LoadSample(name, folder / "user");
    }

    std::string LoadPcm(const std::string& name) {
        const auto sample = Load(name);
        return sample ? std::string(sample->pcm.begin(), sample->pcm.end()) : "not loaded";
    }

    /// Changes a file without changing its time.
    void ReplaceUnnoticed(const std::string& name, const std::string& bytes) {
        const auto time = fs::last_write_time(name);
        folder.Write(name, bytes);
        fs::last_write_time(name, time);
    }
};

TEST_F(SoundFilesTest, WaveChunksAreSkippedWithoutPadBytes) {
    folder.Write("a.wav", RiffWave(Chunk("LIST", "odd") + FormatChunk(2, 8000, 8) + Chunk("data", "abcd")));
    EXPECT_EQ(LoadPcm("a"), "abcd");
    EXPECT_EQ(Load("a")->format, (PcmFormat{2, 8, 8000}));

    folder.Write("bare.wav", RiffWave(Chunk("data", "abcd")));
    EXPECT_EQ(Load("bare").value().format, (PcmFormat{1, 16, 22050}));
    EXPECT_FALSE(fs::exists("user/cached/bare.wav"));
}

TEST_F(SoundFilesTest, DamagedFilesAreRefused) {
    const std::string ogg = test::OggFile({.seconds = 5});
    std::string oggWithHole = ogg;
    oggWithHole[ogg.size() / 2] ^= 1;
    const std::string sun = test::SunFile("abcd", 2, 8000);
    const std::pair<const char*, std::string> files[] = {
        {".wav", ""},
        {".wav", "RIFF1234AVI " + Chunk("data", "abcd")},
        {".wav", RiffWave(FormatChunk(1, 8000, 16))},
        {".wav", RiffWave(FormatChunk(1, 8000, 16, /*tag=*/2) + Chunk("data", "abcd"))},
        {".wav", RiffWave(FormatChunk(0, 8000, 16) + Chunk("data", "abcd"))},
        {".wav", RiffWave(FormatChunk(1, 0, 16) + Chunk("data", "abcd"))},
        {".wav", RiffWave(Chunk("fmt ", "\1"))},
        {".wav", RiffWave(Chunk("data", ""))},
        {".wav", RiffWave("data" + LittleEndian(0xFFFFFFF0, 4) + "abcd")},
        {".wav", RiffWave("LIST" + LittleEndian(0xFFFFFFF8, 4) + Chunk("data", "abcd"))},
        {".ogg", ogg.substr(0, 100)},
        {".ogg", oggWithHole},
        {".au", sun.substr(0, 10)},
        {".au", sun.substr(0, sun.size() - 1)},
        {".au", ".snd\xFF" + sun.substr(5)},
        {".au", test::SunFile("abcd", /*encoding=*/3, 8000)},
    };
    for (size_t i = 0; i < std::size(files); ++i) {
        const std::string name = "damaged" + std::to_string(i);
        folder.Write(name + files[i].first, files[i].second);
        EXPECT_FALSE(Load(name)) << name;
    }
}

TEST_F(SoundFilesTest, SunAudioIsExpanded) {
    folder.Write("linear.au", test::SunFile("\x01\x7F\x80", 2, 8000));
    EXPECT_EQ(LoadPcm("linear"), std::string("\x81\xFF\x00", 3));

    const std::pair<int, int> codes[] = {{0xFF, 0},     {0xF0, 120},   {0xEF, 128},  {0xD0, 864},
                                         {0xCF, 896},   {0xB0, 3840},  {0xAF, 3968}, {0x90, 15744},
                                         {0x80, 31616}, {0x00, -31616}};
    std::string data;
    std::string expected;
    for (const auto& [code, value] : codes) {
        data += static_cast<char>(code);
        expected += LittleEndian(value, 2);
    }
    folder.Write("mu.au", test::SunFile(data, 1, 8000));
    EXPECT_EQ(LoadPcm("mu"), expected);
}

TEST_F(SoundFilesTest, KindsAreTriedInOrder) {
    folder.Write("a.au", test::SunFile("ab", 2, 8000));
    folder.Write("a.wav", RiffWave(FormatChunk(1, 8000, 16, /*tag=*/2) + Chunk("data", "abcd")));
    EXPECT_EQ(Load("a").value().format.rate, 8000U);
    folder.Write("a.ogg", test::OggFile({.rate = 32000}));
    EXPECT_EQ(Load("a").value().format.rate, 32000U);
    folder.Write("a.wav", test::WaveFile({.rate = 11025}));
    EXPECT_EQ(Load("a").value().format.rate, 11025U);
}

TEST_F(SoundFilesTest, CacheFileHasItsLayout) {
    folder.Write("fx/a.au", test::SunFile("\x81\x82\x83", 2, 8000));
    fs::last_write_time("fx/a.au", std::chrono::file_clock::from_sys(std::chrono::sys_seconds{}));
    ASSERT_TRUE(Load("fx/a"));

    const std::string cache = folder.Read("user/cached/fx/a.wav");
    ASSERT_EQ(cache.size(), 71U + 7 + 3);
    const char key = cache[62 + 7];
    constexpr uint64_t kTimeOf1970 = 116444736000000000;
    EXPECT_EQ(cache, "RIFF" + LittleEndian(3 + 36, 4) + "WAVE" + FormatChunk(1, 8000, 8) +
                         Chunk("dep ", LittleEndian(7, 2) + "fx/a.au" + LittleEndian(kTimeOf1970, 8)) +
                         Chunk("xor ", std::string{key}) +
                         Chunk("data", std::string{char(1 ^ key), char(2 ^ key), char(3 ^ key)}));
}

TEST_F(SoundFilesTest, CacheServesUntilItsSourceChanges) {
    folder.Write("fx/a.ogg", test::OggFile({.hertz = 440}));
    const std::string first = LoadPcm("fx\\A");
    ASSERT_EQ(first.size(), 22050U);

    ReplaceUnnoticed("fx/a.ogg", test::OggFile({.hertz = 880}));
    EXPECT_TRUE(LoadPcm("fx\\A") == first);

    fs::last_write_time("fx/a.ogg", fs::last_write_time("fx/a.ogg") - std::chrono::seconds(5));
    const std::string second = LoadPcm("fx\\A");
    EXPECT_EQ(second.size(), first.size());
    EXPECT_FALSE(second == first);

    ReplaceUnnoticed("fx/a.ogg", "gone");
    EXPECT_TRUE(LoadPcm("fx\\A") == second);
}

TEST_F(SoundFilesTest, ASoundFromTheArchiveIsCachedForGood) {
    PakWriter archive;
    archive.Add("pk/a.au", test::SunFile("\xE1\xE2\xE3", 2, 8000), /*writeTime=*/1'000'000);
    ASSERT_TRUE(archive.Save("main.pak"));
    ASSERT_TRUE(GetPakInterface().AddPakFile("main.pak"));
    EXPECT_EQ(LoadPcm("pk/a"), "abc");
    EXPECT_EQ(folder.Read("user/cached/pk/a.wav").substr(46 + 7, 8), LittleEndian(0, 8));

    folder.Write("pk/a.wav", test::WaveFile({}));
    EXPECT_EQ(LoadPcm("pk/a"), "abc") << "the cache comes before a plain file";
}

TEST_F(SoundFilesTest, ADamagedCacheIsReplaced) {
    folder.Write("tick.au", test::SunFile("\xE1\xE2\xE3", 2, 8000));
    ASSERT_TRUE(Load("tick"));
    const std::string cache = folder.Read("user/cached/tick.wav");
    for (size_t size = 0; size < cache.size(); ++size) {
        folder.Write("user/cached/tick.wav", cache.substr(0, size));
        EXPECT_EQ(LoadPcm("tick"), "abc");
        EXPECT_EQ(folder.Read("user/cached/tick.wav"), cache);
    }
}

TEST_F(SoundFilesTest, OnlyNamesThatStayInsideTheCacheAreCached) {
    for (const char* name : {"ab", "/abc", "\\abc", "c:abc", "../abc", "fx\\..\\..\\abc"}) {
        EXPECT_EQ(CachePath(name, "user"), "") << name;
    }
    EXPECT_NE(CachePath("fx/wait...", "user"), "");

    folder.Write("fx/a.au", test::SunFile("\xE1", 2, 8000));
    EXPECT_EQ(LoadPcm("fx/../fx/a"), "a");
    EXPECT_FALSE(fs::exists("user"));

    folder.Write("user", "A file where the cache's folder should be.");
    EXPECT_EQ(LoadPcm("fx/a"), "a");
}

}  // namespace
}  // namespace Lark
