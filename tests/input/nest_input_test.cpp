// Reading a nest's parameters, plates and parts.
#include "input/nest_input/nest_input.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "BRIDGE.h"
#include "cmach.h"
#include "cmjobs.h"
#include "cplate.h"
#include "foundation/files/files.h"
#include "input/like_parts/like_parts.h"
#include "input/part_properties/part_properties.h"
#include "input/tables/tables.h"
#include "kiting.h"
#include "kq3bin.h"
#include "lastol.h"
#include "results/json/json.h"
#include "stanest.h"
#include "support/job.h"
#include "temptemp.h"
#include "tools.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Settings = std::vector<std::pair<const char*, const char*>>;

// The values go in as raw text, so a test can give padded, misspelt or oversized words just as a
// list might hold them.
Fields& set_all(const Settings& settings, Fields& fields) {
    for (const auto& [name, value] : settings) fields.set_raw(name, value);
    return fields;
}

Figure splittable_bar() {
    // The two short marks cross the lower and the upper edge at x = 40, which makes the halves 40
    // and 60 long.
    const Attributes split_mark{kSplitMarkWord, 0, kDrawingKind};
    return Figure(rectangle(100, 50)).mark({{40, -1}, {40, 1}}, split_mark).mark({{40, 49}, {40, 51}}, split_mark);
}

// Calls the reading step directly, without the load of the geometry that would follow. Part P is a
// plain 10 by 5 rectangle unless a test replaces it. The batch file is cleared, so the nest is
// read from its three separate files.
class NestInput : public CoreTest {
protected:
    NestInput() {
        cfiles.DATDIR = job.path("data");
        cfiles.SRCHPT = {job.path("geometry")};
        cfiles.NSRCH = 1;
        BRIDGE.BATFIL = "";
        job.geometry["P"] = {rectangle(10, 5)};
    }
    // The tables are kept in work files, which have to go so that the next test doesn't find them.
    ~NestInput() override { remove_work_files(); }

    /// Lays the job out and reads it as the first nest of a process.
    bool read() {
        job.write();
        // With no last tool remembered, the machine file is read again. The warnings are cleared
        // as well, so that WARNFL speaks for this read alone.
        lastol = "";
        WARNIN = {};
        return read_as_it_lies();
    }
    // Neither writes the job nor clears anything, for tests that change the files by hand or need
    // what the read before has left.
    bool read_as_it_lies() { return INFINT(10, job.nest().name); }

    /// Reads a list of this one part, which is then in slot 1.
    void read_part(const Settings& settings) {
        // The old list goes first, so repeated calls in one test don't pile up parts. Plates and
        // parameters stay as the test has set them.
        job.nest().parts.clear();
        set_all(settings, job.list_part("P"));
        ASSERT_TRUE(read()) << error_log();
        // Called for its effect: it brings in the page with part 1, after which the tests can use
        // index 1 directly.
        part_slot(1);
    }

    void read_plate(const Settings& settings) {
        job.nest().plates.clear();
        set_all(settings, job.add_plate("STOCK", 100, 60));
        ASSERT_TRUE(read()) << error_log();
        plate_slot(1);
    }

    /// "name quantity link" for each entry of the part table.
    static std::vector<std::string> entries() {
        std::vector<std::string> all;
        for (int part = 1; part <= ckits.NPARTS; ++part) {
            const int slot = part_slot(part);
            // Checks in passing that the table of ordered quantities agrees with the part table,
            // so every test that lists the entries covers both.
            EXPECT_EQ(quantity_of(kOrderedQuantities, part), ckits.QTY[slot]);
            all.push_back(
                concat(pooled_text(ckits.PRTNAM[slot]), " ", INTSTR(ckits.QTY[slot]), " ", INTSTR(ckits.LNKPRT[slot])));
        }
        return all;
    }

    /// The keys of the JSON report, with a blank after each.
    std::string json_keys() {
        // The report has to be closed before it is read back, or its last lines might not be in
        // the file yet.
        close_json_report();
        std::string keys;
        for (const std::string& line : lines_of(job.read("data/JOB1.json"))) {
            // A key is what stands between the first two quotes of a line. Lines with only
            // brackets start with no quote and are passed over.
            if (line.starts_with('"')) keys += line.substr(1, line.find('"', 1) - 1) + " ";
        }
        return keys;
    }

    Job job;
};

// The parameter line.

TEST_F(NestInput, EachParameterReachesItsField) {
    // Most of the numbers are the position of their own field in the line, so two fields that were
    // mixed up would show at once.
    job.files["data/INFJOB1.DAT"] =
        "NAME,DAY,HOUR,STEEL,0.5,6,7,8,9,10,11;11.5,12,13,14,15,16,Yes,18,T1,--->,2.1,22,23,24,25,Best Mix,27,28,29,30,"
        "31,32,33,34,no,No,Y,x,NOTE,40,ALIAS,2;1,5;6,44,45,46,47\n";
    ASSERT_TRUE(read());

    const NestInformation& n = cinfrm;
    EXPECT_THAT((std::array{n.NSTNAM.trimmed(), n.NSTDAT.trimmed(), n.NSTTIM.trimmed(), n.MATRL.trimmed(),
                            tools.TOOLNM[n.TOOLIX].trimmed(), n.COMENT.trimmed(), n.ALIAS.trimmed(), n.SEQLST.trimmed(),
                            n.MTHLST.trimmed()}),
                ElementsAre("NAME", "DAY", "HOUR", "STEEL", "T1", "NOTE", "ALIAS", "2;1", "5;6"));
    EXPECT_THAT((std::array{n.KERF, n.DENSTY, n.THICK, n.SEPAR, n.SEPARI, n.SCRCST, n.FRMWRK, n.REFCST, n.PIERCD,
                            n.PRTDEV, n.PRTINC, n.PIERCT}),
                ElementsAre(0.5, 7, 8, 11, 11.5, 15, 16, 18, 2.1f, 29, 32, 33));
    EXPECT_THAT((std::array{n.MAXTIM, n.MINTIM, n.AMPS,   n.DESPLT, n.VOLTS,  n.DESREM, n.NTORCH,
                            n.MINRML, n.STACKS, n.MINRMW, n.MAXCUT, n.MINRMA, n.MAXRAP, n.MINUSL,
                            n.MINUSW, n.MINUSA, n.MAXPLT, n.JOBSPN, n.FILSPN, n.MAXOPN}),
                ElementsAre(6, 9, 10, 12, 13, 14, 22, 23, 24, 25, 27, 28, 30, 31, 34, 40, 44, 45, 46, 47));
    // The arrow of four characters gives NTVE 4. Of the grain words only "No" refuses a turn: "no"
    // in lower case and "x" both count as consent, so 180 alone is missing.
    EXPECT_THAT((std::array{n.NAMLEN, n.BESTAN, n.NTVE, n.MAXDUP, n.PLTSEL, n.GRAIN}),
                ElementsAre(4, 1, 4, 0, kPlatesBestMix, kGrain90 | kGrain270 | kGrainMirror));
    EXPECT_FALSE(WARNIN.WARNFL) << error_log();
}

TEST_F(NestInput, MissingParametersTakeDefaultsButAreEchoedAsRead) {
    cfiles.JSNRPT = 1;
    // After 23 commas the -3 is the 24th field, the number of stacks, and nothing follows it. It
    // is used as 1.
    job.files["data/INFJOB1.DAT"] = std::string(23, ',') + "-3\n";
    ASSERT_TRUE(read());

    const NestInformation& n = cinfrm;
    EXPECT_THAT((std::array{n.NSTNAM.trimmed(), n.MATRL.trimmed(), n.SEQLST.trimmed(), n.MTHLST.trimmed()}),
                ElementsAre("JOB1", "Unknown", "1;2;3;4;5", "1;2;3;4;5;6"));
    EXPECT_THAT((std::array{n.NTORCH, n.STACKS, n.MAXDUP, n.MAXCUT, n.MAXRAP, n.PLTSEL, n.NTVE}),
                ElementsAre(1, 1, 3, 32100, 32100, kPlatesBestSize, 1));
    EXPECT_EQ(n.DENSTY + n.THICK, 2);
    EXPECT_THAT(error_log(), HasSubstr("INFINT: blank NEST NAME in nest info file:" + job.path("data/INFJOB1.DAT")));
    EXPECT_THAT(error_log(), HasSubstr("INFINT: blank MATERIAL NAME in nest info file:"));
    close_json_report();
    // The report shows what was read, not what is used: an empty material, a density of 0 and -3
    // stacks. The nest name is the exception and appears as the default JOB1.
    EXPECT_THAT(lines_of(job.read("data/JOB1.json")),
                ::testing::IsSupersetOf({R"("NestName": "JOB1",)", R"("Material": "",)", R"("TimeVsEffNum": 0,)",
                                         R"("Density": 0.000000000E+00,)", R"("NumberOfStacks": -3,)",
                                         R"("MethodList": "",)", R"("MaximumOpenOrder": 0)"}));
}

TEST_F(NestInput, LongTextsAreCutToTheirFieldsButEchoedInFull) {
    cfiles.JSNRPT = cfiles.SW049 = 1;
    // CHAIN begins behind the 24th character, beyond the 20 that the comment keeps. The word must
    // still be found, so it has to be looked for in the full text.
    const std::string text = "1;2;3;4;5;1;2;3;4;5;1;2;CHAIN";
    const std::array keys = {"Comment", "NestAlias", "SequenceList", "MethodList"};
    for (const char* key : keys) job.set(key, text);
    ASSERT_TRUE(read());

    EXPECT_EQ(cinfrm.COMENT.trimmed(), text.substr(0, 20));
    EXPECT_TRUE(cfiles.CHNFLG);
    close_json_report();
    for (const char* key : keys) EXPECT_THAT(job.read("data/JOB1.json"), HasSubstr(concat(key, "\": \"", text, "\"")));
}

TEST_F(NestInput, SpacingLeavesRoomForThePierceUnlessTheCommentSaysOtherwise) {
    // The frame is adjusted to frame + kerf - outer separation: 1 + 0.1 - 0.3 = 0.8 in the first
    // case, where the separation of 0.2 was raised to the pierce diameter. With CHAIN REDUCED the
    // 0.3 is added instead, giving 0.5 and 0.8, and with COMMON the separation is the kerf.
    // Negative input counts as 0, so a frame of -9 with a separation of 1 gives -1.
    const struct {
        const char *comment, *separation, *frame;
        float outer, inner, adjusted_frame;
        bool warned;
    } cases[] = {
        {"", "0.2;0.5", "1", 0.3f, 0.5f, 0.8f, false},
        {"CHAIN REDUCED", "0.2;0.5", "1", 0.5f, 0.8f, 0.6f, false},
        {"CHAIN BRIDGE", "0.2", "1", 0.2f, 0.2f, 0.9f, false},
        {"REDUCED", "0.2", "1", 0.2f, 0.2f, 0.9f, false},
        {"BRIDGE COMMON", "0.2", "1", 0.1f, 0.1f, 1, false},
        {"", "-5", "1", 0, 0, 1.1f, true},
        {"", "1", "-9", 1, 1, -1, true},
        {"", "1.0E38", "0", 1.0e8f, 1.0e8f, -1.0e8f, true},
    };
    cfiles.SW049 = 1;
    job.set("Kerf", 0.1).set("PierceDiameter", 0.3);
    for (const auto& [comment, separation, frame, outer, inner, adjusted_frame, warned] : cases) {
        SCOPED_TRACE(concat(comment, " ", separation));
        set_all({{"Comment", comment}, {"Separation", separation}, {"Frame", frame}}, job.nest().parameters);
        ASSERT_TRUE(read());
        EXPECT_NEAR(cinfrm.SEPAR, outer, 1e-5);
        EXPECT_NEAR(cinfrm.SEPARI, inner, 1e-5);
        EXPECT_NEAR(cinfrm.FRAME, adjusted_frame, 1e-5);
        // This value is the frame as read plus the kerf, without the limit at zero: a frame of -9
        // gives -8.9.
        EXPECT_FLOAT_EQ(cinfrm.FRMKF1, std::stof(frame) + 0.1f);
        EXPECT_EQ(WARNIN.WARNFL, warned);
    }

    // With this option two numbers in the comment replace the frame values, and the kerf isn't
    // added to them.
    cfiles.OPTW03 = 1;
    job.set("Comment", "2.5;4");
    ASSERT_TRUE(read());
    EXPECT_EQ(std::pair(cinfrm.FRMKF1, cinfrm.FRMKF2), std::pair(2.5f, 4.0f));
}

TEST_F(NestInput, ReportEchoesTheInputInOrder) {
    cfiles.JSNRPT = 1;
    job.set("MethodList", "1;8");
    job.list_part("P", 2).set("GrainControl", true).set("HighVolume", false).set("Assembly", "A\\B.pad");
    // No geometry is given for this part, so its measures in the report have to be zero. Its grain
    // control is off, and for such a part the keys for the three turns and for the high volume are
    // left out.
    job.list_part("LOST").set("GrainControl", false);
    job.add_plate("STOCK", 100, 60);
    ASSERT_TRUE(read());

    const std::string names =
        "Assembly Subassembly PartName FullPartFilePath PartArea PartPerimeter PartLength PartWidth ";
    const std::string options =
        "Orientation MirrorString ForceMirror Quantity Job Deviation Increment Priority Date Filter ToolConstraint "
        "Comment ";
    EXPECT_EQ(
        json_keys(),
        "NestReport Version Inputs Parameters NestName Date Time Material Kerf MaximumNestTime Density Thickness "
        "MinimumNestTime Amps Separation SeparationI DesPltUtil Volts DesRemUtil ScrapCost Frame BestAngle "
        "RefineCost Tool TimeVsEffStr TimeVsEffNum PierceDiameter NumberOfTorches MinimumRemnLength "
        "NumberOfStacks MinimumRemnWidth PlateSel MaximumCutSpeed MinimumRemnArea PartDeviation MaximumRapidSpeed "
        "MinimumUsedLength PartIncrement PierceTime MinimumUsedWidth Grain90 Grain180 Grain270 GrainMirror Comment "
        "COMMON BRIDGE CHAIN REDUCED MinimumUsedArea NestAlias SequenceList MethodList MaxPlates JobSpaning "
        "FillerSpaning MaximumOpenOrder Algorithm MachineToolData Name SetupTime OperatorRate BurdenRate BedLength "
        "BedWidth Description ProgramNumberMinimum ProgramNumberMaximum Parts " +
            names + "GrainControl Grain90 Grain180 Grain270 HighVolume " + options + names + "GrainControl " + options +
            "IgnoreThisLastInArrayObject Plates InventoryID RemnantID Length Width Quantity Cost RemnantEdge Comment "
            "LeftTrim TopTrim RightTrim BottomTrim ClampSize ClampMode ClampList IgnoreThisLastInArrayObject ");

    // The part without a file gets zeros, not the figures of the part before it.
    const std::vector<std::string> lines = lines_of(job.read("data/JOB1.json"));
    EXPECT_THAT(lines,
                ::testing::IsSupersetOf({R"("Algorithm": "Korvane-RectNest",)", R"("Assembly": "A/B.pad",)",
                                         R"("PartArea": 50.000000000E+00,)", R"("PartArea": 0.000000000E+00,)",
                                         R"("PartLength": 10.000000000E+00,)", R"("PartLength": 0.000000000E+00,)"}));
    EXPECT_THAT(std::span(lines).last(3), ElementsAre("}", "]", "},"));
}

TEST_F(NestInput, ARightHandPartAndAPaddedNoAreNotReportedAsYes) {
    cfiles.JSNRPT = 1;
    // The blank behind the word must not keep it from being understood as "No".
    job.set("BestAngle", "No ");
    read_part({{"MirrorString", "RH"}});
    close_json_report();
    EXPECT_THAT(job.read("data/JOB1.json"), HasSubstr(R"("ForceMirror": false,)"));
    EXPECT_EQ(cinfrm.BESTAN, 0);
}

// Files.

TEST_F(NestInput, UnreadableFilesFailTheNestWithAWarningAndLeaveNoWorkFile) {
    const std::pair<std::string, std::string> cases[] = {
        {job.path("data/INFJOB1.DAT"), "NESTING INPUT"}, {job.path("data/JOB1.json"), "NESTING INPUT"},
        {job.path("data/PLTJOB1.DAT"), "PLATE INPUT"},   {job.path("data/PRTJOB1.DAT"), "PART INPUT"},
        {folder / "OFFSET.INF", "OFFSET INFO"},          {folder / "MASTER.INF", "MASTER INFO"},
        {folder / "PARTPLT.INF", "PART PLATE INFO"},     {folder / "SHPSAV.INF", "SHAPE SAVE"},
    };
    cfiles.JSNRPT = 1;
    // The comment asks for a split, which would write SPLIT001.VXM. After a failed read that file
    // must not be there either.
    job.add_part("BAR", splittable_bar()).set("Comment", "100");
    for (const auto& [path, description] : cases) {
        // Each round starts from a complete set of files, since the round before has removed one
        // of them.
        job.write();
        std::filesystem::remove(path);
        // A folder with something in it takes the place of the file, so the path can be neither
        // opened as a file nor simply deleted.
        write_file(path + "/in the way", "");
        WARNIN = {};

        EXPECT_FALSE(read_as_it_lies()) << path;
        EXPECT_THAT(error_log(), HasSubstr("INFINT: CAN NOT OPEN " + description + " FILE:" + path + "\n"));
        // The nest fails with a warning only. The error flag stays down.
        EXPECT_TRUE(WARNIN.WARNFL && !WARNIN.ERRFLG);
        for (const char* name : {"OFFSET.INF", "MASTER.INF", "PARTPLT.INF"}) EXPECT_FALSE(file_exists(folder / name));
        EXPECT_FALSE(job.exists("data/SPLIT001.VXM"));
        std::filesystem::remove_all(path);
    }

    // An empty file can be opened but gives no parameter line, which has a message of its own.
    job.files["data/INFJOB1.DAT"] = "";
    EXPECT_FALSE(read());
    EXPECT_THAT(error_log(), HasSubstr("INFINT: CAN NOT READ NESTING INPUT FILE:"));
}

TEST_F(NestInput, NamesMayLeadIntoAFolderButNotOut) {
    cfiles.JSNRPT = 1;
    job.add_nest("JOBS/A12");
    ASSERT_TRUE(read()) << error_log();
    EXPECT_TRUE(INFINT(10, "JOBS\\A12"));
    EXPECT_TRUE(job.exists("data/JOBS/A12.json"));

    // Puts a real parameter file where the next name leads, so that the refusal is due to the name
    // and not to a missing file.
    write_file(job.path("INFOUT.DAT"), job.nest().parameters.line());
    EXPECT_FALSE(INFINT(10, "JOBS\\..\\..\\OUT"));
    EXPECT_FALSE(job.exists("OUT.json"));

    // The name in the parameter line is checked as well, even though the nest itself was found
    // under a proper name.
    job.set("NestName", "../OUT");
    EXPECT_FALSE(read());
    EXPECT_THAT(error_log(), HasSubstr("NEST SKIPPED:../OUT"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(NestInput, OnlyASoundAliasKeepsTheShapeSaveFile) {
    // The extension follows the suffix, so KEEP.INF becomes KEEP.SET. The usual name SHPSAV is
    // accepted but not kept, and an alias with a lower-case extension is passed over in silence.
    // One that leads out of the folder or takes the name of another work file is replaced by
    // SHPSAV with a warning.
    const struct {
        const char *alias, *extension, *file;
        bool kept, warned;
    } cases[] = {
        {"KEEP.INF", "DAT", "KEEP.INF", true, false},      {"KEEP.INF", "SET", "KEEP.SET", true, false},
        {"SHPSAV.INF", "DAT", "SHPSAV.INF", false, false}, {"./shpsav.INF", "SET", "SHPSAV.SET", false, false},
        {"KEEP.inf", "DAT", "SHPSAV.INF", false, false},   {"../KEEP.INF", "DAT", "SHPSAV.INF", false, true},
        {"MASTER.INF", "SET", "SHPSAV.SET", false, true},  {"./offset.INF", "DAT", "SHPSAV.INF", false, true},
    };
    for (const auto& [alias, extension, file, kept, warned] : cases) {
        SCOPED_TRACE(alias);
        cfiles.FILSFX = extension;
        job.set("NestAlias", alias);
        ASSERT_TRUE(read());
        EXPECT_TRUE(file_exists(folder / file));
        EXPECT_EQ(WARNIN.WARNFL, warned);
        remove_work_files();
        // Removing the work files is the real test: only a file under an accepted alias is still
        // there afterwards.
        EXPECT_EQ(file_exists(folder / file), kept);
    }
}

TEST_F(NestInput, MachineIsReadOnceUnlessEachToolHasItsFolder) {
    job.machine.set("Name", "FIRST");
    job.set("Tool", "T1");
    job.files["data/T2/MACHTOOL.DAT"] = "THIRD\n";
    ASSERT_TRUE(read());
    job.machine.set("Name", "SECOND");
    job.write();
    // The tool is still T1, so the changed machine file isn't read, whatever the option says. The
    // loop counts in the option itself and leaves it at 2, which the read with tool T2 below
    // depends on to look into that tool's folder.
    for (cfiles.MGRDIR = 0; cfiles.MGRDIR <= 1; ++cfiles.MGRDIR) {
        ASSERT_TRUE(read_as_it_lies());
        EXPECT_EQ(cmach.MCHNAM.trimmed(), "FIRST");
    }

    job.set("Tool", "T2").write();
    ASSERT_TRUE(read_as_it_lies());
    EXPECT_EQ(cmach.MCHNAM.trimmed(), "THIRD");
}

TEST_F(NestInput, BatchFileReplacesAllThree) {
    BRIDGE.BATFIL = folder / "BATCH";
    // One file holds the parameter line, the parts, a command line that ends them, and then the
    // plates up to EOF. Plate B stands behind EOF and isn't counted.
    write_file(folder / "BATCH", "FROM BATCH,,,STEEL\n,,P,,,,2\n,,P,,,,3\nCOMMAND=GO\nA,,9,9,1\nEOF\nB,,9,9,1\n");
    ASSERT_TRUE(read());
    EXPECT_TRUE(kq3bin.BATCH);
    EXPECT_EQ(kq3bin.CMDTXT.trimmed(), "COMMAND=GO");
    EXPECT_EQ(cinfrm.NSTNAM.trimmed(), "FROM BATCH");
    EXPECT_THAT(entries(), ElementsAre("P 2 0", "P 3 0"));
    EXPECT_EQ(ckpls.NPLATS, 1);
    // In a batch the plates come after everything else, and the largest length is expected as
    // 1.0e8, which excludes no part.
    EXPECT_EQ(temptemp.MAXLEN, 1.0e8f);

    // Part lines beyond the limit are not taken for plates.
    cfiles.SW050 = 1;
    ASSERT_TRUE(read());
    EXPECT_THAT(entries(), ElementsAre("P 2 0"));
    EXPECT_EQ(ckpls.NPLATS, 1);
}

// Plates.

TEST_F(NestInput, FirstLookAtThePlatesFindsTheMostRoom) {
    job.set("Kerf", 0.25).set("Frame", 0.5).set("Separation", 0.25);
    job.add_plate("A", 100, 60).set("LeftTrim", 2).set("TopTrim", 0.4).set("RemnantEdge", "Roll");
    job.add_plate("B", 50, 20);
    ASSERT_TRUE(read());
    // Each side loses the larger of trim + kerf and frame + kerf. In length that is 2.25 on the
    // left and 0.75 on the right, so 97 remain of 100. In width the trim gives only 0.65, so 0.75
    // goes off twice and 58.5 remain of 60.
    EXPECT_EQ(std::tuple(temptemp.MAXLEN, temptemp.MAXWID, temptemp.EDGEL, temptemp.EDGEC),
              std::tuple(97.0f, 58.5f, true, false));
    EXPECT_EQ(cinfrm.ARCTOL, 3600);

    read_plate({{"Length", "1"}, {"Width", "1"}, {"RemnantEdge", "contour"}});
    EXPECT_EQ(std::tuple(temptemp.MAXLEN, temptemp.MAXWID, temptemp.EDGEL, temptemp.EDGEC),
              std::tuple(1.0e8f, 1.0e8f, false, true));
}

TEST_F(NestInput, PlatesAreFittedToTheBed) {
    // The bed is 120 by 60. A plate listed as 50 by 100 is turned to lie lengthwise, and an excess
    // of 0.0005 is let pass. With BED RIGHT the plate is lengthened to the whole bed and the 20
    // added go to the left trim, 1 + 20 = 21. A plate that is too large keeps its measures but is
    // warned about.
    const struct {
        const char *description, *length, *width;
        float stored_length, stored_width, left_trim;
        bool warned;
    } cases[] = {
        {"", "50", "100", 100, 50, 1, false}, {"", "120.0005", "60", 120.0005f, 60, 1, false},
        {"", "130", "70", 130, 70, 1, true},  {"BED RIGHT", "100", "60", 120, 60, 21, false},
        {"", "-4", "0", 0, 0, 1, false},
    };
    job.machine.set("BedLength", 120).set("BedWidth", 60);
    for (const auto& [description, length, width, stored_length, stored_width, left_trim, warned] : cases) {
        job.machine.set("Description", description);
        read_plate({{"Length", length}, {"Width", width}, {"LeftTrim", "1"}});
        EXPECT_EQ(std::tuple(ckpls.PLTLEN[1], ckpls.PLTWID[1], ckpls.TRIM[1].left, WARNIN.WARNFL),
                  std::tuple(stored_length, stored_width, left_trim, warned));
    }
    EXPECT_THAT(error_log(), HasSubstr(free_format("WARNING:PLATE TOO LARGE FOR MACHINE TOOL:", 70.0f, 130.0f)));
    EXPECT_THAT(error_log(), HasSubstr("plate length <=0; reset to 0.0!\n INFINT:NOTICE! plate width <= 0; reset"));
}

TEST_F(NestInput, RemnantEdgeIsToldByItsLetters) {
    // The remnant's name has a say too: a straight edge stays straight with "str-5" but becomes
    // staired with "R17". Case matters for "None", since "NONE" ends up as a contour edge like an
    // empty word.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Straight", "", kStraightEdge},
        {"STRAIGHT", "str-5", kStraightEdge},
        {"Straight", "R17", kStairedEdge},
        {"Staired", "", kStairedEdge},
        {"None", "", kNoRemnantEdge},
        {"SHEAR", "", kNoRemnantEdge},
        {"NONE", "", kContourEdge},
        {"Roll", "", kRollEdge},
        {"", "", kContourEdge},
    };
    for (const auto& [edge, remnant, code] : cases) {
        read_plate({{"RemnantEdge", edge}, {"RemnantID", remnant}});
        EXPECT_EQ(ckpls.EDGCOD[1], code) << edge << remnant;
    }
}

TEST_F(NestInput, PlateNamesTellRemnantsAndClampPlates) {
    cfiles.TSKDIR = 1;
    // These take the numbers 1 to 24, so plates A to D are 25 to 28. The questions below go from
    // 25 to 2 and on to 26, so an answer about whichever plate was last in hand would be wrong.
    for (int plate = 1; plate <= 24; ++plate) job.add_plate("STOCK", 100, 60).set("RemnantID", "-");
    job.add_plate("A", 100, 60).set("RemnantID", "STR-1");
    job.add_plate("B", 100, 60).set("RemnantID", "CON-1");
    job.add_plate("C", 100, 60).set("RemnantID", "STP-1").set("ClampList", "20;SL;10;SB");
    job.add_plate("D", 100, 60).set("ClampMode", "yes").set("ClampList", "20;L").set("LeftTrim", 1).set("ClampSize", 4);
    ASSERT_TRUE(read());

    const auto tests_of = [](int plate) { return std::array{REMLIK(plate), REMNAN(plate), RMNAN(plate)}; };
    EXPECT_THAT(tests_of(25), ElementsAre(false, false, true));
    EXPECT_THAT(tests_of(2), ElementsAre(false, false, false));
    EXPECT_THAT(tests_of(26), ElementsAre(true, true, true));
    EXPECT_THAT(tests_of(27), ElementsAre(true, false, true));
    EXPECT_THAT(tests_of(28), ElementsAre(true, false, false));
    // A plate with clamps gets a name made for it. This is the second plate with a clamp list,
    // hence the number 2.
    EXPECT_EQ(pooled_text(ckpls.PLTNAM[plate_slot(28)]), "CLMP0002");
}

// Tables.

TEST_F(NestInput, TablesFollowEachOtherInTheWorkFiles) {
    // Four empty lines stand ahead of the rows in both lists. The quantity of each row is its own
    // number, so a misplaced row shows.
    std::string parts = "\n\n\n\n";
    std::string plates = parts;
    for (int part = 1; part <= 1025; ++part) parts += ",,P,Y,,," + INTSTR(part) + "\n";
    for (int plate = 1; plate <= 513; ++plate) plates += ",,50,40," + INTSTR(plate) + "\n";
    job.files = {{"data/PRTJOB1.DAT", parts}, {"data/PLTJOB1.DAT", plates}};
    ASSERT_TRUE(read());

    // The quantity tables start two records apart, at 1, 3, 5, 7 and 9, since 1025 parts run over
    // into a second record each. The plate quantities follow at 11.
    EXPECT_THAT(cpqty.QFIRST.items, ElementsAre(9, 7, 3, 5, 1));
    EXPECT_EQ(std::tuple(cplate.PUFRST, ckpls.PLFRST, cpqty.QRECM), std::tuple(11, 172, 1));
    EXPECT_EQ(cpqty.QTOTAL[3], 1025 * 1026 / 2);
    // The order from the last to the first and back again forces the pages to be exchanged between
    // the reads.
    for (const int part : {1025, 1, 1024}) {
        EXPECT_EQ(ckits.QTY[part_slot(part)], part);
        for (int table = 1; table <= kQuantityTables; ++table) EXPECT_EQ(quantity_of(table, part), part);
    }
    for (const int plate : {1, 513, 512}) {
        EXPECT_EQ(ckpls.PQTY[plate_slot(plate)], plate);
        EXPECT_EQ(cplate.AVAIL[PT2POS(plate, cplate.paging())], plate);
    }
}

TEST_F(NestInput, AnEmptyListLeavesTheOtherTablesWhole) {
    job.list_part("P", 7);
    ASSERT_TRUE(read());
    // Says that no page is in memory, so the next access has to fetch the part from the work file.
    ckits.PTRECM = 0;
    EXPECT_THAT(entries(), ElementsAre("P 7 0"));
    EXPECT_EQ(quantity_of(1, 1), 7);

    job.nest().parts.clear();
    read_plate({});
    // Blanks and writes back the pages of a part table that now has no parts. If that reached a
    // record of the plate table, the length read from the file below would no longer be 100.
    FRERCE(ckits.paging(), ckits.NPARTS, [](const PageVisit&) {
        static_cast<PartPage&>(ckits) = PartPage();
        ckits.PTDRTY = 1;
    });
    write_back(ckits.paging());
    ckpls.PLRECM = 0;
    EXPECT_EQ(ckpls.PLTLEN[plate_slot(1)], 100);
    EXPECT_FALSE(WARNIN.ERRFLG) << error_log();
}

TEST_F(NestInput, AFullPlateTableEndsTheListWithAWarning) {
    std::string& plates = job.files["data/PLTJOB1.DAT"] = "\n\n\n\n";
    // Two lines more than the table can hold. The warning is still expected only once, because the
    // list ends at the first of them.
    for (int line = 1; line <= 32769; ++line) plates += ",,5,4,3\n";
    ASSERT_TRUE(read());

    EXPECT_EQ(ckpls.NPLATS, 32767);
    EXPECT_EQ(cplate.AVAIL[PT2POS(32767, cplate.paging())], 3);
    EXPECT_THAT(lines_of(error_log()), ::testing::Contains(HasSubstr("TOO MANY PLATES")).Times(1));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(NestInput, QuantitiesAreCappedWithAWarning) {
    read_plate({{"Quantity", "70000"}});
    EXPECT_EQ(std::tuple(cplate.AVAIL[1], WARNIN.WARNFL), std::tuple(32767, true));
    // Without this the plate of 70000 would be read again and raise the warning flag for the parts
    // below.
    job.nest().plates.clear();

    read_part({{"Quantity", "32767"}});
    EXPECT_FALSE(WARNIN.WARNFL);
    read_part({{"Quantity", "32768"}});
    EXPECT_EQ(std::tuple(ckits.QTY[1], cpqty.QTOTAL[5], WARNIN.WARNFL), std::tuple(32767, 32767, true));
}

// Parts.

TEST_F(NestInput, RotationsAndMirroring) {
    // "no" in lower case doesn't refuse 270 degrees, so from 30 the part may lie at 30, 210 and
    // 300. The same three angles are stored as a start of 210 with turns of 90 and 180, hence the
    // rotations 3.
    const Settings only_180_and_270 = {{"GrainControl", "Yes"}, {"Grain90", "No"},    {"Grain180", "Yes"},
                                       {"Grain270", "no"},      {"HighVolume", "No"}, {"Orientation", "30"}};
    const struct {
        const char* methods;
        Settings settings;
        int rotations;
        float orientation;
        bool mirrored, warned;
    } cases[] = {
        {"1", {{"GrainControl", "No"}, {"Grain90", "No"}}, 7, 0, false, false},
        {"1", only_180_and_270, 3, 210, false, false},
        {"7", {{"GrainControl", "No"}, {"MirrorString", "RH"}, {"Orientation", "30"}}, 15, -30, false, true},
        {"7", {{"GrainControl", "No"}, {"MirrorString", "RHM"}, {"Orientation", "30"}}, 31, -30, true, true},
        {"1", {{"GrainControl", "No"}, {"MirrorString", "rh"}, {"Orientation", "30"}}, 7, 30, true, false},
    };
    job.set("GrainMirror", true);
    for (const auto& [methods, settings, rotations, orientation, mirrored, warned] : cases) {
        job.set("MethodList", methods);
        read_part(settings);
        EXPECT_EQ(std::tuple(ckits.ROTOPT[1], ckits.ORIENT[1], ckits.FORCEM[1], WARNIN.WARNFL),
                  std::tuple(rotations, orientation, mirrored, warned));
    }
    EXPECT_THAT(error_log(), HasSubstr(" PART P RH, Right Hand Orientation\n"));
    EXPECT_THAT(error_log(), HasSubstr(" PART P RHM, Right Hand Orientation, Mirrored\n"));

    job.set("Grain180", false);
    read_part({{"GrainControl", "No"}});
    EXPECT_EQ(ckits.ROTOPT[1], kMayTurn90 | kMayTurn270);
    // This option takes all turns from the part and raises its filter to 8. The report shows the
    // raised value and not the one from the list.
    cfiles.XW150 = cfiles.JSNRPT = 1;
    read_part({{"GrainControl", "No"}});
    EXPECT_EQ(std::tuple(ckits.ROTOPT[1], ckits.FILTER[1]), std::tuple(0, 8));
    close_json_report();
    EXPECT_THAT(job.read("data/JOB1.json"), HasSubstr(R"("Filter": 8,)"));
}

TEST_F(NestInput, OrientationFollowsTheGrainOfPartAndMaterial) {
    const Attributes grain{0, 0, kGrainKind};
    const std::pair<Figure, float> cases[] = {
        {Figure(rectangle(10, 5)).mark({{0, 0}, {10, 0}}, grain), 20 - 180},
        {Figure(rectangle(10, 5)).mark({{1, 4}, {1, 1}}, grain), 20 - 90},
        {Figure(rectangle(10, 5)).text("G", {1, 1}, 1, 30, kGrainKind), 20 + 30},
    };
    for (const auto& [figure, orientation] : cases) {
        // The grain is marked only in the second shape, so the search must not stop at the first.
        job.geometry["P"] = {rectangle(2, 2), figure};
        read_part({{"Orientation", "20"}});
        EXPECT_FLOAT_EQ(ckits.ORIENT[1], orientation);
    }

    cfiles.GRNFLG = 1;
    cfiles.XW013 = 1;
    job.set("Amps", 5);
    read_part({{"Orientation", "20"}, {"MirrorString", "Yes"}});
    // The figure with the text at 30 degrees is still in place. The 20 less the 5 from Amps plus
    // the 30 makes 45, and mirroring reverses the sign of the whole.
    EXPECT_FLOAT_EQ(ckits.ORIENT[1], -(20 - 5) - 30);
}

TEST_F(NestInput, AnglesStaySmallEnoughToStepThrough) {
    job.set("PartDeviation", 500).set("PartIncrement", 0);
    read_part({{"Orientation", "-750"}, {"Deviation", "1.0E30"}, {"Increment", "0.0001"}});
    // Two full turns come off -750 and leave -30. The deviation ends at 180 although the nest
    // would allow 500, and an increment near zero becomes 1 when the nest gives none.
    EXPECT_THAT((std::array{ckits.ORIENT[1], ckits.DEVIAT[1], ckits.INCRMT[1]}), ElementsAre(-30, 180, 1));

    job.set("PartIncrement", 5);
    read_part({{"Orientation", "1.0E30"}, {"Deviation", "-1.0E30"}, {"Increment", "2"}});
    EXPECT_LT(std::abs(ckits.ORIENT[1]), 360);
    // The nest's increment is a lower bound, so the part's 2 becomes 5. The deviation keeps its
    // sign when it is cut.
    EXPECT_THAT((std::array{ckits.DEVIAT[1], ckits.INCRMT[1]}), ElementsAre(-180, 5));
}

TEST_F(NestInput, TheNestsLargestDeviationBoundsAPartsTurnEitherWay) {
    const struct {
        float largest;
        const char* deviation;
        // The part's own sign is kept and only the size is bounded, by the size of the nest's
        // value: 20 with -30 gives -20, and -20 still allows 5. A bound of 0 rules out any
        // deviation.
        float taken;
    } cases[] = {{0, "30", 0},   {0, "-30", 0}, {20, "-30", -20}, {20, "-10", -10},
                 {20, "15", 15}, {-20, "5", 5}, {-20, "0", 0}};
    for (const auto& [largest, deviation, taken] : cases) {
        SCOPED_TRACE(concat(RELSTR(largest), " ", deviation));
        job.set("PartDeviation", largest);
        read_part({{"Deviation", deviation}});
        EXPECT_FLOAT_EQ(ckits.DEVIAT[1], taken);
    }
}

TEST_F(NestInput, AnIncrementTooFineForItsRangeIsRaised) {
    const struct {
        const char *deviation, *increment;
        float taken;
        // The least increment is 1/1800 of the deviation: 0.1 for 180 and 0.05 for 90. For a
        // deviation of 2 it lies far below 0.03, which is kept without a warning.
        bool warned;
    } cases[] = {{"180", "0.03", 0.1f, true},
                 {"-90", "0.03", 0.05f, true},
                 {"180", "0.1", 0.1f, false},
                 {"2", "0.03", 0.03f, false}};
    job.set("PartDeviation", 180);
    for (const auto& [deviation, increment, taken, warned] : cases) {
        SCOPED_TRACE(concat(deviation, " ", increment));
        read_part({{"Deviation", deviation}, {"Increment", increment}});
        EXPECT_FLOAT_EQ(ckits.INCRMT[1], taken);
        EXPECT_EQ(WARNIN.WARNFL, warned);
    }
    EXPECT_THAT(lines_of(error_log()),
                ::testing::Contains(" WARNING: PART P INCREMENT TOO FINE FOR ITS DEVIATION, RAISED TO 0.1"));
}

TEST_F(NestInput, NamesPrioritiesAndConstraints) {
    cfiles.SW308 = 7;
    // Only the last extension goes, in either case of letters, so the ".pad" inside the name
    // stays. The priority of -5 is stored as 1005, and the quantity of 9 is entered as 1.
    read_part({{"Assembly", "A.pad.B.PAD"},
               {"PartName", "P.pad"},
               {"Priority", "-5"},
               {"Date", "3/15/2014"},
               {"Quantity", "9"},
               {"ToolConstraint", "-1"}});
    EXPECT_EQ(pooled_text(ckits.ASMNAM[1]), "A.pad.B");
    EXPECT_THAT(entries(), ElementsAre("P 1 0"));
    EXPECT_THAT((std::array<int, 4>{ckits.PRIOR[1], kiting.KITNUM[1], ckits.TOOLCN[1], ckits.DUEDAY[1]}),
                ElementsAre(1005, 1005, 9999, 439 / 7));

    const std::string long_arrow = std::string(199, '-') + ">";
    // A number is taken as it is. Text with an arrowhead counts by its length, so "<BOX>" is 5 and
    // the arrow of 200 characters stops at 127. Other text counts as 1.
    const std::pair<const char*, int> filters[] = {{"3", 3},   {"X", 1}, {"<BOX>", 5},
                                                   {"BOX", 1}, {"", 0},  {long_arrow.c_str(), 127}};
    for (const auto& [text, filter] : filters) {
        read_part({{"Filter", text}});
        EXPECT_EQ(ckits.FILTER[1], filter) << text;
    }
}

TEST_F(NestInput, WithTheKitSwitchAThirdKeyOfOneMakesTheSubassemblyTheKey) {
    kiting = {};
    kiting.KITFLG = 1;
    for (const int priority : {0, 1}) job.list_part("P").set("Priority", priority).set("Subassembly", "-7;A");
    job.list_part("P").set("Priority", 5).set("Subassembly", "40;A");
    ASSERT_TRUE(read());
    EXPECT_THAT(kiting.KITNUM, ElementsAre(0, 1, 5));

    // Sets the key left over from the third part and then drops that part, so the next read can
    // learn of the 1 only from what the last one left behind. The first part's key is then the -7
    // from its subassembly.
    kiting.KITNUM[3] = 1;
    job.nest().parts.pop_back();
    ASSERT_TRUE(read());
    EXPECT_THAT(kiting.KITNUM, ElementsAre(-7, 1));
}

TEST_F(NestInput, QuantitiesMayBeRaisedToWholeStacksAndAreCountedByOrder) {
    cfiles.SW030 = 1;
    job.set("NumberOfStacks", 4).set("MaximumOpenOrder", 1);
    job.list_part("P", 10).set("Comment", "NOTE");
    job.list_part("SKIPPED", 0);
    job.list_part("P", 12).set("Comment", "NOTE");
    // Reading the nest twice must not count its parts twice: the job below has 24 pieces and not
    // 48.
    for (int nest = 1; nest <= 2; ++nest) ASSERT_TRUE(read());

    // With stacks of 4 the 10 are raised to 12, and the 2 extra pieces are noted behind the
    // comment. The 12 need no change, and the part with quantity 0 gets no entry.
    EXPECT_THAT(entries(), ElementsAre("P 12 0", "P 12 0"));
    EXPECT_EQ(pooled_text(ckits.PCMENT[1]), "NOTE;2");
    EXPECT_EQ(pooled_text(ckits.PCMENT[2]), "NOTE");
    ASSERT_EQ(cmjobs.NJOBS(), 1);
    EXPECT_EQ(cmjobs.rows[1].JOBQTY, 24);
}

TEST_F(NestInput, StaticNestsDecideTheQuantities) {
    // A set takes two of A and one of B. The 7 and 3 on order are enough for three sets, which
    // leaves 1 of A and 0 of B. An entry that falls to 0 this way stays in the table, unlike the
    // part listed with 0.
    job.files["data/STATICNEST.DAT"] = "SET,A,2\nSET,B,1\n";
    job.list_part("NONE", 0);
    for (const auto& [name, quantity] : {std::pair{"SET", 0}, {"A", 7}, {"B", 3}}) {
        job.add_part(name, rectangle(2, 2), quantity);
    }
    ASSERT_TRUE(read());
    EXPECT_THAT(entries(), ElementsAre("SET 3 0", "A 1 0", "B 0 0"));
    EXPECT_THAT(std::span(stanest.PLPNUM.data(), 4), ElementsAre(0, 1, 2, 3));
}

TEST_F(NestInput, AKitFollowsItsPart) {
    const Settings wanted = {{"Quantity", "2"}, {"GrainControl", "Yes"}, {"HighVolume", "Yes"}};
    job.set("Separation", 0.1);
    job.geometry["P"] = {polygon({{0, 0}, {0, 10}, {20, 0}})};
    read_part(wanted);
    // The kit gets an entry of its own behind the part, with quantity 0 and a link back to entry
    // 1. Its file holds two figures.
    EXPECT_THAT(entries(), ElementsAre("P 2 0", "KIT00001 0 1"));
    EXPECT_EQ(std::tuple(ckits.FILTER[2], ckits.ROTOPT[2], ckits.TOOLCN[2], cinfrm.RUNOPT),
              std::tuple(-2, kMayTurn90, 0, 1));
    EXPECT_EQ(read_figures(job.path("data/KIT00001.VXM")).size(), 2u);

    for (const auto& obstacle : Settings{
             {"Quantity", "1"}, {"HighVolume", "No"}, {"Grain180", "No"}, {"ToolConstraint", "1"}, {"Filter", "6"}}) {
        Settings settings = wanted;
        // Added behind the wanted settings, so that it replaces the one of the same name. Each
        // obstacle alone must be enough to prevent the kit.
        settings.push_back(obstacle);
        read_part(settings);
        EXPECT_EQ(std::tuple(ckits.NPARTS, cinfrm.RUNOPT), std::tuple(1, 0)) << obstacle.first;
    }

    cfiles.FILSFX = "SET";
    // A folder in the way of the kit's file makes writing fail. The entry is still made, but
    // flagged as a part without a file.
    write_file(job.path("data/KITSET00001.VXM/in the way"), "");
    read_part(wanted);
    EXPECT_THAT(entries(), ElementsAre("P 2 0", "KITSET00001 0 1"));
    EXPECT_EQ(ckits.TOOLCN[2], kPartFileMissing);
}

TEST_F(NestInput, TwoHalvesFollowASplitPart) {
    job.geometry["P"] = {splittable_bar()};
    read_part({{"Assembly", "ASM"}, {"Quantity", "10"}, {"Priority", "7"}, {"Comment", "50;3"}});
    // The comment asks for 50 percent of 10, so each half gets 5. The halves' quantities are
    // negative and linked to entry 1, and they don't add to the total, which stays at 10.
    EXPECT_THAT(entries(), ElementsAre("P 10 0", "SPLIT001 -5 1", "SPLIT002 -5 1"));
    EXPECT_EQ(concat(pooled_text(ckits.ASMNAM[2]), " ", pooled_text(ckits.ASMNAM[3])), "ASM-A ASM-AA");
    EXPECT_EQ(std::tuple(ckits.PRIOR[2], ckits.PRIOR[3], cpqty.QTOTAL[5]), std::tuple(8, 8, 10));
    EXPECT_NEAR(PRTPRP(STR2PS("SPLIT001")).length, 40, 0.1);
    EXPECT_NEAR(PRTPRP(STR2PS("SPLIT002")).length, 60, 0.1);

    read_part({{"Quantity", "10"}, {"Comment", "150;900"}});
    // A share above 100 is cut to the whole quantity. The second number is taken as the priority
    // here, whereas the 3 above was not and gave way to the part's own priority plus one.
    EXPECT_EQ(std::tuple(ckits.QTY[3], ckits.PRIOR[3]), std::tuple(-10, 900));
    read_part({{"Quantity", "10"}, {"Comment", "9"}});
    EXPECT_EQ(ckits.NPARTS, 1);

    // The limit leaves room for the part and one more entry only.
    cfiles.SW050 = 2;
    read_part({{"Quantity", "10"}, {"Comment", "50"}});
    EXPECT_EQ(ckits.NPARTS, 1) << "one half is of no use";
}

TEST_F(NestInput, SplittingStopsBeforeTheNumbersRunOut) {
    job.geometry["P"] = {splittable_bar()};
    for (int part = 1; part <= 500; ++part) job.list_part("P").set("Comment", "100");
    ASSERT_TRUE(read());

    const std::vector<std::string> all = entries();
    // Each split uses two numbers and three entries. Part 499 is therefore entry 498 * 3 + 1 =
    // 1495 and takes SPLIT997 and SPLIT998. The last part would need a number of four digits and
    // stays whole.
    EXPECT_THAT(std::span(all).last(2), ElementsAre("SPLIT998 -1 1495", "P 1 0"));
    EXPECT_THAT(error_log(), HasSubstr("TOO MANY SPLIT PARTS"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(NestInput, IdenticalPartsAreMerged) {
    cfiles.OPTBIT = kLikePartsBit;
    job.set("JobSpaning", 1);
    job.list_part("P", 2);
    job.list_part("P", 3);
    // A difference of 0.001 in length still counts as the same part, while the 0.01 of OTHER does
    // not.
    job.add_part("TWIN", rectangle(10.001f, 5), 4);
    job.add_part("OTHER", rectangle(10.01f, 5), 1);
    job.list_part("P", 5).set("Priority", 9);
    job.list_part("P", 6).set("MirrorString", "Yes");
    job.list_part("TWIN", 7);
    job.list_part("P", 32767);
    ASSERT_TRUE(read());

    // The first P collects 2 + 3 + 4 + 7 = 16, and the merged entries stay with a negative
    // quantity and the link -1. Another priority or mirroring keeps a part separate, and so does a
    // quantity that would take the sum beyond 32767.
    EXPECT_THAT(entries(), ElementsAre("P 16 0", "P -3 -1", "TWIN -4 -1", "OTHER 1 0", "P 5 0", "P 6 0", "TWIN -7 -1",
                                       "P 32767 0"));
    EXPECT_EQ(cpqty.QTOTAL[5], 28 + 32767);
    EXPECT_EQ(cmjobs.rows[1].JOBQTY, 28 + 32767);
    // Two files that can't be read must not pass as identical.
    EXPECT_FALSE(VXMSAM(STR2PS("LOST"), STR2PS("ALSO LOST")));
}

TEST_F(NestInput, HalvesGrowWithTheMergedQuantity) {
    cfiles.OPTBIT = kLikePartsBit;
    job.geometry["P"] = {splittable_bar()};
    job.list_part("P", 4).set("Comment", "50");
    job.list_part("P", 6).set("Comment", "50");
    ASSERT_TRUE(read());
    // The halves were entered with the first 4 pieces, before the second listing was read. Their 5
    // is half of the merged 10, so they have to be brought up to date after the merge.
    EXPECT_THAT(entries(), ElementsAre("P 10 0", "SPLIT001 -5 1", "SPLIT002 -5 1", "P -6 -1"));
}

}  // namespace
}  // namespace korvane::test
