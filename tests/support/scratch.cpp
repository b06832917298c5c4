/*
 * Gives tests plain file access and a throwaway folder, and puts the core's global state back to a
 * known start. `CoreTest` runs `start_core` on its own folder; its destructor closes the units
 * first, and the `folder` member deletes the files afterwards.
 */
#include "support/scratch.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "BRIDGE.h"
#include "cfiles.h"
#include "foundation/log/log.h"
#include "foundation/storage/storage.h"
#include "foundation/text/string_pool.h"
#include "platform/clock.h"
#include "run/logs/logs.h"
#include "run/options/options.h"

namespace korvane::test {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, std::string_view bytes) {
    // Made absolute first, because a bare file name has an empty parent path, which names no
    // folder to create.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        // `getline` splits at the line feed only, so "a\r\nb" would otherwise leave a carriage
        // return on "a".
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

ScratchFolder::ScratchFolder() {
    std::random_device random;
    // `create_directory` returns false for a folder that already exists, so another number is
    // drawn and no test shares a folder.
    do {
        path_ = (fs::temp_directory_path() / ("korvane-" + std::to_string(random()))).string();
    } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The `error_code` overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    fs::remove_all(path_, ignored);
}

void start_core(const std::string& work_directory, std::string_view user, bool metric) {
    cfiles = RunFiles();
    BRIDGE.STATUS = metric ? kMetricRun : kInchRun;
    BRIDGE.HEYNOW = 0;
    BRIDGE.WRKDIR = work_directory;
    BRIDGE.USRNAM = user;
    BRIDGE.BATFIL = "";
    BRIDGE.STNMSG = "KORVANE";
    INIT_KV();
    CMDLIN();
    cfiles.METRIC = metric;
    // Must follow the setting of `METRIC`, since the tolerances depend on the unit.
    ICONST();
    clear_string_pool();
    forget_work_file_failure();
}

CoreTest::CoreTest() {
    start_core(folder.path(), "", false);
    // Set after `start_core`, which replaces `cfiles` as a whole.
    cfiles.DATDIR = folder.path();
}

CoreTest::~CoreTest() {
    close_all_units();
    fix_clock(std::nullopt);
}

void CoreTest::use_millimetres(bool metric) {
    cfiles.METRIC = metric;
    ICONST();
}

void CoreTest::open_work_files() {
    constexpr int kMasterUnit = 31;
    constexpr int kPartPlateUnit = 32;
    constexpr int kOffsetUnit = 30;
    cfiles.MASUNT = kMasterUnit;
    cfiles.PAGUNT = kPartPlateUnit;
    cfiles.OFSUNT = kOffsetUnit;
    EXPECT_TRUE(open_direct(cfiles.MASUNT, folder / "MASTER.INF", OpenAs::Replacement, kRecordBytes));
    EXPECT_TRUE(open_direct(cfiles.PAGUNT, folder / "PARTPLT.INF", OpenAs::Replacement, kRecordBytes));
    EXPECT_TRUE(open_direct(cfiles.OFSUNT, folder / "OFFSET.INF", OpenAs::Replacement, kRecordBytes));
}

std::string CoreTest::error_log() const {
    // The log is still open, so buffered text has to reach the file before it is read.
    flush_unit(commio.MSGUNT);
    return read_file(folder / "KORVANE.err");
}

}  // namespace korvane::test
