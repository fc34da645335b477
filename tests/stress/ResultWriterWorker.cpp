// A separate writer process for the stress tests. It waits until its standard input reaches
// its end, so that a test can start many of them at the same moment, and then:
//
//   append FOLDER SCHOOL WORKER COUNT LOCK_WAIT_MS FILLER [KILL_AFTER_BYTES]
//     ends COUNT runs (0: until killed) from the registration window, each writing the line
//     workerRecord(WORKER, line, SCHOOL, FILLER), with a random short pause between runs. It
//     prints "." after each line and, on a failure, "E<code> <report text>" and exits with 3.
//     KILL_AFTER_BYTES kills the process with SIGKILL once that many bytes of its first record
//     reached the file, as a kill during the write system call does.
//
//   hold FOLDER FILE
//     locks FILE as a writer does, prints "L" and keeps the lock until the input ends.

#include "Contest.h"
#include "FakeScreenSet.h"
#include "IoError.h"
#include "TestAnswers.h"
#include "WorkerLines.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long killAfterBytes = -1;

} // namespace

extern "C" ssize_t __real_write(int fd, const void* data, std::size_t size);

// The worker is linked with --wrap=write, so every write of the result writer passes here.
extern "C" ssize_t __wrap_write(int fd, const void* data, std::size_t size)
{
    if (killAfterBytes >= 0 && fd > STDERR_FILENO) {
        const std::size_t cut = std::min(size, static_cast<std::size_t>(killAfterBytes));
        if (__real_write(fd, data, cut) == static_cast<ssize_t>(cut)) {
            ::kill(::getpid(), SIGKILL);
        }
        std::abort();
    }
    return __real_write(fd, data, size);
}

namespace zeltir::testing {
namespace {

void waitForStart()
{
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
}

void say(const std::string& text)
{
    std::cout << text << std::flush;
}

int append(const std::vector<std::string>& args)
{
    const std::filesystem::path folder = args.at(0);
    const std::string& school = args.at(1);
    const int worker = std::stoi(args.at(2));
    const int count = std::stoi(args.at(3));
    const std::chrono::milliseconds lockWait(std::stoi(args.at(4)));
    const std::size_t filler = std::stoul(args.at(5));
    if (args.size() > 6) {
        killAfterBytes = std::stol(args.at(6));
    }

    std::mt19937 random(static_cast<unsigned>(worker) * 7919u + 1u);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 2000);
    waitForStart();
    for (int line = 0; count == 0 || line < count; ++line) {
        FakeScreenSet screens;
        screens.setText(Window::Form2, Control::Edit1, workerNames(worker, line, filler));
        screens.setText(Window::Form2, Control::ComboBox1, "7");
        screens.setText(Window::Form2, Control::Edit2, school);
        Contest contest(screens, {folder, lockWait}, quickStageAnswers());
        try {
            contest.LeaveBeforeStart();
        } catch (const IoError& error) {
            say("E" + std::to_string(error.code()) + " " + error.reportText() + "\n");
            return 3;
        }
        say(".");
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    }
    return 0;
}

int hold(const std::vector<std::string>& args)
{
    const std::filesystem::path path = std::filesystem::path(args.at(0)) / args.at(1);
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_SETLK, &lock) != 0) {
        say("F");
        return 1;
    }
    say("L");
    waitForStart();
    return 0;
}

} // namespace
} // namespace zeltir::testing

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "append" && args.size() >= 6) {
        return zeltir::testing::append(args);
    }
    if (mode == "hold" && args.size() == 2) {
        return zeltir::testing::hold(args);
    }
    std::cerr << "usage: " << argv[0] << " append|hold ...\n";
    return 2;
}
