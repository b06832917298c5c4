#pragma once

#include <array>
#include <cstddef>

#include "platform/paged_table.h"

namespace korvane {

/// The record of the shape-save file that outlines are being packed into or unpacked from.
struct PackingBuffer {
    std::array<std::byte, kRecordBytes> PKBUF{};  ///< the record
    int PKRECM = 0;                               ///< its number, 0 for none
    bool PKDRTY = false;                          ///< it changed since it was read
    int PKPOS = 0;                                ///< bytes of it that the last stream passed
    int PKFILL = 0;                               ///< bytes used in record `PKCUR`
    int PKCUR = 0;                                ///< record in which the next outline starts
    bool PKNEW = true;                            ///< there is no such record yet
};
inline PackingBuffer pcksav;

}  // namespace korvane
