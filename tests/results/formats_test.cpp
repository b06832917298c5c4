// Every result file of one small nest, byte for byte.
#include "WARNIN.h"
#include "cfiles.h"
#include "input/tables/tables.h"
#include "results/solved_nest.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

/// Two plates of a full sheet with a two-torch pick, one plate that leaves a strip, and two parts left.
class SmallNest : public SolvedNest {
protected:
    // GoogleTest builds a new SmallNest for each TEST_F, so the nest is set up and its files are
    // written again before each test body, which then only reads them. The data has to be complete
    // before write_results(). A value changed here shifts the expected text of several formats at
    // once.
    SmallNest() {
        const int panel = add_part("PANEL", 80, 24);
        // The ampersand and the angle brackets are markup in HTML, so that report must write them
        // as entities. The text report, the JSON, the task file, the order records and the cut
        // list carry them raw.
        ckits.ASMNAM[panel] = STR2PS("R&D <RIG>");
        // A backslash would begin an escape in a JSON string, so the JSON report has LEFT/SIDE.
        // The text and HTML reports, the order records and the cut list keep the backslash.
        ckits.SUBNAM[panel] = STR2PS("LEFT\\SIDE");
        // These 16 characters overfill the column of the text report, which prints the first 12,
        // ORDER-000001. The HTML and JSON reports, the task file, the order records and the cut
        // list give the name whole.
        ckits.JOBNAM[panel] = STR2PS("ORDER-0000012345");
        // The text report and the JSON show the whole comment. In the task file PANEL's line has
        // only 2.5, the piece before the semicolon, where TAB, which has no comment, gets "0.".
        ckits.PCMENT[panel] = STR2PS("2.5;X");
        const int tab = add_part("TAB", 10, 5);
        // This is larger than the part's own 10 x 5 = 50, which sets the two efficiencies apart.
        // The nesting figure counts 60 and the true one 50: on the second sheet 60 / 5000 gives
        // 1.2% and 50 / 5000 gives 1%. With equal areas a mix-up of the two would go unnoticed.
        ckits.OUTARE[tab] = 60;
        // A priority above 1000 takes two forms: the order records keep 1005, while the task files
        // have -5, which is 1000 - 1005. PANEL's 400 reads the same in both, apart from the
        // leading zero in the records.
        ckits.PRIOR[tab] = 1005;
        // No sheet holds this part, as it is 250.5 long and the plate is 100. It shows up only
        // among the parts left, with area 250.5 x 4 = 1002 and perimeter 2 x (250.5 + 4) = 509.
        const int beam = add_part("BEAM", 250.5f, 4);

        // The ID has three pieces between semicolons. The reports and the plate records print it
        // whole, while the key lines of the TXT file take it apart: A36 becomes InventoryID and 7
        // becomes SortID.
        const int stock = add_plate("RACK;A36;7", 100, 50);
        ckpls.PCMNT[stock] = STR2PS("100x50");
        // Four different values make the order of the trims visible: the plate records list them
        // as 1, 2, 3, 4, but the task files as 3, 1, 2, 4.
        ckpls.TRIM[stock] = {1, 2, 3, 4};

        // PANEL is cut by two heads 24.5 apart, just over its width of 24, so one pick yields two
        // parts. The -1 of TAB is reported as one head and a mirrored part, and its last value as
        // an angle of 90. A sheet thus has three parts, and the two copies have six.
        commit({.copies = 2, .picks = {{panel, {1, 0.5f}, 2, 24.5f}, {tab, {95, 20}, -1, 0, 90}}});
        // The strip runs from x = 12 to the plate's far corner at (100, 50). The reports take a
        // further 0.125, the size of the kerf, off each side: 100 - 12 - 0.125 = 87.875 by 50 -
        // 0.125 = 49.875, an area of 4382.7656. The number 501 comes back as STR-0501 and in
        // REMNANT.POS.
        commit({.picks = {{tab, {1, 1}}},
                .remnant_code = kStripRemnant,
                .remnant = {100, 50, 12, 0},
                .remnant_number = 501});
        // Parts left over change more than their own section of the reports: the status word in
        // NESTLIS.LIS also depends on them.
        leave(beam, 2);

        cfiles.SHTOUT = 1;
        // The entry must exist beforehand, because the run updates the fields of a line it finds
        // by the nest's name. The seed values differ from the results in the fields that are to
        // change, so an update that did nothing would show.
        write_file(folder / "NESTLIS.LIS",
                   R"("JOB7","J7.INF","0001","000000","000000","SCHD","000000","000000","YES")");
        // This comes last, as it writes from the tables, the commits and the list set up above.
        write_results();
    }
};

/// A raw text that begins on the line after its opening; a "$" keeps the blanks that end a line.
std::string block(std::string_view text) {
    // The first character is the line break right after the opening of the raw string. The text
    // must not be empty, since substr(1) would then throw std::out_of_range.
    std::string result(text.substr(1));
    // Every "$" goes, wherever it stands, so an expected text cannot contain a real dollar sign.
    // The mark keeps editors that trim line ends from changing the expected bytes.
    std::erase(result, '$');
    return result;
}

// A part's row gives the area and perimeter of one piece, while the totals count each head: 2 x
// 1920 + 50 = 3890 and 2 x 208 + 30 = 446. Time is not doubled, as both heads cut at once: 8.26 +
// 0.46 = 8.72. The total under HEADS is 2, the larger of the two rows, not their sum.
TEST_F(SmallNest, TextReport) {
    // The efficiencies follow from the areas: on the first sheet (2 x 1920 + 60) / 5000 = 78% and
    // 3890 / 5000 = 77.8%. The remnant figures divide by what is used up instead, 5000 - 4382.7656
    // = 617.2344, so 60 gives 9.7208%. The closing section weighs sheets by their copies: (2 x
    // 3900 + 60) / 15000 = 52.4%, and hours of 2 x 0.1843 + 0.1063 = 0.4749.
    EXPECT_EQ(read("JOB7.PRT"), block(R"(
|==============================================================================|
|  NESTNAME:JOB7                                                               |
|  MATERIAL_ID:STEEL                                                           |
|  DATE:03/02/31 TIME:04:05:06.78                                              |
|==============================================================================|
|  Kerf         0.125      Max.NesTime    600sec.    Density          0.250    |
|  Thickness    0.500      Min.NesTime      0sec.    Amps                 0    |
|  Separation 0.25;0.5     DesPltUtil.    70%        Volts                0    |
|                          DesRemUtil.    50%        Scrap Cost        0.000   |
|  Frame        0.500      BestAngle     Yes         Refine Cost       0.000   |
|  Tool:PLASMA             Time/Eff     --->                                   |
|  PierceDia.   0.250      Head Number     2         MinRemnLength        0    |
|                          Stack Number    1                Width         0    |
|  PlateSel. AsListed      Max.CutSpd.   100IPM             Area          0    |
|  PartDev.     0.000      MaxRampSpd.   500IPM      MinUsedLength        0    |
|  Increment    0.000      PierceTime  3.000sec.            Width         0    |
|  GrainDef.  ^ <          COMMENT:RUSH                     Area          0    |
|  Nest Alias:             Seq. List:1;2             Meth List:1;5             |
|                                                                              |
|==============================================================================|
|  NEST #001                                                                   |
|------------------------------------------------------------------------------|
|                                                                              |
|  PLATE INFORMATION:                                                          |
|  ------------------                                                          |
|  PLATE LENGTH------------  100.                                              |
|  PLATE WIDTH-------------  50.                                               |
|  PLATE AREA--------------  5000.                                             |
|  PLATE QUANTITY----------           2                                        |
|  INVENTORY ID------------  RACK;A36;7                                        |
|  PLATE TYPE--------------  Straight                                          |
|  NESTING EFFECIENCY------  78.                                               |
|  TRUE EFFECIENCY---------  77.8                                              |
|  MACHINING TIME----------  0.1843                                            |
|  PLATE COST--------------  2.5707                                            |
|  TOTAL COST--------------  2.5934                                            |
|  NESTING METHOD ---------   5                                                |
|  SEQUENCE METHOD --------   2                                                |
|                                                                              |
|  PART INFORMATION:                                                           |
|     PARTID       ANGLE  TIME     AREA   PERIMETER HEADS PARTS SHAPES MIRROR  |
|  ASSEMBLY_ID  SUBASSEMBLY  JOB_ORDER#   COMMENT                              |
|  --------------------------------------------------------------------------  |
|   1 PANEL                                                                    |
|                     0.00     8.26  1920.00   208.00    2     1      1   No   |
|  R&D <RIG>    LEFT\SIDE    ORDER-000001 2.5;X                                |
|   2 TAB                                                                      |
|                    90.00     0.46    50.00    30.00    1     1      1   Yes  |
|                                                                              |
|  --------------------------------------------------------------------------  |
|  TOTALS          -------     8.72  3890.00   446.00    2     3      3   ---  |
|                                                                              |
|==============================================================================|
|  NEST #002                                                                   |
|------------------------------------------------------------------------------|
|                                                                              |
|  PLATE INFORMATION:                                                          |
|  ------------------                                                          |
|  PLATE LENGTH------------  100.                                              |
|  PLATE WIDTH-------------  50.                                               |
|  PLATE AREA--------------  5000.                                             |
|  PLATE QUANTITY----------           1                                        |
|  INVENTORY ID------------  RACK;A36;7                                        |
|  PLATE TYPE--------------  Straight                                          |
|  NESTING EFFECIENCY------  1.2                                               |
|  TRUE EFFECIENCY---------  1.                                                |
|  MACHINING TIME----------  0.1063                                            |
|  PLATE COST--------------  200.                                              |
|  TOTAL COST--------------  201.0208                                          |
|                                                                              |
|  REMNANT INFORMATION:                                                        |
|  --------------------                                                        |
|  REMNANT LENGTH----------- 87.875                                            |
|  REMNANT WIDTH------------ 49.875                                            |
|  REMNANT AREA------------- 4382.7656                                         |
|  REMNANT ID--------------- STR-0501                                          |
|  REMNANT TYPE------------- STRAIGHT                                          |
|  NESTING REMNANT EFF.----- 9.7208                                            |
|  TRUE REMNANT EFF.-------- 8.1007                                            |
|  REMNANT COST------------- 24.6894                                           |
|  TOTAL REMNANT COST------- 25.7102                                           |
|                                                                              |
|  NESTING METHOD ---------   5                                                |
|  SEQUENCE METHOD --------   2                                                |
|                                                                              |
|  PART INFORMATION:                                                           |
|     PARTID       ANGLE  TIME     AREA   PERIMETER HEADS PARTS SHAPES MIRROR  |
|  ASSEMBLY_ID  SUBASSEMBLY  JOB_ORDER#   COMMENT                              |
|  --------------------------------------------------------------------------  |
|   1 TAB                                                                      |
|                     0.00     6.38    50.00    30.00    1     1      1   No   |
|                                                                              |
|  --------------------------------------------------------------------------  |
|  TOTALS          -------     6.38    50.00    30.00    1     1      1   ---  |
|                                                                              |
|------------------------------------------------------------------------------|
|                                                                              |
|  TOTAL USED INFORMATION:                                                     |
|  ------------------------                                                    |
|  NUMBER OF PARTS---------           7                                        |
|  NUMBER OF PLATES--------           3                                        |
|  TOTAL PLATE AREA--------  15000.                                            |
|  NUMBER OF REMNANTS------           1                                        |
|  REMNANT AREA LEFT-------  4382.7656                                         |
|  NESTING EFFECIENCY------  52.4                                              |
|  ACTUAL EFFECIENCY-------  52.2                                              |
|  TOTAL COST--------------  3.8605                                            |
|  NESTING REMNANT EFF.----  74.0306                                           |
|  ACTUAL REMNANT EFF.-----  73.748                                            |
|  TOTAL REMNANT COST------  2.741                                             |
|  MACHINING TIME----------  0.4749                                            |
|  NESTING TIME------------  1.5 hours                                         |
|                                                                              |
|------------------------------------------------------------------------------|
|                                                                              |
|  PARTS LEFT INFORMATION:                                                     |
|  PARTID                         AREA     PERIMETER  LENGTH   WIDTH  QUANTITY |
|  ----------------------------------------------------------                  |
|  BEAM                           1002.    509.      250.5     4.          2   |
|    TOTAL PARTS LEFT----------------------------       2                      |
|                                                                              |
|==============================================================================|
)"));
    // The constructor has written all the files by now, so the flag speaks for the whole run and
    // not just for the text report.
    EXPECT_FALSE(WARNIN.WARNFL);
}

// The figures are those of the text report, but the layout has its own rules: names are not cut to
// a column, special characters become entities, and the nesting time of 5400 seconds reads 90
// minutes instead of 1.5 hours.
TEST_F(SmallNest, HtmlReport) {
    std::string report = read("JOB7.HTM");
    // The title holds the path of the test's folder, so a fixed word takes its place before the
    // comparison. Only the first occurrence is replaced. If the path were absent, find() would
    // return npos and replace() would throw, which fails the test as well.
    report.replace(report.find(folder.path()), folder.path().size(), "FOLDER");
    // A "$" marks the lines that end in blanks, such as those filled up to a column width. These
    // blanks are part of the compared bytes.
    EXPECT_EQ(report, block(R"(
<html> <head>
<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">
<meta name="GENERATOR" content="Brenvold Korvane 14.X">
<title> Korvane Report - FOLDER/JOB7 </title>
</head> <body>
<hr SIZE=5>
<pre WIDTH=80>
<B>  NESTNAME:JOB7</B>
<B>  MATERIAL_ID:STEEL</B>
<B>  DATE:03/02/31 TIME:04:05:06.78</B>
</pre>
<hr SIZE=5>
<pre WIDTH=80>
   Kerf         0.125      Max.NesTime    600sec.    Density          0.250
   Thickness    0.500      Min.NesTime      0sec.    Amps                 0
   Separation 0.25;0.5     DesPltUtil.    70%        Volts                0
                           DesRemUtil.    50%        Scrap Cost        0.000
   Frame        0.500      BestAngle     Yes         Refine Cost       0.000
   Tool:PLASMA             Time/Eff     ---&gt;    $
   PierceDia.   0.250      Head Number     2         MinRemnLength        0 $
                           Stack Number    1                Width         0 $
   PlateSel. AsListed      Max.CutSpd.   100IPM             Area          0 $
   PartDev.     0.000      MaxRampSpd.   500IPM      MinUsedLength        0 $
   Increment    0.000      PierceTime  3.000sec.            Width         0 $
   GrainDef.  ^ &lt;          COMMENT:RUSH                     Area          0 $
   Nest Alias:             Seq. List:1;2             Meth List:1;5
<hr HEIGHT=6>
NEST #001
<hr>
 $
<U>PLATE INFORMATION:</U>
   PLATE LENGTH------------  100.
   PLATE WIDTH-------------  50.
   PLATE AREA--------------  5000.
   PLATE QUANTITY----------           2
   INVENTORY ID------------  RACK;A36;7
   PLATE TYPE--------------  Straight
   NESTING EFFECIENCY------  78.
   TRUE EFFECIENCY---------  77.8
   MACHINING TIME----------  0.1843
   PLATE COST--------------  2.5707
   TOTAL COST--------------  2.5934
 $
   NESTING METHOD ---------   5
   SEQUENCE METHOD --------   2
<hr>
<U>PART INFORMATION:</U>
   PARTID       ANGLE  TIME     AREA   PERIMETER HEADS PARTS SHAPES MIRROR
ASSEMBLY_ID  SUBASSEMBLY  JOB_ORDER#   COMMENT
<hr>
  1   PANEL
                      0.00     8.26  1920.00   208.00    2     1      1   No $
R&amp;D &lt;RIG&gt;       LEFT\SIDE       ORDER-0000012345
  2   TAB
                     90.00     0.46    50.00    30.00    1     1      1   Yes
                 $
<hr>
TOTALS             -------     8.72  3890.00   446.00    2     3      3   ---
<hr HEIGHT=6>
NEST #002
<hr>
 $
<U>PLATE INFORMATION:</U>
   PLATE LENGTH------------  100.
   PLATE WIDTH-------------  50.
   PLATE AREA--------------  5000.
   PLATE QUANTITY----------           1
   INVENTORY ID------------  RACK;A36;7
   PLATE TYPE--------------  Straight
   NESTING EFFECIENCY------  1.2
   TRUE EFFECIENCY---------  1.
   MACHINING TIME----------  0.1063
   PLATE COST--------------  200.
   TOTAL COST--------------  201.0208
 $
<U>REMNANT INFORMATION:</U>
   REMNANT LENGTH----------- 87.875
   REMNANT WIDTH------------ 49.875
   REMNANT AREA------------- 4382.7656
   REMNANT ID--------------- STR-0501
   REMNANT TYPE------------- STRAIGHT
   NESTING REMNANT EFF.----- 9.7208
   TRUE REMNANT EFF.-------- 8.1007
   REMNANT COST------------- 24.6894
   TOTAL REMNANT COST------- 25.7102
 $
   NESTING METHOD ---------   5
   SEQUENCE METHOD --------   2
<hr>
<U>PART INFORMATION:</U>
   PARTID       ANGLE  TIME     AREA   PERIMETER HEADS PARTS SHAPES MIRROR
ASSEMBLY_ID  SUBASSEMBLY  JOB_ORDER#   COMMENT
<hr>
  1   TAB
                      0.00     6.38    50.00    30.00    1     1      1   No $
                 $
<hr>
TOTALS             -------     6.38    50.00    30.00    1     1      1   ---
 $
<hr>
 $
<U>TOTAL USED INFORMATION:</U>
 $
   NUMBER OF PARTS---------           7
   NUMBER OF PLATES--------           3
   TOTAL PLATE AREA--------  15000.
   NUMBER OF REMNANTS------           1
   REMNANT AREA LEFT-------  4382.7656
   NESTING EFFECIENCY------  52.4
   ACTUAL EFFECIENCY-------  52.2
   TOTAL COST--------------  3.8605
   NESTING REMNANT EFF.----  74.0306
   ACTUAL REMNANT EFF.-----  73.748
   TOTAL REMNANT COST------  2.741
   MACHINING TIME----------  0.4749
   NESTING TIME------------  90. minutes
<hr>
   Some Parts NOT nested in run 002
PARTS LEFT INFORMATION:
PARTID                         AREA     PERIMETER  LENGTH   WIDTH  QUANTITY
   BEAM                             1002.    509.     250.5    4.          2
TOTAL PARTS LEFT----------------------------               2
<hr HEIGHT=6>
</pre>
</body> </html>
)"));
}

TEST_F(SmallNest, JsonReport) {
    // The comparison below only proves that the bytes are as expected, not that they form valid
    // JSON. This check catches an expected text that was updated to something a parser would
    // refuse, such as a trailing comma or a lone backslash.
    EXPECT_TRUE(is_strict_json(read("JOB7.json")));
    // Numbers have nine decimals and an exponent that is a multiple of three, so 5000 is
    // 5.000000000E+03 and 0.5 is 500.000000000E-03. The digits show single precision: 77.8 appears
    // as 77.800003052. Each part is followed by a comma, and the object named
    // IgnoreThisLastInArrayObject closes the array so that no comma is left hanging.
    EXPECT_EQ(read("JOB7.json"), block(R"(
{
"NestReport": "JOB7",
"Version": "KORVANE TEST",
"Inputs": {
},
"Results": [
{
"NEST": 1,
"ResultVXMFile": "JOB7_001.VXM",
"PlateInformation": {
"PlateLength": 100.000000000E+00,
"PlateWidth": 50.000000000E+00,
"PlateArea": 5.000000000E+03,
"PlateQuantity": 2,
"InventoryID": "RACK;A36;7",
"PlateType": "Straight",
"NestingEfficiency": 78.000000000E+00,
"TrueEfficiency": 77.800003052E+00,
"MachiningTime": 184.266656637E-03,
"PlateCost": 2.570693970E+00,
"TotalCostPerWeight": 2.593431473E+00
},
"NestingMethod": 5,
"SequenceMethod": 2,
"PartInformation": [
{
"PartID": "PANEL",
"Angle": 0.000000000E+00,
"XTranslation": 1.000000000E+00,
"YTranslation": 500.000000000E-03,
"Mirrored": false,
"Flip": false,
"Time": 8.260879517E+00,
"CostPerWeight": 83.323814392E+00,
"Area": 1.920000000E+03,
"Perimeter": 208.000000000E+00,
"NumberOfTorches": 2,
"TorchSpacing": 24.500000000E+00,
"NumberOfParts": 1,
"NumberOfShapes": 1,
"MirroredAsRequested": false,
"Assembly": "R&D <RIG>",
"Subassembly": "LEFT/SIDE",
"Job": "ORDER-0000012345",
"Comment": "2.5;X"
},
{
"PartID": "TAB",
"Angle": 90.000000000E+00,
"XTranslation": 95.000000000E+00,
"YTranslation": 20.000000000E+00,
"Mirrored": true,
"Flip": false,
"Time": 457.120835781E-03,
"CostPerWeight": 11.337361336E+00,
"Area": 50.000000000E+00,
"Perimeter": 30.000000000E+00,
"NumberOfTorches": 1,
"TorchSpacing": 0.000000000E+00,
"NumberOfParts": 1,
"NumberOfShapes": 1,
"MirroredAsRequested": true,
"Assembly": "",
"Subassembly": "",
"Job": "",
"Comment": ""
},
{
"IgnoreThisLastInArrayObject": true
}
]
},
{
"NEST": 2,
"ResultVXMFile": "JOB7_002.VXM",
"PlateInformation": {
"PlateLength": 100.000000000E+00,
"PlateWidth": 50.000000000E+00,
"PlateArea": 5.000000000E+03,
"PlateQuantity": 1,
"InventoryID": "RACK;A36;7",
"PlateType": "Straight",
"NestingEfficiency": 1.200000048E+00,
"TrueEfficiency": 1.000000000E+00,
"MachiningTime": 106.333337724E-03,
"PlateCost": 200.000000000E+00,
"TotalCostPerWeight": 201.020797729E+00
},
"RemnantInformation": {
"RemnantLength": 87.875000000E+00,
"RemnantWidth": 49.875000000E+00,
"RemnantArea": 4.382765625E+03,
"RemnantID": "STR-0501",
"RemnantType": "STRAIGHT",
"NestingRemnantEfficiency": 9.720780373E+00,
"TrueRemnantEfficiency": 8.100650787E+00,
"RemnantCostPerWeight": 24.689374924E+00,
"TotalRemnantCostPerWeight": 25.710176468E+00
},
"NestingMethod": 5,
"SequenceMethod": 2,
"PartInformation": [
{
"PartID": "TAB",
"Angle": 0.000000000E+00,
"XTranslation": 1.000000000E+00,
"YTranslation": 1.000000000E+00,
"Mirrored": false,
"Flip": false,
"Time": 6.380000114E+00,
"CostPerWeight": 93.683555603E+00,
"Area": 50.000000000E+00,
"Perimeter": 30.000000000E+00,
"NumberOfTorches": 1,
"TorchSpacing": 0.000000000E+00,
"NumberOfParts": 1,
"NumberOfShapes": 1,
"MirroredAsRequested": false,
"Assembly": "",
"Subassembly": "",
"Job": "",
"Comment": ""
},
{
"IgnoreThisLastInArrayObject": true
}
]
}
],
"SummaryResults": {
"TotalNumberOfParts": 7,
"TotalNumberOfPlates": 3,
"TotalPlateArea": 15.000000000E+03,
"NumberOfRemnants": 1,
"RemnantAreaLeft": 4.382765625E+03,
"NestingEfficiency": 52.400001526E+00,
"ActualEfficiency": 52.200000763E+00,
"TotalCostPerWeight": 3.860528469E+00,
"NestingRemnantEfficiency": 74.030578613E+00,
"ActualRemnantEfficiency": 73.748016357E+00,
"TotalRemnantCostPerWeight": 2.741047859E+00,
"MachiningTime": 474.866658449E-03,
"NestingTime": 5400
},
"Exceptions": {
"PartsNotNested": [
{
"PartID": "BEAM",
"Area": 1.002000000E+03,
"Perimeter": 509.000000000E+00,
"Length": 250.500000000E+00,
"Width": 4.000000000E+00,
"Quantity": 2
}
]
}
}
)"));
}

TEST_F(SmallNest, ListsAndCounters) {
    // Percentages are cut to whole numbers, not rounded, and padded to two digits: 77.8 becomes
    // 77. A sheet with a remnant gives its remnant efficiencies, so the second line has 09 and 08
    // from 9.7208 and 8.1007, not 01 and 01 from 1.2 and 1. Without a remnant the sizes are zero
    // and the type is eight blanks.
    EXPECT_EQ(read("nestedit.DAT"), block(R"(
"JOB7_001",   2,"STEEL",78,77,0.,0.,"        ",0.,"STAG","Yes"
"JOB7_002",   1,"STEEL",09,08,87.875,49.875,"STRAIGHT",4382.7656,"RJCT","Yes"
)"));
    // The lines match those of nestedit.DAT except for the last field, which is Review here and
    // Yes there.
    EXPECT_EQ(read("selrejct.DAT"), block(R"(
"JOB7_001",   2,"STEEL",78,77,0.,0.,"        ",0.,"STAG","Review"
"JOB7_002",   1,"STEEL",09,08,87.875,49.875,"STRAIGHT",4382.7656,"RJCT","Review"
)"));
    // Against the seeded line, the third field now counts the sheets, 2 + 1 = 3, and the two time
    // fields hold 5400 seconds. The status is SCHD-STAG because parts are left, one nest is staged
    // and the other rejected. The second, fourth and fifth fields keep their values, and the line
    // gains the line end that the seed lacked.
    EXPECT_EQ(read("NESTLIS.LIS"), block(R"(
"JOB7","J7.INF","0003","000000","000000","SCHD-STAG","005400","005400","No"
)"));
    EXPECT_EQ(read("POSTPROC.POS"), "        1004\n");
    // The counter is right-aligned in 12 columns and equals the remnant number given to the second
    // commit.
    EXPECT_EQ(read("REMNANT.POS"), "         501\n");
}

TEST_F(SmallNest, KeyLinesAndTaskFiles) {
    // Only the beginning is compared, up to the bracket that opens what follows. The quantity is
    // padded to three columns, hence the two blanks before the 2.
    EXPECT_THAT(read("JOB7_001.TXT"),
                ::testing::StartsWith("InventoryDims=100x50\nInventoryID=A36\nSheetQuantity=  2\nSortID=7\n["));

    // Task files have one value to a line, so joining the lines keeps the expected text short.
    // Each "|" below stands for a line end, including the one after EOF. The text is a copy, so
    // the file itself stays as it was.
    const auto in_one_line = [this](std::string_view name) {
        std::string text = read(name);
        std::ranges::replace(text, '\n', '|');
        return text;
    };
    // The last lines before EOF describe the parts, with commas between their fields. A name that
    // is not set is written as a single blank, which keeps the number of fields the same for PANEL
    // and TAB.
    EXPECT_EQ(
        in_one_line("JOB7.001.tsk"),
        "JOB7.001|78.|2|1|0|0.0|0|3.|1.|2.|4.|4|1|0|STEEL|2|0|0|0|100.|50.|0.5|0|0|0.|100.|"
        "50.|78.|3|0|2|0|0|1|1|0.|1|2|5|R&D <RIG>,PANEL,ORDER-0000012345,1,2,2.5,400,B3| ,TAB, ,2,1,0.,-5,D1|EOF|");
    // With a remnant, the used part of the plate takes the place of the full length: 12 by 50
    // instead of 100 by 50, with the remnant efficiency 9.7208 behind it. The value 2191.3828 is
    // half the remnant's area of 4382.7656. TAB has number 1 here and 2 in the first file, because
    // parts are numbered anew in each nest.
    EXPECT_EQ(in_one_line("JOB7.002.tsk"),
              "JOB7.002|1.2|1|1|1|0.0|0|3.|1.|2.|4.|4|1|0|STEEL|2|0|0|0|100.|50.|0.5|0|1|2191.3828|"
              "12.|50.|9.7208|1|0|1|0|0|1|1|0.|1|2|5| ,TAB, ,1,1,0.,-5,E5|EOF|");
}

TEST_F(SmallNest, SchedulerFiles) {
    // Two nests give three records, since the remnant of the second adds one of its own. That
    // record carries the remnant's ID and the nest number negated, -2. Its width is the full 50 of
    // the plate, while its length of 87.875 is the one from the reports.
    EXPECT_THAT(plate_records(),
                ElementsAre(R"("JOB7","STEEL","RACK;A36;7"," ",100.,50.,   2,2.,"STRAIGHT","100x50",   1,)"
                            R"("STAG",1.,2.,3.,4.,0.,"No "," ")",
                            R"("JOB7","STEEL","RACK;A36;7"," ",100.,50.,   1,2.,"STRAIGHT","100x50",   2,)"
                            R"("RJCT",1.,2.,3.,4.,0.,"No "," ")",
                            R"("JOB7","STEEL","RACK;A36;7","STR-0501",87.875,50.,   1,2.,"STRAIGHT","100x50",)"
                            R"(  -2,"RJCT",1.,2.,3.,4.,0.,"No "," ")"));
    // Each head has a record of its own, so PANEL appears twice with the same content. The
    // quantity counts the copies of the sheet. Summed up, 2 + 2 + 2 + 1 gives the 7 parts of the
    // reports.
    EXPECT_THAT(order_records(),
                ElementsAre(R"("JOB7","R&D <RIG>","LEFT\SIDE","PANEL",     2,010100,"ORDER-0000012345", 0400,)"
                            R"("STAG", 001)",
                            R"("JOB7","R&D <RIG>","LEFT\SIDE","PANEL",     2,010100,"ORDER-0000012345", 0400,)"
                            R"("STAG", 001)",
                            R"("JOB7"," "," ","TAB",     2,010100," ", 1005,"STAG", 001)",
                            R"("JOB7"," "," ","TAB",     1,010100," ", 1005,"RJCT", 002)"));
    // The STAG and RJCT records hold the hours of one sheet to two decimals, 0.1843 as .18 and
    // 0.1063 as .11, followed by the number of copies, 2 and 1.
    EXPECT_THAT(records("ORDSCD.TMP", 368),
                ElementsAre(R"("JOB7","STEEL",0,0,0,000000,000000,000000," ","SCHD",".59  ",  4,"JOB7","STEEL",)"
                            R"(0,0,0, 2,  1,"--->    ","SCHD",".59  ",  4)",
                            R"("JOB7","STEEL",0,0,0,000000,000000,000000," ","STAG",".18  ",  2,"JOB7","STEEL",)"
                            R"(0,0,0, 2,  1,"--->    ","STAG",".18  ",  2)",
                            R"("JOB7","STEEL",0,0,0,000000,000000,000000," ","RJCT",".11  ",  1,"JOB7","STEEL",)"
                            R"(0,0,0, 2,  1,"--->    ","RJCT",".11  ",  1)"));
    // The last field shares out the plate's area in proportion to the parts' true areas: 5000 x
    // 1920 / 3890 = 2467.8662 for each PANEL and 5000 x 50 / 3890 = 64.2673 for TAB. As PANEL has
    // one line per head, the shares add up to the 5000 of the plate, apart from rounding.
    EXPECT_EQ(read("JOB7_001.CUT"), block(R"(
"R&D <RIG>","LEFT\SIDE","PANEL","ORDER-0000012345",  1,  2,  1,2467.8662
"R&D <RIG>","LEFT\SIDE","PANEL","ORDER-0000012345",  1,  2,  1,2467.8662
" "," ","TAB"," ",  2,  2,  1,64.2673
)"));
}

}  // namespace
}  // namespace korvane::test
