#include "shell/environment.h"

#include <optional>
#include <utility>

#include "platform/arguments.h"
#include "platform/audio/audio_device.h"
#include "platform/desktop.h"
#include "platform/process.h"

namespace Lark {
namespace {

class SystemEnvironment final : public Environment {
public:
    platform::Desktop& GetDesktop() override { return *desktop; }

    platform::Mixer* OpenAudio() override {
        if (!mixer) mixer = platform::OpenAudioDevice();
        return mixer->get();
    }

    std::string GetCommandLine() override {
        std::string line;
        for (const std::string& argument : platform::ProgramArguments()) {
            if (!line.empty()) line += ' ';
            line += argument.find(' ') == std::string::npos ? argument : '"' + argument + '"';
        }
        return line;
    }

    [[noreturn]] void Exit(int status) override { platform::ExitProcess(status); }

private:
    std::unique_ptr<platform::Desktop> desktop = platform::MakeSystemDesktop();
    /// A device that would not open is not asked again.
    std::optional<std::unique_ptr<platform::Mixer>> mixer;
};

std::shared_ptr<Environment> replacementEnvironment;

}  // namespace

std::shared_ptr<Environment> Environment::Obtain() {
    return replacementEnvironment ? replacementEnvironment : std::make_shared<SystemEnvironment>();
}

void Environment::Replace(std::shared_ptr<Environment> replacement) {
    replacementEnvironment = std::move(replacement);
}

}  // namespace Lark
