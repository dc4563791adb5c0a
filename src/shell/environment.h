// Everything outside the process that an application touches, apart from files and the clock.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Desktop;
class Mixer;
}  // namespace platform

namespace Lark {

class Environment {
public:
    virtual ~Environment() = default;

    /// The replacement if there is one, otherwise the real system.
    static std::shared_ptr<Environment> Obtain();
    /// Applications made from now on live in this environment; null gives them the real system again.
    static void Replace(std::shared_ptr<Environment> replacement);

    virtual platform::Desktop& GetDesktop() = 0;
    /// Null when there is no audio output. It lives as long as the environment.
    virtual platform::Mixer* OpenAudio() = 0;
    /// The program's path and its arguments, in double quotes where they hold spaces.
    virtual std::string GetCommandLine() = 0;
    [[noreturn]] virtual void Exit(int status) = 0;
};

}  // namespace Lark
