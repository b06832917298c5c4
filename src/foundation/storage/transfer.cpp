/*
 * Sends each transfer through the cache or straight to the work file, as `cache_is_on` says at
 * that moment. The cache uses the uncached pair here for its own file too, so its failures are
 * reported in the same way.
 */
#include "foundation/log/log.h"
#include "foundation/storage/cache.h"
#include "foundation/storage/storage.h"

namespace korvane {
namespace {

// Reads, writes and closings share this flag: after one failed read, a failed write is silent too
// until `forget_work_file_failure`.
bool failure_reported = false;

template <class... Items>
void report_once(const Items&... items) {
    if (!failure_reported) fail(items...);
    failure_reported = true;
}

int advance(int& record, int step) {
    // Record 5 with step 3 becomes 8. A step of 0 or below leaves the record alone but is still
    // returned.
    if (step > 0) record += step;
    return step;
}

}  // namespace

void forget_work_file_failure() { failure_reported = false; }

void read_uncached(int unit, int record, void* buffer, int bytes) {
    if (!read_direct(unit, record, buffer, bytes)) report_once("BREAD: CAN NOT READ WORK FILE:", unit, record);
}

void write_uncached(int unit, int record, const void* buffer, int bytes) {
    if (!write_direct(unit, record, buffer, bytes)) report_once("BWRITE: CAN NOT WRITE WORK FILE:", unit, record);
}

void BREAD(int unit, int record, void* buffer, int bytes) {
    (cache_is_on() ? read_cached : read_uncached)(unit, record, buffer, bytes);
}

void BWRITE(int unit, int record, const void* buffer, int bytes) {
    (cache_is_on() ? write_cached : write_uncached)(unit, record, buffer, bytes);
}

int BREAD(int unit, int& record, void* buffer, int bytes, int step) {
    BREAD(unit, record, buffer, bytes);
    return advance(record, step);
}

int BWRITE(int unit, int& record, const void* buffer, int bytes, int step) {
    BWRITE(unit, record, buffer, bytes);
    return advance(record, step);
}

void close_work_file(int unit, Disposal disposal) {
    if (!is_open(unit)) return;
    // This has to come before the closing, as `BWRFIL` does nothing for a unit that is not open.
    BWRFIL(unit);
    const bool closed = close_unit(unit, disposal);
    // A file that is to be deleted has no contents to lose, so its failure is not reported.
    if (!closed && disposal == Disposal::Keep) report_once("BWRITE: CAN NOT WRITE WORK FILE:", unit);
}

}  // namespace korvane
