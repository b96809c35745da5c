/*
 * Turns an errno value into the system's message and a coarse ErrorKind, and OsError joins both
 * with a file name into an Error.
 */
#include "base/oserror.h"

#include <cerrno>
#include <cstring>

namespace tarnwick::base {

std::string OsErrorText(int errorNumber) {
    // strerror is not thread-safe; the window reads files from worker threads.
    char buffer[256];
    buffer[0] = '\0';
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
    // The GNU strerror_r returns a pointer that may be a static string rather than the buffer, so
    // its result is what is returned.
    return ::strerror_r(errorNumber, buffer, sizeof buffer);
#else
    // The POSIX form returns nonzero when it fails, as for an unknown number, leaving no text to
    // use.
    if (::strerror_r(errorNumber, buffer, sizeof buffer) != 0) {
        return "Unknown error " + std::to_string(errorNumber);
    }
    return buffer;
#endif
}

ErrorKind KindOfOsError(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return ErrorKind::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorKind::PermissionDenied;
        case EISDIR:
            return ErrorKind::IsDirectory;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ErrorKind::NoSpace;
        case ENXIO:
        case ENODEV:
            return ErrorKind::NotRegular;
        default:
            return ErrorKind::Io;
    }
}

Error OsError(const std::string& file, int errorNumber) {
    return Error(KindOfOsError(errorNumber), file, OsErrorText(errorNumber));
}

}  // namespace tarnwick::base
