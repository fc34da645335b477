#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace zeltir::win32 {

// Standard output or error for the tool's UTF-8 text: a console shows it as its letters, in
// whatever code page the console is set to, and a file or pipe gets the very bytes, with no
// line end changed, as on Linux.
class ConsoleStream : public std::streambuf
{
  public:
    explicit ConsoleStream(DWORD standardHandle);
    ~ConsoleStream() override;
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // Writes what the buffer holds, but for a character cut at its end when that goes to a
    // console, which is kept for the next write.
    bool writeBuffer();
    bool write(std::string_view bytes);

    HANDLE handle_;
    bool console_;
    std::array<char, 1 << 16> buffer_;
};

// Explorer starts a console program in a console made for it alone; from a console, the program
// shares it with the shell that started it, and a program that takes its output gives it a file
// or a pipe instead. Started from Explorer, a tool has no console to write to.
bool startedFromExplorer();

// The command line wmain was given, program name first, in UTF-8.
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv);

// Runs a command line tool on standard output and error as ConsoleStreams, flushed before its
// exit status is returned.
int runOnConsole(const std::function<int(std::ostream& out, std::ostream& err)>& tool);

} // namespace zeltir::win32
