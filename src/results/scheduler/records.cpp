#include "results/scheduler/records.h"

#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/files/files.h"
#include "foundation/text/text.h"

namespace korvane {

Record& Record::bare(std::string_view text) {
    if (!text_.empty()) text_ += ',';
    text_ += text;
    return *this;
}

Record& Record::integer(int64_t value, int width, int digits) { return bare(format_i(value, width, digits)); }
Record& Record::real(float value) { return bare(RELSTR(value)); }
Record& Record::word(std::string_view word) { return bare(concat("\"", word, "\"")); }

Record record_of_nest() {
    Record record;
    if (cfiles.FILSFX != "DAT") record.text(cfiles.FILSFX.field());
    return record.text(cinfrm.NSTNAM.field());
}

bool RecordFile::open(std::string_view stem, std::string_view role) {
    const std::string path = data_path(with_set_extension(stem, "TMP"));
    if (counter_ < 0 && UNFDEL(file_.unit(), path)) counter_ = 0;
    if (counter_ >= 0 && file_.open_records(path, record_bytes_)) return true;
    warn("OUTRSV: UNABLE TO OPEN TEMP ", role, " FILE", path);
    return false;
}

void RecordFile::append(const Record& record) {
    constexpr std::string_view kRecordEnd = "\r\n";
    const int room = record_bytes_ - static_cast<int>(kRecordEnd.size());
    if (LENS(record.str()) > room) warn("OUTRSV: RECORD TOO LONG, END CUT OFF:", record.str());
    const std::string bytes = concat(padded(record.str(), room), kRecordEnd);
    if (!write_direct(file_.unit(), ++counter_, bytes.data(), record_bytes_)) {
        warn("OUTRSV: UNABLE TO WRITE RECORD", counter_);
    }
}

}  // namespace korvane
