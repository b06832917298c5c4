// Committing: the best candidate of a plate joins the pass solution, with its duplicates and its remnant number; after
// a pass, the worse of the two pass solutions makes room for the next.
#pragma once

namespace korvane {

/// Whether a nest may have more duplicates than there are plates left.
enum class StockRule { Respect, Ignore };

/// Commits the best candidate, which must hold picks.
void UPDPLT(StockRule stock);

/// Closes a pass and clears a pass solution for the next: with `keep_better` the worse of the two, else the same.
void UPDNST(bool keep_better = true);

/// Takes the next free remnant number.
int NEWRID();

/// Takes so many consecutive remnant numbers and returns the first.
int NEWRRD(int count);

}  // namespace korvane
