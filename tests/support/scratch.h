// A fresh folder for one test, and a fixture in which single routines of the core can be called.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvane::test {

/// The bytes of a file; none when it is missing.
std::string read_file(const std::string& path);

/// Writes these bytes as a file, making its folders.
void write_file(const std::string& path, std::string_view bytes);

/// The lines of a text, without their line ends.
std::vector<std::string> lines_of(std::string_view text);

/// An empty folder that is removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

/// Sets the core up as a run does before its first nest: default options, clear flags, an empty string pool, the
/// tolerances of the unit, and the logs of `user` open in `work_directory`.
void start_core(const std::string& work_directory, std::string_view user, bool metric);

/// The core as a run finds it: default options, inches, an empty string pool, clear flags, both logs open, and a
/// scratch folder as work and data directory.
class CoreTest : public ::testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    /// Changes the job's unit, and with it the tolerances.
    void use_millimetres(bool metric = true);

    /// Opens empty work files on `cfiles.MASUNT`, `cfiles.PAGUNT` and `cfiles.OFSUNT`.
    void open_work_files();

    /// What the error log holds so far.
    std::string error_log() const;

    ScratchFolder folder;
};

}  // namespace korvane::test
