/*
 * Checks how file names are found, refused, split, matched, deleted and defaulted. The tests set
 * shared globals such as cfiles and BRIDGE, then compare each answer with a fixed name or a path
 * in a scratch folder. Order matters within a test, because files and globals from earlier steps
 * shape later ones.
 */
#include "foundation/files/files.h"

#include <filesystem>

#include "BRIDGE.h"
#include "WARNIN.h"
#include "cfiles.h"
#include "foundation/environment/environment.h"
#include "platform/units.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using Files = CoreTest;

TEST_F(Files, TheSearchTakesTheFirstFolderThatHasTheFile) {
    cfiles.SRCHPT = {folder / "one", folder / "two  "};
    cfiles.NSRCH = 2;
    EXPECT_EQ(find_geometry_file("P "), "P.VXM");
    // The places are filled from the last searched to the first and earlier files stay, so each
    // new file must win over those already there.
    for (const char* place : {"two/P.VXM", "one/P.VXM", "P.VXM"}) {
        write_file(folder / place, "");
        EXPECT_EQ(find_geometry_file("P "), folder / place);
    }
    EXPECT_EQ(find_geometry_file(folder / "two/P"), folder / "two/P.VXM");
    cfiles.NSRCH = -1;
    EXPECT_EQ(find_geometry_file("P "), "P.VXM") << "a count below 0 leaves the name as it is";
}

TEST_F(Files, NamesThatLeadUpAreRefused) {
    for (const char* name : {"..", "../x", "a/../b", "a\\..\\b", "a/..", "a/.. /b"}) {
        EXPECT_FALSE(stays_in_folder(name)) << name;
    }
    for (const char* name : {"", "JOBS/A12", "JOBS\\A12", "a..b", "..a", "./a"}) {
        EXPECT_TRUE(stays_in_folder(name)) << name;
    }
    // The length is given because a plain literal would end at the zero byte and test just "a".
    EXPECT_FALSE(stays_in_folder(std::string_view("a\0b", 3)));
}

TEST_F(Files, ExtensionsAndPatterns) {
    const char* const splits[][3] = {{"A.B.C ", "A.B", "C"}, {"ABC", "", ""}, {"ABC. ", "", ""}, {".ABC", "", "ABC"}};
    for (const auto& [name, base, extension] : splits) {
        EXPECT_EQ(BASNAM(name), base);
        EXPECT_EQ(TALNAM(name), extension);
    }
    // A star may stand for nothing, but one letter cannot serve twice: A*A needs two As. Without a
    // star, even an equal name does not match.
    const std::tuple<const char*, const char*, bool> matches[] = {
        {"A*C", "AC", true},       {"A*C ", "ABBC ", true}, {"A*C", "BAC", false},
        {"A*A", "A", false},       {"A*B*C", "ACB", false}, {"A*B*B", "AB", false},
        {"*X**Y*", "aXbYc", true}, {"*", "", true},         {"A", "A", false},
    };
    for (const auto& [pattern, name, expected] : matches) EXPECT_EQ(WMATCH(pattern, name), expected) << pattern << name;
}

TEST_F(Files, DeletingSucceedsWhereAFileCouldBeMade) {
    write_file(folder / "old", "x");
    for (const char* name : {"old", "missing"}) {
        EXPECT_TRUE(UNFDEL(15, folder / name));
        EXPECT_FALSE(file_exists(folder / name));
    }
    // Here the parent folder "no" is missing, so no file could be made.
    EXPECT_FALSE(UNFDEL(15, folder / "no/folder"));
}

TEST_F(Files, TheHostsNamesAndTheirFallBacks) {
    EXPECT_EQ(GETWKD(), folder / "workdir.DIR");
    {
        // A work directory file in the current directory comes first.
        ScratchFolder current;
        write_file(current / "workdir.DIR", "");
        // The current directory belongs to the whole process, so it is put back before `current`
        // goes out of scope.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(current.path());
        const std::string found = GETWKD();
        std::filesystem::current_path(previous);
        EXPECT_EQ(found, "workdir.DIR");
    }
    EXPECT_EQ(GETERR("RUN"), "RUN.ERR");
    BRIDGE.USRNAM = "A B";
    EXPECT_EQ(GETERR("RUN"), folder / "RUN.A B.ERR");
    EXPECT_FALSE(WARNIN.WARNFL);

    BRIDGE.WRKDIR = "";
    EXPECT_EQ(GETTMP(), "/tmp");
    // The next fall back replaces this message, so it is read first.
    EXPECT_EQ(BRIDGE.STNMSG.trimmed(), "GETTMP: defaulting to /tmp");
    EXPECT_EQ(GETEXE(), ".");
    EXPECT_EQ(BRIDGE.STNMSG.trimmed(), "GETEXE: defaulting to \".\"");
    EXPECT_TRUE(WARNIN.WARNFL);
}

}  // namespace
}  // namespace korvane::test
