/*
 * Describes a nesting job as lines of named fields, writes it to files, runs the engine on it and
 * collects the results. The add functions only change lists in memory; write() turns them into
 * files, which run() and load() do by themselves only if it has not happened before. run() drives
 * the engine through its public interface, while load() stops after the input stage and leaves the
 * core's global state for a test to look at.
 */
#include "support/job.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "cfiles.h"
#include "commio.h"
#include "foundation/storage/storage.h"
#include "input/loading/loading.h"
#include "input/nest_input/nest_input.h"
#include "lastol.h"

namespace korvane::test {

namespace {

namespace fs = std::filesystem;

// The order counts: Fields::line() writes the values in this order and drops the names.
constexpr std::string_view kParameters =
    "NestName=|Date=03/01/2027|Time=07:30:00|Material=STEEL|Kerf=0|MaximumNestTime=9999|Density=7.8|Thickness=6|"
    "MinimumNestTime=9999|Amps=0|Separation=5|DesPltUtil=99|Volts=0|DesRemUtil=99|ScrapCost=0|Frame=5|BestAngle=No|"
    "RefineCost=0|Tool=TORCH|TimeVsEff=------->|PierceDiameter=0|NumberOfTorches=1|MinimumRemnLength=0|"
    "NumberOfStacks=1|MinimumRemnWidth=0|PlateSel=AsListed|MaximumCutSpeed=1500|MinimumRemnArea=0|PartDeviation=180|"
    "MaximumRapidSpeed=15000|MinimumUsedLength=0|PartIncrement=0|PierceTime=2|MinimumUsedWidth=0|Grain90=Yes|"
    "Grain180=Yes|Grain270=Yes|GrainMirror=No|Comment=|MinimumUsedArea=0|NestAlias=|SequenceList=1|MethodList=1|"
    "MaxPlates=0|JobSpaning=0|FillerSpaning=0|MaximumOpenOrder=0";
// A column named by a number has its own position as its name: "9" is the ninth value of the line.
constexpr std::string_view kPart =
    "Assembly=FRAME|Subassembly=BASE|PartName=|GrainControl=Yes|Orientation=0|MirrorString=No|Quantity=1|Job=ORDER7|"
    "9=|10=|11=|Grain90=Yes|Grain180=Yes|Grain270=Yes|HighVolume=No|Deviation=0|Increment=0|Priority=500|Filter=|"
    "ToolConstraint=0|Comment=|Date=03/15/2027";
constexpr std::string_view kPlate =
    "InventoryID=|RemnantID=|Length=0|Width=0|Quantity=1|Cost=1|RemnantEdge=Straight|Comment=|LeftTrim=0|TopTrim=0|"
    "RightTrim=0|BottomTrim=0|ClampSize=0|ClampMode=No|ClampList=";
constexpr std::string_view kListEntry =
    "Name=|Material=STEEL|3=0001|4=000000|5=000000|Status=SCHD|7=000000|8=000000|Selected=YES";
constexpr std::string_view kMachine =
    "Name=GANTRY|SetupTime=10|3=|4=|OperatorRate=30|BurdenRate=50|7=|8=|BedLength=50000|BedWidth=50000|11=|12=|"
    "Description=TEST MACHINE";
// The Id is the one that `Tool` in kParameters refers to.
constexpr std::string_view kTool =
    "Name=OXYFUEL|Id=TORCH|3=|4=|5=|Number=1|7=|Type=CUT|9=|10=|11=|12=|13=|14=|15=|MinimumSpacing=0|"
    "MaximumSpacing=50000";

/// "INF" and the like go before the last component of a nest's name.
std::string input_path(std::string_view prefix, std::string name) {
    // Without a folder the search yields npos, and adding 1 makes that 0: "JOB1" becomes
    // data/INFJOB1.DAT, and "sub/JOB1" becomes data/sub/INFJOB1.DAT.
    name.insert(name.find_last_of("/\\") + 1, prefix);
    return "data/" + name + ".DAT";
}

std::string list_text(const std::deque<Fields>& lines) {
    // Part and plate lists begin with four header lines; the other input files are written without
    // them.
    std::string text = "header\nheader\nheader\nheader\n";
    for (const Fields& fields : lines) text += fields.line();
    return text;
}

// Going through c_str() ends the text at its first NUL, whatever the string holds after it.
std::string up_to_nul(const std::string& text) { return std::string(trimmed(text.c_str())); }

}  // namespace

Fields::Fields(std::string_view defaults) {
    std::istringstream stream{std::string(defaults)};
    for (std::string field; std::getline(stream, field, '|');) {
        // Splits at the first equals sign, so a value may contain more of them. Each default needs
        // one, even when its value is empty.
        const std::size_t equals = field.find('=');
        fields_.emplace_back(field.substr(0, equals), field.substr(equals + 1));
    }
}

std::size_t Fields::position(std::string_view name) const {
    const auto found = std::ranges::find_if(fields_, [&](const auto& field) { return field.first == name; });
    // A misspelt name in a test stops it here instead of leaving the default in place unnoticed.
    if (found == fields_.end()) throw std::invalid_argument(concat("no field is named ", name));
    return static_cast<std::size_t>(found - fields_.begin());
}

// Stores the characters without quotes, as numbers need it; the text form of set() adds them.
Fields& Fields::set_raw(std::string_view name, std::string_view characters) {
    fields_[position(name)].second = characters;
    return *this;
}

Fields& Fields::set(std::string_view name, std::string_view text) { return set_raw(name, concat("\"", text, "\"")); }

Fields& Fields::set(std::string_view name, double number) {
    char digits[400];
    // Six fixed decimals always bring a decimal point, so stripping zeros cannot eat into the
    // whole part: 450 goes from "450.000000" over "450." to "450". The buffer has room for the
    // largest double, which has 309 digits before the point.
    std::string text(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 6).ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return set_raw(name, text);
}

std::string Fields::text(std::string_view name) const {
    const std::string& raw = fields_[position(name)].second;
    // Takes off quotes only as a pair; the size check keeps a lone quote from counting as both.
    return raw.size() >= 2 && raw.starts_with('"') && raw.ends_with('"') ? raw.substr(1, raw.size() - 2) : raw;
}

// Text that does not start with a number counts as 0.
double Fields::number(std::string_view name) const { return std::atof(text(name).c_str()); }

std::string Fields::line() const {
    std::string text;
    for (const auto& field : fields_) text += field.second + ",";
    // The comma after the last value becomes the line end, so there must be at least one field.
    text.back() = '\n';
    return text;
}

// The message has to be the very last one; a run that sent none has not succeeded.
bool JobResult::done_ok() const { return !messages.empty() && messages.back().text == "KORVANE done OK!"; }

// Names come in the order of the messages, and a part reported twice is listed twice.
std::vector<std::string> JobResult::parts_reported(int code) const {
    std::vector<std::string> names;
    for (const Message& message : messages) {
        if (message.code == code) names.push_back(message.part);
    }
    return names;
}

Job::Job() : machine(kMachine), tool(kTool) { add_nest("JOB1"); }

Job::~Job() {
    // Only load() leaves units open after it returns; they are closed here so that the next test
    // can start afresh.
    if (loaded_) close_all_units();
}

Nest& Job::add_nest(std::string_view name) {
    // The name goes into the parameters and the list entry alike, and write() also builds the file
    // names from it.
    nests.push_back(
        {std::string(name), Fields(kParameters).set("NestName", name), {}, {}, Fields(kListEntry).set("Name", name)});
    return nest();
}

// Adds the order line alone, for a part whose geometry is missing or comes from elsewhere. The
// reference stays valid while more parts are appended, because a deque does not move its elements
// then.
Fields& Job::list_part(std::string_view name, int quantity) {
    return nest().parts.emplace_back(kPart).set("PartName", name).set("Quantity", quantity);
}

Fields& Job::add_part(std::string_view name, const Figure& figure, int quantity) {
    // Geometry is kept by name, so adding a name again replaces the figure but still adds another
    // order line.
    geometry[std::string(name)] = {figure};
    return list_part(name, quantity);
}

Fields& Job::add_plate(std::string_view inventory_id, float length, float width, int quantity) {
    Fields& plate = nest().plates.emplace_back(kPlate);
    return plate.set("InventoryID", inventory_id).set("Length", length).set("Width", width).set("Quantity", quantity);
}

Fields& Job::add_remnant(std::string_view remnant_id, const Figure& figure) {
    geometry[std::string(remnant_id)] = {figure};
    // The outline is the last contour, and its box gives the plate its size. A figure without
    // contours gives an empty box.
    const Box box = figure.contours.empty() ? Box{} : figure.contours.back().facts.box;
    return add_plate("OFFCUT", box.length(), box.width()).set("RemnantID", remnant_id).set("RemnantEdge", "Contour");
}

void Job::write() {
    std::map<std::string, std::string> all{
        {concat("work/workdir.", kUser), path("data") + "\n1\n" + path("geometry") + "\n0\n"},
        {"data/MACHTOOL.DAT", machine.line() + tool.line()},
        {"data/PARTMARK.DAT", ""}};
    for (const Nest& listed : nests) {
        all["data/NESTLIS.LIS"] += listed.list_entry.line();
        all[input_path("INF", listed.name)] = listed.parameters.line();
        all[input_path("PRT", listed.name)] = list_text(listed.parts);
        all[input_path("PLT", listed.name)] = list_text(listed.plates);
    }
    for (const auto& [name, figures] : geometry) {
        // The entry is made even for a shape with no figures, which gives an empty file.
        std::string& bytes = all["geometry/" + name + ".VXM"];
        for (const Figure& figure : figures) bytes += geometry_bytes(figure, name);
    }
    // Comes last so that a test can replace any generated file by listing its path in `files`.
    for (const auto& [relative, bytes] : files) all[relative] = bytes;

    fs::create_directories(path("geometry"));
    for (const auto& [relative, bytes] : all) write_file(path(relative), bytes);
    // From now on run() and load() leave the files alone; after a change to the job a test has to
    // call write() again.
    written_ = true;
}

JobResult Job::run() {
    if (!written_) write();
    // A global that outlives the engine object, so it is emptied before each run.
    lastol = "";
    JobResult result;
    ZORKVEngine engine;
    engine.SetWorkDirectory(path("work"));
    engine.SetCallingUser(kUser);
    engine.SetMetric(metric);
    engine.SetProgressCallback([&](int value, int maximum, float percent) {
        result.progress.push_back({value, maximum, percent});
    });
    engine.SetMessageCallback([&](const ZORKVEngineMessage& sent) {
        // Copies the texts, so the messages remain usable after the callback and the engine are
        // gone.
        result.messages.push_back(
            {sent.GetCode(), sent.GetType(), up_to_nul(sent.GetMessage()), up_to_nul(sent.GetPartName())});
        if (on_message) on_message(engine, result.messages.back());
    });
    // Called after the settings above, so a test can override them or the callbacks.
    if (configure) configure(engine);
    engine.Run();

    result.error_log = error_log();
    for (const std::string& name : list("work", ".out")) result.output_log += read("work/" + name);
    return result;
}

bool Job::load(const std::function<void()>& set_options) {
    constexpr int kInputUnit = 10;
    if (!written_) write();
    // Set before anything is opened, so the destructor closes the units even when loading fails
    // halfway.
    loaded_ = true;
    close_all_units();
    lastol = "";
    start_core(path("work"), kUser, metric);
    cfiles.DATDIR = path("data");
    cfiles.SRCHPT = {path("geometry")};
    cfiles.NSRCH = 1;
    // Runs once the core has started and the folders are set, so a test can change either before
    // the input is read.
    if (set_options) set_options();

    // Only the first nest is read; if that fails, the next stage is not entered.
    if (!INFINT(kInputUnit, nests.front().name)) return false;
    INTNSN();
    return true;
}

bool Job::exists(std::string_view relative) const { return fs::exists(path(relative)); }

std::vector<std::string> Job::list(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> names;
    // With an error code a missing folder gives an empty list instead of an exception.
    std::error_code no_such_folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(path(folder), no_such_folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(name);
    }
    // The order of a directory listing is unspecified, and tests compare these names in sequence.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Job::sheet_files() const {
    constexpr std::string_view kEnding = "_001.VXM";
    const fs::path stem = fs::path("data") / nest().parameters.text("NestName");
    const std::string folder = stem.parent_path().string();
    const std::string name = stem.filename().string();

    std::vector<std::string> paths;
    for (const std::string& file : list(folder, ".VXM")) {
        // Of kEnding only the length counts here: for JOB1 a file name must have 12 characters,
        // which leaves out JOB10_001.VXM.
        if (file.starts_with(name) && file.size() == name.size() + kEnding.size())
            paths.push_back(path(folder + "/" + file));
    }
    // Compares the last seven characters, such as "002.VXM", so the character before the number
    // has no say. Equal numbers stay in name order.
    std::ranges::stable_sort(paths, {},
                             [&](const std::string& file) { return file.substr(file.size() - kEnding.size() + 1); });
    return paths;
}

std::string Job::error_log() const {
    // After load() the message file is still open, and its latest lines might not have reached the
    // disk.
    if (loaded_) flush_unit(commio.MSGUNT);
    std::string text;
    for (const std::string& name : list("work", ".err")) text += read("work/" + name);
    return text;
}

}  // namespace korvane::test
