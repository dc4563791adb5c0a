// What the application remembers from one run to the next.

#include <algorithm>

#include "base/diag/warning.h"
#include "base/paths.h"
#include "shell/app_base.h"

namespace Lark {
namespace {

constexpr const char* kSettingsFileName = "settings.ini";
constexpr const char* kRegistryFileName = "registry.ini";

template <class Wanted>
bool TakeIf(const SettingValue& value, Wanted& result) {
    const Wanted* held = std::get_if<Wanted>(&value);
    if (held) result = *held;
    return held != nullptr;
}

SettingsFile GetRegistryFile() {
    return SettingsFile(GetAppDataFolder() + kRegistryFileName);
}

int ToPercent(double volume) {
    // 0.29 times 100 falls just short of 29, and the volume would lose a percent with each run.
    constexpr double kRoundingSlack = 1e-9;
    return Trunc(volume * 100 + kRoundingSlack);
}

double FromPercent(int percent) {
    return std::clamp(percent, 0, 100) / 100.0;
}

}  // namespace

void AppBase::ReadSettings() {
    settingsRead = true;
    registryKey = GetString("RegistryKey", registryKey);
    if (registryKey.empty()) return;

    int number = 0;
    if (ReadSettingInt("MusicVolume", number)) musicVolume = FromPercent(number);
    if (ReadSettingInt("SfxVolume", number)) sfxVolume = FromPercent(number);
    ReadSettingInt("Muted", muteCount);
    if (ReadSettingInt("ScreenMode", number)) windowed = number == 0;
    ReadSettingInt("PreferredX", preferredX);
    ReadSettingInt("PreferredY", preferredY);
    if (ReadSettingInt("CustomCursors", number)) EnableCustomCursors(number != 0);
    ReadSettingBool("WaitForVSync", waitForVSync);
    if (!screenSaverMode) WriteSettingInt("InProgress", 1);
}

void AppBase::WriteSettings() {
    GetSettingsFile().BeginChanges();
    WriteSettingInt("MusicVolume", ToPercent(musicVolume));
    WriteSettingInt("SfxVolume", ToPercent(sfxVolume));
    WriteSettingBool("Muted", muteCount > autoMuteCount);
    WriteSettingInt("ScreenMode", windowed ? 0 : 1);
    WriteSettingInt("PreferredX", preferredX);
    WriteSettingInt("PreferredY", preferredY);
    WriteSettingBool("CustomCursors", customCursorsEnabled);
    WriteSettingInt("InProgress", 0);
    WriteSettingBool("WaitForVSync", waitForVSync);
    SettingsFile& file = GetSettingsFile();
    if (!file.EndChanges()) WarnAboutFile(file.GetPath(), "cannot write the settings");
}

SettingsFile& AppBase::GetSettingsFile() {
    const std::string path = GetAppDataFolder() + kSettingsFileName;
    if (!settingsFile || settingsFile->GetPath() != path) settingsFile.emplace(path);
    return *settingsFile;
}

bool AppBase::WriteSettingValue(const std::string& key, const SettingValue& value) {
    if (playingDemo) {
        const std::optional<DemoEvent> recorded = TakeDemoEvent(DemoEventCode::SettingWritten);
        return !recorded || recorded->first != 0;
    }
    SettingsFile& file = GetSettingsFile();
    const bool written = file.Write(key, value);
    if (!written) WarnAboutFile(file.GetPath(), "cannot write the setting " + key);
    RecordDemoEvent({DemoEventCode::SettingWritten, written});
    return written;
}

bool AppBase::WriteSettingString(const std::string& key, const std::string& text) {
    return WriteSettingValue(key, text);
}

bool AppBase::WriteSettingInt(const std::string& key, int number) {
    return WriteSettingValue(key, number);
}

bool AppBase::WriteSettingBool(const std::string& key, bool flag) {
    return WriteSettingInt(key, flag ? 1 : 0);
}

bool AppBase::WriteSettingData(const std::string& key, std::span<const uint8_t> bytes) {
    return WriteSettingValue(key, std::vector(bytes.begin(), bytes.end()));
}

SettingValue AppBase::ReadSettingValue(const std::string& key) {
    std::string text = GetSettingsFile().ReadText(key);
    RecordOrReplayString(text);
    return SettingsFile::ValueOf(text);
}

bool AppBase::ReadSettingString(const std::string& key, std::string& text) {
    return TakeIf(ReadSettingValue(key), text);
}

bool AppBase::ReadSettingInt(const std::string& key, int& number) {
    return TakeIf(ReadSettingValue(key), number);
}

bool AppBase::ReadSettingBool(const std::string& key, bool& flag) {
    int number = 0;
    if (!ReadSettingInt(key, number)) return false;
    flag = number != 0;
    return true;
}

bool AppBase::ReadSettingData(const std::string& key, std::vector<uint8_t>& bytes) {
    return TakeIf(ReadSettingValue(key), bytes);
}

std::string AppBase::RegistryPath(const std::string& key) const {
    return "SOFTWARE\\" + RemoveTrailingSlash(registryKey) + "\\" + key;
}

std::string AppBase::ReadRegistryText(const std::string& key) const {
    return GetRegistryFile().ReadText(RegistryPath(key));
}

void AppBase::WriteRegistryText(const std::string& key, const std::string& text) const {
    if (!registryKey.empty()) GetRegistryFile().Write(RegistryPath(key), text);
}

void AppBase::DeleteRegistryValue(const std::string& key) {
    if (!registryKey.empty()) GetRegistryFile().Delete(RegistryPath(key));
}

}  // namespace Lark
