// The cost of every frame of a played game, by what the frame shows, for the benchmarks to read.
#pragma once

#include <cstdio>
#include <string>

class Tallis2App;
class BaseBoard;

namespace test {
class AppDriver;
}

/// While it lives, every frame that the driver's applications draw is a line "<kind> <seconds> <level>" of
/// the file ("-" for no level), and each start of the program a line "launch 0 -". The driver then draws
/// every frame, as a fast machine does.
class FrameLog {
public:
    /// The file that the environment variable TALLIS_FRAME_TIMES names, or none without it.
    static const char* RequestedPath();

    FrameLog(const char* path, test::AppDriver& driver, Tallis2App& app);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

private:
    void Add(double seconds);
    [[nodiscard]] const char* KindOfFrame();

    std::FILE* file;
    test::AppDriver& driver;
    Tallis2App& app;
    const BaseBoard* lastBoard = nullptr;
    std::string lastLevel;
    int lastUpdateCount = -1;
};
