// The exchange method: a plate's job is written to files for an outside nesting program, and its answer is read back.
// The engine starts no program. It reads the answer that it finds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gencom.h"

namespace korvane {

/// Called when the exchange files are complete and before the answer is read: the place at which an outside program
/// would run. Empty in the library.
inline std::function<void()> run_outside_program;

/// A part that goes to a whole-plate method.
struct OfferedPart {
    int part;
    int copies;
    int group;  ///< priority group; negative for fillers
};

/// One exchange for the plate in slot `cinfrm.MTHIDX`. Its files take the names of the job's own input files, which
/// wait aside meanwhile and are put back when the object goes. A step that fails has warned, and returns false.
class Exchange {
public:
    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange();

    /// Writes the plate and parameter files, and starts the part and contour files.
    bool begin();

    /// Writes a part's line and its outlines.
    bool add(const OfferedPart& offer);

    /// Writes the plates' outlines, and closes the files.
    bool finish();

    /// Gives the outside program its turn, and collects from its error file the pieces that it rejected. An error file
    /// that cannot be opened is warned of and names none: the answer is read all the same.
    void run(std::vector<int>& rejected);

private:
    struct BorrowedName {
        std::string path;
        std::string aside;  ///< where the file of that name waits; empty when there was none
    };

    bool create(int unit, const std::string& path);
    bool write_file(std::string_view prefix, int blank_lines, std::string_view line);

    std::vector<BorrowedName> borrowed_;
};

/// Reads the last layout of the outside program's "Output.txt" in the current directory, and deletes the file.
/// Lines that name no part, or more copies than are left, are dropped with a warning.
bool read_exchange_result(GrowingArray<LayoutPiece>& pieces);

}  // namespace korvane
