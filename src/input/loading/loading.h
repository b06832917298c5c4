// Loading: the geometry files of a nest's parts and plates are read, simplified and stored for the search.
#pragma once

#include "foundation/storage/paging.h"

namespace korvane {

// Values of `ckits.TOOLCN` and `ckpls.PLTFLG` for geometry that cannot be used.
inline constexpr int kNoUsableShape = -1;  ///< also a damaged file, or a shape too large for the tables
inline constexpr int kGeometryFileMissing = -2;
inline constexpr int kFaultyOutline = -3;  ///< of a part
inline constexpr int kSecondShape = -3;    ///< of a plate

/// Prepares the nest whose lists were just read: geometry, fit check, part sequences and an empty pick store.
void INTNSN();

/// For a walk over `ckits`: loads the parts of the page. The first page empties the shape store.
void LODPRT(const PageVisit& page);

/// For a walk over `ckpls`, after the parts: loads the plates of the page.
void LODPLT(const PageVisit& page);

}  // namespace korvane
