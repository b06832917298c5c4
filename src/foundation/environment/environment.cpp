#include "foundation/environment/environment.h"

#include "BRIDGE.h"
#include "WARNIN.h"
#include "foundation/files/files.h"
#include "platform/units.h"

namespace korvane {
namespace {

constexpr std::string_view kNoUser = "DIR";

std::string directory_or(std::string_view directory, std::string_view fall_back, std::string_view notice) {
    if (!directory.empty()) return std::string(directory);
    WARNIN.WARNFL = true;
    BRIDGE.STNMSG = notice;
    return std::string(fall_back);
}

}  // namespace

std::string GETFTD() { return directory_or(BRIDGE.WRKDIR.trimmed(), "/tmp", "GETFTD: defaulting to /tmp"); }

std::string GETTMP() { return directory_or(BRIDGE.WRKDIR.trimmed(), "/tmp", "GETTMP: defaulting to /tmp"); }

std::string GETEXE() { return directory_or(BRIDGE.EXEDIR.trimmed(), ".", "GETEXE: defaulting to \".\""); }

std::string GETUSR() { return std::string(BRIDGE.USRNAM.blank() ? kNoUser : BRIDGE.USRNAM.trimmed()); }

std::string GETWKD() { return GETNAM(concat("workdir.", GETUSR())); }

std::string GETERR(std::string_view base) {
    const std::string directory = GETFTD();
    const std::string name = concat(with_user(base), ".ERR");
    return GETUSR() == kNoUser ? name : path_in(directory, name);
}

std::string GETNAM(std::string_view base) {
    const std::string directory = GETFTD();
    return file_exists(base) ? std::string(base) : path_in(directory, base);
}

std::string with_user(std::string_view stem) {
    return GETUSR() == kNoUser ? std::string(stem) : concat(stem, ".", GETUSR());
}

}  // namespace korvane
