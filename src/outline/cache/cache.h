// Spacing outlines are costly to build, so they are kept: those of a pair of parts in the shape-save file, those of
// a part on a remnant in that plate's save file.
//
// Both files may outlive the nest, while names are reused and cut short. So every entry is sealed with a
// `Fingerprint` of all that shaped it (the spacings, and the unturned points of both items), and an entry that is
// stale or damaged is a miss. With no file open every lookup is a miss and nothing is stored.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/geometry/stores/stores.h"
#include "platform/fixed_text.h"
#include "platform/plane.h"

namespace korvane {

/// The pool handle of the name under which a part's outlines are kept. A forced mirror copy has one of its own.
int outline_name(int part);

/// A named item as it lies: reflected in x when mirrored, then turned counter-clockwise, then moved.
struct Figure {
    FixedText<20> key;
    float angle = 0;  ///< degrees
    Point position;
    bool mirrored = false;
};

/// The spacing outline of a moving part against a placed part or a hole. It has one loop set for each orientation
/// of the mask: the part at `angle` plus that quarter turn, and in the second pass with `mirrored` inverted.
struct OutlinePair {
    Figure part;
    Figure object;
    int hole = 0;  ///< contour record of the hole, 0 for a placed part
    int mask = 0;
    std::uint64_t fingerprint = 0;
};

/// Whether every orientation of the pair is in the cache.
bool SRCHPT(const OutlinePair& pair);

/// Replaces the store by the cached outline, brought to where the pair lies now. False, with the store empty, when
/// it cannot be read.
bool RSTPRT(const OutlinePair& pair, PointStore& store);

/// Keeps those sets of the store that the cache lacks.
void SAVPRT(const OutlinePair& pair, PointStore& store);

/// Opens the shape-save file on `mpsave.MUNIT`, creating a missing one and starting a damaged one afresh.
bool open_pair_cache(std::string_view path);

/// Writes out the pages in memory and the header, so that the file can serve a later nest.
void flush_pair_cache();

/// The outline of a part against the remnant being nested.
struct PlateOutline {
    int part = 0;
    float angle = 0;  ///< degrees
    int mask = 0;
    std::uint64_t fingerprint = 0;
};

/// Replaces the store by the saved outline. False when there is none; the store may then have been emptied.
bool SAVLOD(const PlateOutline& outline, PointStore& store);

/// Adds the store to the plate's save file.
void SAVSTR(const PlateOutline& outline, PointStore& store);

/// Opens a plate's save file on `cfiles.SAVUNT`, creating a missing one and starting a damaged one afresh.
bool open_plate_saves(std::string_view path);

/// Writes out and closes the plate's save file, when one is open.
void close_plate_saves();

}  // namespace korvane
