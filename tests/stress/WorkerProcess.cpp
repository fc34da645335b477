/*
 * Starts each worker with fork and execv, with pipes on its standard input and output. A test
 * closes the input to start a worker or release its lock, reads its output byte by byte, and then
 * waits for its status. The destructor kills and reaps any worker that was not waited for.
 */
#include "WorkerProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace zeltir::testing {
namespace {

// Setting the descriptor to -1 lets closeInput and the destructor both call this without closing a
// descriptor twice.
void closeIfOpen(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace

WorkerProcess::WorkerProcess(const std::vector<std::string>& arguments)
{
    int input[2];
    int output[2];
    // Close-on-exec, so no worker inherits another worker's pipe and keeps its input open.
    if (::pipe2(input, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> argv;
    // execv takes non-const char pointers; the strings stay alive in arguments until the child has
    // exec'd.
    argv.push_back(const_cast<char*>(ZELTIR_WORKER_PATH));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_ = ::fork();
    // In the child, the dup2 copies do not keep close-on-exec, so only stdin and stdout survive
    // the exec; a failed exec exits with 127.
    if (pid_ == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    // The parent keeps only the write end of the worker's input and the read end of its output.
    input_ = input[1];
    output_ = output[0];
    // A fork failure is checked only after the child-side pipe ends are closed, so the throw
    // leaves no descriptor open.
    if (pid_ < 0) {
        closeIfOpen(input_);
        closeIfOpen(output_);
        throw std::runtime_error("fork failed");
    }
}

WorkerProcess::~WorkerProcess()
{
    closeIfOpen(input_);
    closeIfOpen(output_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void WorkerProcess::closeInput()
{
    closeIfOpen(input_);
}

char WorkerProcess::readByte()
{
    char byte = '\0';
    ssize_t got;
    do {
        got = ::read(output_, &byte, 1);
    } while (got < 0 && errno == EINTR);
    // The end of the output (0 bytes read) and a read error both give '\0', which ends readAll.
    return got == 1 ? byte : '\0';
}

std::string WorkerProcess::readAll()
{
    std::string text;
    for (char byte = readByte(); byte != '\0'; byte = readByte()) {
        text += byte;
    }
    return text;
}

// Only sends the signal; the caller must still call wait() to reap the worker.
void WorkerProcess::kill(int signal)
{
    ::kill(pid_, signal);
}

int WorkerProcess::wait()
{
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Clearing the pid keeps the destructor from signalling a process that has already been
    // reaped.
    pid_ = -1;
    return status;
}

std::vector<std::string> appendArguments(const std::string& folder, const std::string& school,
                                         int worker, int count, int lockWaitMs, std::size_t filler,
                                         long killAfterBytes)
{
    std::vector<std::string> arguments{"append",
                                       folder,
                                       school,
                                       std::to_string(worker),
                                       std::to_string(count),
                                       std::to_string(lockWaitMs),
                                       std::to_string(filler)};
    // The kill point is sent only when it is non-negative, as the worker's optional seventh
    // argument.
    if (killAfterBytes >= 0) {
        arguments.push_back(std::to_string(killAfterBytes));
    }
    return arguments;
}

} // namespace zeltir::testing
