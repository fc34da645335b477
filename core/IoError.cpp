#include "IoError.h"

#include <cerrno>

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
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

IoError IoError::fromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return IoError(kFileNotFound);
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return IoError(kInvalidFileName);
    case EMFILE:
    case ENFILE:
        return IoError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    // A link in the file's place, which is never followed, or a socket or device file.
    case ELOOP:
    case ENXIO:
        return IoError(kAccessDenied);
    case ENOSPC:
#ifdef EDQUOT // Windows' C library has no disk quotas.
    case EDQUOT:
#endif
        return IoError(kDiskFull);
    case EAGAIN:
    case ETXTBSY:
        return IoError(kFileLocked);
    default:
        // A system number may equal one of the codes above; it still reads as a plain I/O error.
        return IoError(error, "I/O error " + std::to_string(error));
    }
}

} // namespace zeltir
