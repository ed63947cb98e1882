/*
 * Maps a system error to the nearest FileError by comparing it with portable std::errc conditions,
 * so a code of any category that is equivalent to one of them matches. Whatever no test names
 * becomes InputOutput.
 */
#include "platform/os/FileError.h"

namespace vandrel::os {

FileError ToFileError(std::error_code error) {
    using std::errc;
    if (!error)
        return FileError::None;
    if (error == errc::no_such_file_or_directory || error == errc::too_many_symbolic_link_levels)
        return FileError::NotFound;
    if (error == errc::not_a_directory)
        return FileError::NoSuchFolder;
    if (error == errc::permission_denied || error == errc::operation_not_permitted)
        return FileError::AccessDenied;
    if (error == errc::filename_too_long)
        return FileError::BadName;
    return FileError::InputOutput;
}

} // namespace vandrel::os
