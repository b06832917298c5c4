/*
 * Reads a saved store back; slot 1 stands for entry `csave.SVFRST`.
 */
#include "cfiles.h"
#include "csave.h"
#include "foundation/geometry/stores/stores.h"

namespace korvane {

bool REDBOL(int slot, PointStore& store) {
    return read_store(store, cfiles.PAGUNT, csave.SVFRST + slot - 1, csave.SVPOS);
}

}  // namespace korvane
