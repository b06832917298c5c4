/*
 * Drives the numbered file units against real files: text lines, free-format integers,
 * length-framed records and direct-access records. One unit number serves all the tests, so an
 * open also has to deal with whatever that unit still holds. Most tests write a file, go through
 * the unit and compare the bytes on disk; the direct-access ones keep a std::map as the model of
 * what each record should hold. The unit table and direct_access_budget outlive a test, so the
 * fixture closes the units and a test that lowers the budget puts the old value back.
 */
#include "platform/units.h"

#include <array>
#include <filesystem>
#include <map>
#include <random>

#include "support/scratch.h"

namespace korvane::test {
namespace {

using namespace std::string_literals;

constexpr int kUnit = 12;

class Units : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the units let go of their files while the
    // folder object still exists.
    ~Units() override { close_all_units(); }

    // Reads on from the current position and stops at the first status other than Ok, so an error
    // ends the list just as the end of the file does.
    std::vector<std::string> read_all_lines() {
        std::vector<std::string> lines;
        for (std::string line; read_line(kUnit, line) == ReadStatus::Ok;) lines.push_back(line);
        return lines;
    }

    ScratchFolder folder;
    const std::string path = folder / "file";
};

TEST_F(Units, TextIsReadWithEitherLineEndAndAppendedAfterABackspace) {
    write_file(path, "one\r\n\ntwo");
    ASSERT_TRUE(open_sequential(kUnit, path + "  ", OpenAs::Existing));
    EXPECT_EQ(read_all_lines(), (std::vector<std::string>{"one", "", "two"}));
    // The loop above has already met the end of the file. The backspace steps back over that end
    // and not over "two", so the next write appends; it also supplies the newline that "two"
    // lacked.
    backspace_unit(kUnit);
    write_line(kUnit, "three");
    EXPECT_TRUE(close_unit(kUnit));
    EXPECT_EQ(read_file(path), "one\r\n\ntwo\nthree\n");
}

TEST_F(Units, AWriteEndsTheFileThere) {
    write_file(path, "one\ntwo\nthree\n");
    ASSERT_TRUE(open_sequential(kUnit, path, OpenAs::ExistingOrNew));
    std::string line;
    read_line(kUnit, line);
    read_line(kUnit, line);
    // Two lines have been read, so this goes back to the start of "two". The write replaces that
    // line and drops "three" as well. A write straight after a rewind likewise leaves only the new
    // line.
    backspace_unit(kUnit);
    write_line(kUnit, "2");
    rewind_unit(kUnit);
    EXPECT_EQ(read_all_lines(), (std::vector<std::string>{"one", "2"}));
    rewind_unit(kUnit);
    write_line(kUnit, "1");

    ASSERT_TRUE(open_sequential(kUnit, folder / "other", OpenAs::New));
    EXPECT_EQ(read_file(path), "1\n") << "opening a unit closes its old file";
}

TEST_F(Units, FreeFormatIntegers) {
    write_file(path, "\n  17, and more\nx\n");
    ASSERT_TRUE(open_sequential(kUnit, path, OpenAs::Existing));
    int value = 0;
    // The first read skips the blank line, takes 17 up to the comma and discards the rest of its
    // line. Had "and more" stayed, the third read would meet "x" instead of the end. Neither the
    // error nor the end touches the value.
    EXPECT_EQ(read_integer(kUnit, value), ReadStatus::Ok);
    EXPECT_EQ(read_integer(kUnit, value), ReadStatus::Error);
    EXPECT_EQ(read_integer(kUnit, value), ReadStatus::End);
    EXPECT_EQ(value, 17);
}

TEST_F(Units, WhatDoesNotOpen) {
    EXPECT_FALSE(open_sequential(kUnit, path, OpenAs::Existing));
    write_file(path, "kept");
    EXPECT_FALSE(open_sequential(kUnit, path, OpenAs::New));
    // The s suffix keeps the embedded null in the name. Cut off at the null, the name would be
    // that of the existing file, and Replacement would empty it; the check for "kept" below guards
    // against that.
    EXPECT_FALSE(open_sequential(kUnit, path + "\0x"s, OpenAs::Replacement));
    EXPECT_FALSE(open_sequential(kUnit, folder / (std::string(kLongestPath, '/') + "file"), OpenAs::Replacement));
    EXPECT_EQ(read_file(path), "kept");

    std::filesystem::create_directory(folder / "sub");
    EXPECT_FALSE(open_sequential(kUnit, folder / "sub", OpenAs::Replacement));
    EXPECT_FALSE(file_exists(folder / "sub"));
    // A backslash in the name counts as a folder separator, so the file appears inside "sub" and
    // not as one file with an odd name.
    EXPECT_TRUE(open_sequential(kUnit, folder / "sub\\file", OpenAs::New));
    EXPECT_TRUE(file_exists(folder / "sub/file"));
    EXPECT_TRUE(close_unit(kUnit, Disposal::Delete));
    EXPECT_FALSE(file_exists(folder / "sub/file"));
}

TEST_F(Units, AFullDiskShowsWhenTheUnitIsClosed) {
    // Linux opens this device normally but fails each write to it with "no space left". The
    // written data is still held in memory at first, so close_unit is where the loss has to be
    // reported; write_direct even returns true.
    ASSERT_TRUE(open_sequential(kUnit, "/dev/full", OpenAs::ExistingOrNew));
    write_line(kUnit, "lost");
    EXPECT_FALSE(close_unit(kUnit));

    ASSERT_TRUE(open_direct(kUnit, "/dev/full", OpenAs::ExistingOrNew, 4));
    EXPECT_TRUE(write_direct(kUnit, 1, "lost", 4));
    EXPECT_FALSE(close_unit(kUnit));
}

TEST_F(Units, RecordsAreFramedAndDamageIsNotTheEnd) {
    ASSERT_TRUE(open_sequential(kUnit, path, OpenAs::New));
    // A record is its bytes between two copies of their count, each four bytes with the lowest
    // first: 3, "abc", 3.
    write_record(kUnit, std::as_bytes(std::span("abc", 3)));
    close_unit(kUnit);
    const std::string whole = "\3\0\0\0abc\3\0\0\0"s;
    EXPECT_EQ(read_file(path), whole);

    // What follows the one whole record. Two zero counts make a valid empty record. The others are
    // a count cut short, a missing closing count, a closing 4 against an opening 3, and counts of
    // 2147483647 and, read as signed, -1, which must fail without being believed.
    const std::pair<std::string, ReadStatus> tails[] = {
        {"", ReadStatus::End},
        {"\0\0\0\0\0\0\0\0"s, ReadStatus::Ok},
        {"\3\0"s, ReadStatus::Error},
        {"\3\0\0\0abc"s, ReadStatus::Error},
        {"\3\0\0\0abc\4\0\0\0"s, ReadStatus::Error},
        {"\xff\xff\xff\x7f...."s, ReadStatus::Error},
        {"\xff\xff\xff\xff...."s, ReadStatus::Error},
    };
    for (const auto& [tail, expected] : tails) {
        write_file(path, whole + tail);
        ASSERT_TRUE(open_sequential(kUnit, path, OpenAs::Existing));
        std::vector<std::byte> data;
        EXPECT_EQ(read_record(kUnit, data), ReadStatus::Ok);
        EXPECT_EQ(data.size(), 3u);
        EXPECT_EQ(read_record(kUnit, data), expected);
    }
}

TEST_F(Units, DirectRecordsSurviveSpillingAndReopening) {
    using Record = std::array<int, 16>;
    // Room for ten records, while up to 200 numbers are in use, so records have to spill to disk
    // during the run.
    const std::size_t budget = std::exchange(direct_access_budget, 10 * sizeof(Record));
    ASSERT_TRUE(open_direct(kUnit, path, OpenAs::New, sizeof(Record)));
    std::map<int, Record> written;
    std::mt19937 random(1);
    for (int step = 1; step <= 2000; ++step) {
        const int number = static_cast<int>(random() % 200) + 1;
        Record record;
        // Opening the unit again closes it first, so everything held must reach the file and be
        // found there by later reads.
        if (step % 500 == 0) {
            ASSERT_TRUE(open_direct(kUnit, path, OpenAs::Existing, sizeof(Record)));
        } else if (step % 3 == 0) {
            written[number].fill(step);
            ASSERT_TRUE(write_direct(kUnit, number, written[number].data(), sizeof(Record)));
        } else {
            ASSERT_TRUE(read_direct(kUnit, number, record.data(), sizeof(Record)));
            // For a number not yet written, operator[] adds an array of zeros, so an unwritten
            // record is expected to read as zeros.
            ASSERT_EQ(record, written[number]) << "record " << number << " at step " << step;
        }
        // The last step before the first reopening: bytes in the file by now can only come from a
        // spill, not from a close.
        if (step == 499) {
            EXPECT_GT(std::filesystem::file_size(path), 0u) << "past the budget, records go to disk";
        }
    }
    direct_access_budget = budget;
    EXPECT_FALSE(write_direct(kUnit, 0, "", 0));
}

// Thousands of records held at once, written in no order and some of them short, so that they share blocks of every
// size; a spill then starts the blocks afresh. Long records fill a block sooner, or have one each.
TEST_F(Units, ManyRecordsHeldAtOnceKeepTheirOwnBytes) {
    struct Case {
        int record_bytes;
        int numbers;
        std::size_t held_before_spill;
    };
    // Twice as many random writes as numbers reach about 86% of the numbers, some 7,800 of 9,000
    // in the first case, which is well past its budget of 6,000 records.
    for (const Case& each : {Case{52, 9000, 6000}, Case{4096, 4000, 2500}, Case{70000, 300, 200}}) {
        SCOPED_TRACE(each.record_bytes);
        using Record = std::vector<unsigned char>;
        const std::size_t budget =
            std::exchange(direct_access_budget, each.held_before_spill * static_cast<std::size_t>(each.record_bytes));
        ASSERT_TRUE(open_direct(kUnit, path, OpenAs::Replacement, each.record_bytes));
        std::map<int, Record> written;
        std::mt19937 random(7);
        const auto check_all = [&](const char* when) {
            // One number beyond the range is read too, as a record that was not written. The 0xee
            // filling exposes bytes that read_direct leaves untouched, since missing records and
            // the tails of short ones must come back as zeros.
            for (int number = 1; number <= each.numbers + 1; ++number) {
                Record record(each.record_bytes, 0xee);
                ASSERT_TRUE(read_direct(kUnit, number, record.data(), each.record_bytes));
                const auto found = written.find(number);
                ASSERT_EQ(record, found != written.end() ? found->second : Record(each.record_bytes, 0))
                    << "record " << number << " " << when;
            }
        };
        for (int step = 1; step <= 2 * each.numbers; ++step) {
            const int number = static_cast<int>(random() % each.numbers) + 1;
            // Every fifth write is short, possibly of no bytes. Where it replaces a longer record,
            // the old tail must not show through.
            const int bytes = step % 5 == 0 ? static_cast<int>(random() % each.record_bytes) : each.record_bytes;
            Record record(each.record_bytes, 0);
            for (int byte = 0; byte < bytes; ++byte) record[byte] = static_cast<unsigned char>(random());
            written[number] = record;
            ASSERT_TRUE(write_direct(kUnit, number, record.data(), bytes));
            // At this step fewer records have been written than the budget allows, so all of them
            // are still in memory.
            if (step == static_cast<int>(each.held_before_spill) - 1) check_all("before the spill");
        }
        EXPECT_GT(std::filesystem::file_size(path), 0u) << "the budget was passed";
        check_all("after the spill");
        ASSERT_TRUE(close_unit(kUnit, Disposal::Keep));
        ASSERT_TRUE(open_direct(kUnit, path, OpenAs::Existing, each.record_bytes));
        check_all("after reopening");
        ASSERT_TRUE(close_unit(kUnit, Disposal::Keep));
        direct_access_budget = budget;
    }
}

}  // namespace
}  // namespace korvane::test
