/*
 * Gives a console tool UTF-8 standard streams: ConsoleStream buffers output and writeBuffer sends
 * it, whole characters as UTF-16 to a console through WriteConsoleW, raw bytes to a file or pipe
 * through WriteFile. runOnConsole wires two such streams to the tool and flushes both before
 * returning.
 */
#include "Console.h"

#include "Unicode.h"
#include "Utf16.h"

#include <algorithm>

namespace zeltir::win32 {
namespace {

// Hands `text` to `writeSome` until all of it is taken; false when a call takes none.
template <typename Text, typename WriteSome> bool writeAll(const Text& text, WriteSome writeSome)
{
    for (std::size_t at = 0; at < text.size();) {
        DWORD done = 0;
        // A call that takes nothing counts as failure, so the loop cannot spin.
        if (!writeSome(text.data() + at, static_cast<DWORD>(text.size() - at), &done) ||
            done == 0) {
            return false;
        }
        at += done;
    }
    return true;
}

} // namespace

ConsoleStream::ConsoleStream(DWORD standardHandle) : handle_(GetStdHandle(standardHandle))
{
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so a file or pipe takes the byte path.
    console_ = GetConsoleMode(handle_, &mode) != 0;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

ConsoleStream::~ConsoleStream()
{
    sync();
}

ConsoleStream::int_type ConsoleStream::overflow(int_type c)
{
    if (!writeBuffer()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int ConsoleStream::sync()
{
    return writeBuffer() ? 0 : -1;
}

bool ConsoleStream::writeBuffer()
{
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // For a console, stops before a trailing cut character: 100 bytes ending on a two-byte
    // letter's first byte writes 99.
    const std::size_t whole = console_ ? lengthBeforeCutCharacter(held) : held.size();
    const bool written = write(held.substr(0, whole));
    const std::size_t kept = held.size() - whole;
    // The unwritten tail moves to the buffer's front and pptr is set after it, so the next write
    // completes the character.
    std::copy(held.end() - static_cast<std::ptrdiff_t>(kept), held.end(), buffer_.begin());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(kept));
    return written;
}

bool ConsoleStream::write(std::string_view bytes)
{
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) {
        // Without a standard handle, only an empty write counts as done.
        return bytes.empty();
    }
    if (console_) {
        return writeAll(zeltir::win32::widen(bytes),
                        [&](const wchar_t* text, DWORD size, DWORD* done) {
                            return WriteConsoleW(handle_, text, size, done, nullptr);
                        });
    }
    return writeAll(bytes, [&](const char* text, DWORD size, DWORD* done) {
        return WriteFile(handle_, text, size, done, nullptr);
    });
}

bool startedFromExplorer()
{
    DWORD processes[2];
    // Only this process on the console, and output still going to it rather than a file or pipe.
    return GetConsoleProcessList(processes, 2) == 1 &&
           GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR;
}

std::vector<std::string> utf8Arguments(int argc, wchar_t** argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(narrow(argv[i]));
    }
    return arguments;
}

int runOnConsole(const std::function<int(std::ostream& out, std::ostream& err)>& tool)
{
    ConsoleStream outBuffer(STD_OUTPUT_HANDLE);
    ConsoleStream errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int exitCode = tool(out, err);
    out.flush();
    err.flush();
    return exitCode;
}

} // namespace zeltir::win32
