/*
 * Maps contest error codes to messages and shapes the text of error reports.
 */
#include "IoError.h"

namespace zeltir {

std::string ioErrorMessage(int code)
{
    switch (code) {
    case kFileNotFound:
        return "File not found";
    case kInvalidFileName:
        return "Invalid filename";
    case kTooManyOpenFiles:
        return "Too many open files";
    case kAccessDenied:
        return "File access denied";
    case 100:
        return "Read beyond end of file";
    case 101:
        return "Disk full";
    case 106:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

IoError::IoError(int code) : IoError(code, ioErrorMessage(code)) {}

IoError::IoError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

std::string errorReportText(std::string message)
{
    // The last byte is compared as unsigned: "Disk full" and "I/O error 32" gain a ".", while a
    // message ending in "." or "!" stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

IoError IoError::systemError(int number)
{
    // The text is built here rather than through ioErrorMessage, so number 2 reads "I/O error 2".
    return IoError(number, "I/O error " + std::to_string(number));
}

} // namespace zeltir
