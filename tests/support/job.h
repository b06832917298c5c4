// Whole jobs for tests, each in a folder of its own:
//
//     Job job;
//     job.set("Kerf", 2).set("MethodList", "1;5");
//     job.add_part("RING", {circle(80), {circle(50)}}, 6).set("Priority", 3);
//     job.add_plate("STOCK", 1000, 500).set("LeftTrim", 20);
//     const JobResult result = job.run();
//     EXPECT_TRUE(result.done_ok()) << result.error_log;
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZORKorvane.h"
#include "support/figures.h"
#include "support/scratch.h"

namespace korvane::test {

/// One line of a job file. Its fields go by their names in the JSON report; a name it does not have throws.
class Fields {
public:
    /// From a list of names and defaults: "Kerf=1|Comment=".
    explicit Fields(std::string_view defaults);

    /// A text is written in quotes, a bool as "Yes" or "No".
    Fields& set(std::string_view name, std::string_view text);
    Fields& set(std::string_view name, double number);
    Fields& set(std::string_view name, std::same_as<bool> auto yes) { return set(name, yes ? "Yes" : "No"); }

    /// Writes the field exactly so.
    Fields& set_raw(std::string_view name, std::string_view characters);

    /// The field as the engine reads it, without quotes.
    std::string text(std::string_view name) const;
    double number(std::string_view name) const;
    std::string line() const;

private:
    std::size_t position(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> fields_;
};

/// The three input files of one nest. Unless told otherwise: kerf 0, separation 5, frame 5, every quarter turn, plates
/// as listed, sequence 1 and method 1, no time limit, no remnants kept.
struct Nest {
    std::string name;  ///< in the nest list and in the names of the files
    Fields parameters;
    std::deque<Fields> parts;
    std::deque<Fields> plates;
    Fields list_entry;  ///< Name, Material, Status and Selected
};

struct Message {
    int code;
    int type;
    std::string text;  ///< up to its NUL, without trailing blanks
    std::string part;
};

struct Progress {
    int value;
    int maximum;
    float percent;
};

struct JobResult {
    std::vector<Message> messages;  ///< status lines too
    std::vector<Progress> progress;
    std::string error_log;
    std::string output_log;

    /// Whether the last message is "KORVANE done OK!".
    bool done_ok() const;

    /// The part names of the messages with this code: 71 may not fit, 72 not nested.
    std::vector<std::string> parts_reported(int code) const;
};

/// The folder holds "work" (logs and work files), "data" (lists and results) and "geometry" (on the search path).
/// Paths given to a job are relative to it.
class Job {
public:
    static constexpr const char* kUser = "tester";

    /// A job of one nest, JOB1, as yet without parts or plates.
    Job();

    /// Starts a further nest. `nest`, `set` and the `add_` functions act on the latest.
    Nest& add_nest(std::string_view name);
    Nest& nest() { return nests.back(); }
    const Nest& nest() const { return nests.back(); }

    /// Sets a field of the parameters line.
    template <class Value>
    Job& set(std::string_view name, const Value& value) {
        nest().parameters.set(name, value);
        return *this;
    }

    /// Adds a line to the part list, and its geometry file.
    Fields& add_part(std::string_view name, const Figure& figure, int quantity = 1);

    /// Only the line: its geometry is given elsewhere, or is missing.
    Fields& list_part(std::string_view name, int quantity = 1);

    Fields& add_plate(std::string_view inventory_id, float length, float width, int quantity = 1);

    /// Adds a plate with a geometry file of this name, which must not begin with STR or STP.
    Fields& add_remnant(std::string_view remnant_id, const Figure& figure);

    /// Lays the job out on disk. `run` and `load` do so when nobody has; call it first to change or delete a file.
    void write();

    /// Runs the job through the engine class, as the first job of a process would be run.
    JobResult run();

    /// Instead of a run: reads and loads the first nest, and leaves the logs and work files open until the job goes, so
    /// that routines of the search can be called. `set_options` is called once the options have their defaults.
    /// False when the nest could not be read.
    bool load(const std::function<void()>& set_options = {});

    std::string path(std::string_view relative) const { return folder_ / relative; }
    std::string read(std::string_view relative) const { return read_file(path(relative)); }
    bool exists(std::string_view relative) const;

    /// The sorted names of the files in a folder that end so.
    std::vector<std::string> list(std::string_view folder, std::string_view ending = "") const;

    /// The paths of the nest files that a run wrote for the latest nest, in the order of their numbers.
    std::vector<std::string> sheet_files() const;

    /// What the error log holds so far.
    std::string error_log() const;

    bool metric = true;
    std::deque<Nest> nests;
    Fields machine;  ///< Name, SetupTime, OperatorRate, BurdenRate, BedLength, BedWidth, Description
    Fields tool;     ///< Name, Id, Number, Type, MinimumSpacing, MaximumSpacing
    std::map<std::string, std::vector<Figure>> geometry;  ///< the shapes of each geometry file, by its name
    std::map<std::string, std::string> files;             ///< further files, or ones to replace, by path

    std::function<void(ZORKVEngine&)> configure;                   ///< called just before the run
    std::function<void(ZORKVEngine&, const Message&)> on_message;  ///< called during it; may send commands

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

private:
    ScratchFolder folder_;
    bool written_ = false;
    bool loaded_ = false;
};

}  // namespace korvane::test
