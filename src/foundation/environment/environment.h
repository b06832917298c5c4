// The directories and the user that the host named. Where a directory is blank, its fall-back is returned, the
// warning flag is set and a notice is left in `BRIDGE.STNMSG`.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// The work directory, or "/tmp".
std::string GETFTD();

/// The directory of the work files: the same.
std::string GETTMP();

/// The program directory, or ".".
std::string GETEXE();

/// The user, or "DIR".
std::string GETUSR();

/// The path of the user's work directory file; one in the current directory comes first.
std::string GETWKD();

/// The path of an error file named after `base` and the user.
std::string GETERR(std::string_view base);

/// `base` itself when such a file exists, else its path in the work directory.
std::string GETNAM(std::string_view base);

/// `stem`, and then "." and the user unless there is none.
std::string with_user(std::string_view stem);

}  // namespace korvane
