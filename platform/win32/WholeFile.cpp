#include "WholeFile.h"

#include <algorithm>
#include <streambuf>
#include <windows.h>

namespace zeltir {

namespace {

// Windows' own code, which the standard library tells apart (a full disk, a denied access); the
// C library's stream calls turn a full disk into EINVAL.
std::error_code lastWindowsError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// A stream buffer straight over WriteFile, keeping the first failure's reason.
class HandleBuffer : public std::streambuf
{
  public:
    explicit HandleBuffer(HANDLE file) : file_(file) { setp(buffer_, buffer_ + sizeof buffer_); }

    const std::error_code& error() const { return error_; }

    int sync() override { return flush() ? 0 : -1; }

  protected:
    int_type overflow(int_type c) override
    {
        if (!flush()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

  private:
    bool flush()
    {
        for (const char* next = pbase(); next < pptr() && !error_;) {
            const DWORD part = static_cast<DWORD>(std::min<std::ptrdiff_t>(pptr() - next, 1 << 24));
            DWORD written = 0;
            if (!WriteFile(file_, next, part, &written, nullptr)) {
                error_ = lastWindowsError();
            } else if (written == 0) {
                error_ = std::make_error_code(std::errc::no_space_on_device);
            }
            next += written;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return !error_;
    }

    HANDLE file_;
    std::error_code error_;
    char buffer_[1 << 16];
};

} // namespace

std::optional<std::error_code> writeWholeFile(const std::filesystem::path& path,
                                              const std::function<void(std::ostream&)>& write)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Nothing was made, and what stands there (a folder, another's file) is left alone.
        return lastWindowsError();
    }
    std::error_code error;
    bool written = false;
    {
        HandleBuffer buffer(file);
        std::ostream stream(&buffer);
        write(stream);
        stream.flush();
        error = buffer.error();
        written = stream && !error;
    }
    if (!CloseHandle(file) && written) {
        error = lastWindowsError();
        written = false;
    }
    if (written) {
        return std::nullopt;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return error;
}

} // namespace zeltir
