#include "ErrnoError.h"

#include <cerrno>

namespace zeltir {

IoError ioErrorFromErrno(int error)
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
    case EDQUOT:
        return IoError(kDiskFull);
    case EAGAIN:
    case ETXTBSY:
        return IoError(kFileLocked);
    default:
        return IoError::systemError(error);
    }
}

} // namespace zeltir
