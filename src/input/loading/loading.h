// Loading: the geometry files of a nest's parts and plates are read, simplified and stored for the search.
#pragma once

#include "foundation/storage/paging.h"

namespace korvane {

/// Prepares the nest whose lists were just read: geometry, fit check, part sequences and an empty pick store.
void INTNSN();

/// For a walk over `ckits`: loads the parts of the page. The first page empties the shape store.
void LODPRT(const PageVisit& page);

/// For a walk over `ckpls`, after the parts: loads the plates of the page.
void LODPLT(const PageVisit& page);

}  // namespace korvane
