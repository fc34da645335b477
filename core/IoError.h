#pragma once

#include <stdexcept>
#include <string>

namespace zeltir {

// The text of the error report for any failure's message: the message, with "." appended when
// its last character sorts after ".".
std::string errorReportText(std::string message);

// A failed result-file operation, with the contest's error code: 2 file not found, 3 invalid
// file name, 4 too many open files, 5 access denied, 32 file held by another writer, 112 disk
// full, otherwise the system's own error number.
class IoError : public std::runtime_error
{
  public:
    explicit IoError(int code);

    int code() const { return code_; }

    // The text of the error report: errorReportText() of the message.
    std::string reportText() const { return errorReportText(what()); }

    // A failure with the system's own error number, which the contest has no code for: it reads
    // as a plain I/O error even where the number equals one of the codes below.
    static IoError systemError(int number);

  private:
    IoError(int code, const std::string& message);

    int code_;
};

inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFileName = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kFileLocked = 32;
inline constexpr int kDiskFull = 112;

// The message for a code: "File not found", "I/O error 32", ...
std::string ioErrorMessage(int code);

} // namespace zeltir
