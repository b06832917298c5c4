// The pick store's housekeeping: where its chains lie on the work file, and how a candidate starts again.
// The store itself is the record `cpick`.
#pragma once

namespace korvane {

/// Sets the search up for a nest whose order lists are built: an empty store from `first_record` of the master work
/// file on, both slot selectors at 1, and nothing left of the nest before.
void start_pick_store(int first_record);

/// Moves both candidate chains behind the pass solutions and extends the work file for them.
void move_candidate_chains();

/// Drops the picks of a candidate slot.
void clear_candidate(int slot);

/// Gives a candidate slot the quantities and job counters that the pass solution has left.
void restock_candidate(int slot);

/// The quantity table, and the column of the job counters, of the pass solution being filled.
int pass_table();

/// The nests that the pass has committed so far.
int committed_nests();

}  // namespace korvane
