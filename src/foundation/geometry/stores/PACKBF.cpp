/*
 * Copies bytes into the stream's record buffer in runs, writing the buffer out when it is full and
 * more bytes remain. A chained record gives up its last bytes to the number of the record that
 * follows.
 */
#include <algorithm>
#include <cstring>

#include "foundation/geometry/stores/packing.h"
#include "mpsave.h"

namespace korvane {

void PACKBF(PackedStream& stream, const void* source, int bytes) {
    const bool chained = stream.mode == PackedStream::Mode::Chained;
    const int usable = chained ? kRecordBytes - static_cast<int>(sizeof mpsave.MFREE) : kRecordBytes;
    auto* const buffer = static_cast<std::byte*>(stream.buffer);
    const auto* next = static_cast<const std::byte*>(source);
    while (bytes > 0) {
        if (stream.position == usable) {
            if (chained) std::memcpy(buffer + usable, &mpsave.MFREE, sizeof mpsave.MFREE);
            BWRITE(stream.unit, stream.record, buffer);
            // The link just written and the new record number must be the same `MFREE`, so it
            // advances only afterwards.
            stream.record = chained ? mpsave.MFREE : stream.record + stream.step;
            if (chained) mpsave.MFREE += stream.step;
            stream.position = 0;
        }
        const int run = std::min(bytes, usable - stream.position);
        std::copy_n(next, run, buffer + stream.position);
        stream.position += run;
        next += run;
        bytes -= run;
    }
}

}  // namespace korvane
