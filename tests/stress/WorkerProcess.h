#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zeltir::testing {

// A running result_writer_worker with pipes on its standard input and output. The worker does
// nothing until its input is closed; a worker still running when this is destroyed is killed.
class WorkerProcess
{
  public:
    explicit WorkerProcess(const std::vector<std::string>& arguments);
    ~WorkerProcess();
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    // Ends the worker's input: the start signal, or the release of a held lock.
    void closeInput();
    // The next byte the worker prints, or '\0' once its output has ended.
    char readByte();
    // Everything the worker prints from now until its output ends.
    std::string readAll();
    void kill(int signal);
    // The raw wait status once the worker has ended.
    int wait();

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

// The arguments of an "append" worker; a negative killAfterBytes leaves the worker unharmed.
std::vector<std::string> appendArguments(const std::string& folder, const std::string& school,
                                         int worker, int count, int lockWaitMs,
                                         std::size_t filler = 0, long killAfterBytes = -1);

} // namespace zeltir::testing
