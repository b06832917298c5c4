// A number mistyped in any of the job's files is read as before, but the run says so: one warning line that names
// the file, the line and the field, and a notice at the end.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "rectnest/exchange/exchange.h"
#include "support/job.h"

namespace korvane::test {
namespace {

// One way to spoil a good job, with the single warning that the run must give for it.
struct Mistake {
    const char* name;
    std::function<void(Job&)> make;
    const char* file;     ///< relative to the job's folder, or to the work folder for the exchange answer
    const char* warning;  ///< the line, with the file's path where the braces stand
};

// Start of the line for rows whose warning does not begin with a blank. Rows that do begin with
// one bring their whole line, because the value taken is not 0 or because the field count is what
// is reported.
constexpr const char* kNotANumber = " WARNING: NOT A NUMBER; TAKEN AS 0: {}, ";

// A decimal comma splits one field in two: Separation "5,0" turns the 47 fields of the parameters
// line into 48, so the count is reported and not a bad number. In a list field only the bad entry
// is quoted, as "x" from "1;x". The names also become test names, so they must be unique and made
// of letters and digits.
const Mistake kMistakes[] = {
    {"Parameter", [](Job& job) { job.nest().parameters.set_raw("NumberOfTorches", "2O"); }, "data/INFJOB1.DAT",
     "PARAMETERS LINE, FIELD 22 NumberOfTorches: \"2O\""},
    {"InnerSeparation", [](Job& job) { job.nest().parameters.set_raw("Separation", "5;2x"); }, "data/INFJOB1.DAT",
     "PARAMETERS LINE, FIELD 11 SeparationI: \"2x\""},
    {"MethodListEntry", [](Job& job) { job.set("MethodList", "1;x"); }, "data/INFJOB1.DAT",
     "PARAMETERS LINE, FIELD 43 MethodList: \"x\""},
    {"ParameterDecimalComma", [](Job& job) { job.nest().parameters.set_raw("Separation", "5,0"); }, "data/INFJOB1.DAT",
     " WARNING: 48 FIELDS WHERE 47 ARE READ (A DECIMAL COMMA?): {}, PARAMETERS LINE"},
    {"PartQuantity", [](Job& job) { job.nest().parts[0].set_raw("Quantity", "2O"); }, "data/PRTJOB1.DAT",
     "PART SHIM, FIELD 7 Quantity: \"2O\""},
    {"PartDeviation", [](Job& job) { job.nest().parts[0].set_raw("Deviation", "12.5mm"); }, "data/PRTJOB1.DAT",
     "PART SHIM, FIELD 16 Deviation: \"12.5mm\""},
    {"PartDecimalComma", [](Job& job) { job.nest().parts[0].set_raw("Increment", "0,5"); }, "data/PRTJOB1.DAT",
     " WARNING: 23 FIELDS WHERE 22 ARE READ (A DECIMAL COMMA?): {}, PART SHIM"},
    {"PlateQuantity", [](Job& job) { job.nest().plates[0].set_raw("Quantity", "50x"); }, "data/PLTJOB1.DAT",
     "PLATE STOCK, FIELD 5 Quantity: \"50x\""},
    {"PlateTrim", [](Job& job) { job.nest().plates[0].set_raw("LeftTrim", "1E2"); }, "data/PLTJOB1.DAT",
     "PLATE STOCK, FIELD 9 LeftTrim: \"1E2\""},
    {"PlateDecimalComma", [](Job& job) { job.nest().plates[0].set_raw("Length", "1000,5"); }, "data/PLTJOB1.DAT",
     " WARNING: 16 FIELDS WHERE 15 ARE READ (A DECIMAL COMMA?): {}, PLATE STOCK"},
    {"ClampPosition",
     [](Job& job) {
         // Only "2O" may be reported, although L, B, grid and G are not numbers either. The first
         // entry spells out std::pair because the element type of the list is deduced from it.
         for (const auto& [key, value] : {std::pair{"LeftTrim", "5"},
                                          {"ClampSize", "40"},
                                          {"ClampMode", "Yes"},
                                          {"ClampList", "2O;L;30;B;grid;G"}})
             job.nest().plates[0].set_raw(key, value);
     },
     "data/PLTJOB1.DAT", "PLATE STOCK, FIELD 15 ClampList: \"2O\""},
    {"Machine", [](Job& job) { job.machine.set_raw("OperatorRate", "3O"); }, "data/MACHTOOL.DAT",
     "LINE 1, FIELD 5 OperatorRate: \"3O\""},
    {"Tool", [](Job& job) { job.tool.set_raw("MaximumSpacing", "5OOOO"); }, "data/MACHTOOL.DAT",
     "LINE 2, FIELD 17 MaximumSpacing: \"5OOOO\""},
    {"PartMarking", [](Job& job) { job.files["data/PARTMARK.DAT"] = "OTHER,1\nSHIM,7x,A,B,C,D\n"; },
     "data/PARTMARK.DAT", "LINE 2, FIELD 2 Number: \"7x\""},
    {"StaticNest", [](Job& job) { job.files["data/STATICNEST.DAT"] = "SET,SHIM,2O\n"; }, "data/STATICNEST.DAT",
     "LINE 1, FIELD 3 MembersPerNest: \"2O\""},
    {"RemnantPosition", [](Job& job) { job.files["data/REMNANT.POS"] = "5O1\n"; }, "data/REMNANT.POS",
     " WARNING: NOT A NUMBER; TAKEN AS 500: {}, LINE 1, FIELD 1 LastRemnantNumber: \"5O1\""},
    {"ProgramPosition", [](Job& job) { job.files["data/POSTPROC.POS"] = "1OO5\n"; }, "data/POSTPROC.POS",
     " WARNING: NOT A NUMBER; TAKEN AS 1000: {}, LINE 1, FIELD 1 NextProgramNumber: \"1OO5\""},
    {"ExchangeAnswer",
     [](Job& job) {
         job.set("MethodList", "7");
         // std::exchange returns the old flag, so the first call writes the answer and later calls
         // write nothing. The flag lives in the lambda, which must be mutable to change it.
         // Output.txt has no folder, so it lands in the work folder that run() has made current.
         run_outside_program = [answered = false]() mutable {
             if (!std::exchange(answered, true)) write_file("Output.txt", "1\n1,0.,0.,0.,N\n");
         };
     },
     "", "LINE 2, FIELD 5 Mirror: \"N\""},
    {"ExchangeRejection",
     [](Job& job) {
         job.set("MethodList", "7");
         // Holds a reference to the fixture's job, so it must not be called after the fixture is
         // gone; the destructor clears it.
         run_outside_program = [&job, answered = false]() mutable {
             if (std::exchange(answered, true)) return;
             write_file(job.path("data/JOB1.ERR"), "Polygon 1O Terminating\n");
             // Mirror is a proper 0 here, which leaves the piece "1O" in the error file as the
             // only mistake.
             write_file("Output.txt", "1\n1,0.,0.,0.,0\n");
         };
     },
     "data/JOB1.ERR", "LINE 1, FIELD 2 Piece: \"1O\""},
};

// Holds a small job without mistakes. A test may change the job first and then calls run(), which
// writes the files; a change made after that would not reach them.
class MistypedNumbers : public ::testing::Test {
protected:
    MistypedNumbers() {
        // The names SHIM and STOCK come back in the expected warnings, so they must match the
        // table.
        job.add_part("SHIM", rectangle(120, 60), 4);
        job.add_plate("STOCK", 1000, 500, 2);
    }
    // The hook and the current folder belong to the whole process and would carry over into the
    // next test. This body runs before the members are destroyed, so the hook is cleared while the
    // job it may refer to still exists.
    ~MistypedNumbers() override {
        run_outside_program = nullptr;
        std::filesystem::current_path(old_folder_);
    }

    /// The lines that report a number, or a line whose fields have moved.
    static std::vector<std::string> number_warnings(const std::string& log) {
        // Other lines of the error log are passed over, so a test can demand an exact list without
        // knowing what else the run logs.
        std::vector<std::string> found;
        for (const std::string& line : lines_of(log)) {
            if (line.find("NOT A NUMBER") != std::string::npos || line.find("ARE READ (A DECIMAL COMMA?)") != line.npos)
                found.push_back(line);
        }
        return found;
    }

    /// Runs in the work folder, where the exchange method finds its answer.
    JobResult run() {
        job.write();
        std::filesystem::current_path(job.path("work"));
        return job.run();
    }

    Job job;

private:
    // Taken while the fixture is built, before run() can change the folder.
    std::filesystem::path old_folder_ = std::filesystem::current_path();
};

// Adds the table row to the same fixture, so the spoilt jobs start from the very job that
// NoneInAGoodJob shows to give no number warning.
class MistypedNumber : public MistypedNumbers, public ::testing::WithParamInterface<Mistake> {};

// Without this check, a warning that the plain job gives by itself could be mistaken for the
// effect of a mistake.
TEST_F(MistypedNumbers, NoneInAGoodJob) {
    const JobResult result = run();
    EXPECT_TRUE(result.done_ok()) << result.error_log;
    EXPECT_THAT(number_warnings(result.error_log), ::testing::IsEmpty());
}

TEST_P(MistypedNumber, IsReportedOnceAndEndsTheRunWithANotice) {
    const Mistake& mistake = GetParam();
    mistake.make(job);
    const JobResult result = run();

    std::string warning = mistake.warning;
    if (!warning.starts_with(' ')) warning = kNotANumber + warning;
    // An empty file name stands for the exchange answer, which the warning names without a folder.
    const std::string path = *mistake.file ? job.path(mistake.file) : "Output.txt";
    // Each row needs the braces, its own or those of kNotANumber; without them find gives npos and
    // replace throws.
    warning.replace(warning.find("{}"), 2, path);
    // The list must hold exactly this line, so a second report of the same mistake fails as well.
    EXPECT_THAT(number_warnings(result.error_log), ::testing::ElementsAre(warning)) << result.error_log;
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(result.messages.empty());
    EXPECT_EQ(result.messages.back().text, "NOTICE:  WARN.OR.ERR  SET!.(see KORVANE.err)");
    EXPECT_EQ(result.messages.back().type, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, MistypedNumber, ::testing::ValuesIn(kMistakes),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace korvane::test
