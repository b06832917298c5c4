// Private to the scheduler files: their records, and the order records of a sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cpick.h"
#include "foundation/storage/paging.h"
#include "results/files/files.h"
#include "results/parts/parts.h"

namespace korvane {

/// Builds a record of comma-separated fields.
class Record {
public:
    Record& bare(std::string_view text);
    Record& integer(int64_t value, int width, int digits = 1);
    Record& real(float value);

    /// In quotes: a word as it is, and a text trimmed to at least one character.
    Record& word(std::string_view word);
    Record& text(std::string_view text) { return word(at_least_a_blank(text)); }

    const std::string& str() const { return text_; }

private:
    std::string text_;
};

/// A record that begins with the set extension, unless that is the usual one, and the nest's name.
Record record_of_nest();

/// One of the three files, with the counter of its last record.
class RecordFile {
public:
    RecordFile(int unit, int record_bytes, int& counter)
        : file_(unit, "OUTRSV"), record_bytes_(record_bytes), counter_(counter) {}

    /// A negative counter starts the file anew. False, after a warning that names its `role`, when it fails.
    bool open(std::string_view stem, std::string_view role);

    /// Writes the next record, filled with blanks up to its CR LF. One that is too long is cut, with a warning.
    void append(const Record& record);

private:
    ResultFile file_;
    int record_bytes_;
    int& counter_;
};

/// So many pieces of a part, with the names that they go by.
struct OrderedPieces {
    int part = 0;
    int quantity = 0;
    PartNames names;
};

/// What a walk over a sheet's picks writes to, and carries from page to page.
struct OrderOutput {
    NestTail tail;
    RecordFile& orders;
    const ResultFile& cut_file;
    PieceMemo<std::vector<OrderedPieces>> members;
};

/// For that walk: an order record for each piece cut, and a line of the cut file for each of its shapes; a kit that
/// goes out whole has one line for each torch.
void ROROUT(const PageVisit& page, OrderOutput& output);

}  // namespace korvane
