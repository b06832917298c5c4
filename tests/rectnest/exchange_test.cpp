#include "rectnest/exchange/exchange.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/text/text.h"
#include "nest/search_fixture.h"
#include "support/job.h"
#include "support/judge.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Runs in the job's work folder, where the outside program leaves its answer.
class ExchangeMethod : public ::testing::Test {
protected:
    ExchangeMethod() {
        job.set("MethodList", "7");
        job.add_part("A", {rectangle(100, 100), {rectangle(80, 80, {10, 10})}}, 5);
        job.add_part("B", {rectangle(100, 60), {circle(10, {50, 30})}}, 5).set("Priority", -3);
        job.add_plate("STOCK", 430, 200, 9);
    }
    ~ExchangeMethod() override {
        run_outside_program = nullptr;
        std::filesystem::current_path(old_folder);
    }

    /// Runs the job, and checks that its input is what it was.
    JobResult run() {
        job.write();
        std::filesystem::current_path(job.path("work"));
        const auto input = [this] { return list("INF") + list("PLT") + list("PRT"); };
        const std::string before = input();
        JobResult result = job.run();
        EXPECT_EQ(input(), before);
        EXPECT_FALSE(job.exists("data/JOB1.DAT"));
        EXPECT_FALSE(job.exists("data/JOB1.ERR"));
        return result;
    }

    std::string list(const std::string& prefix) const { return job.read("data/" + prefix + "JOB1.DAT"); }

    /// One plate for four kinds of 100 pieces: A, B, C 10 x 5 and D 30 x 20.
    void order_four_kinds() {
        job.nest().plates[0].set("Quantity", 1);
        job.nest().parts[0].set("Quantity", 100);
        job.nest().parts[1].set("Quantity", 100);
        job.add_part("C", rectangle(10, 5), 100);
        job.add_part("D", rectangle(30, 20), 100);
    }

    /// The stand-in notes the parts that it was offered, in the order of the part file, and places none.
    void note_the_offered_parts(std::vector<std::string>& names) {
        run_outside_program = [this, &names] {
            names.clear();
            for (const std::string& line : lines_of(list("PRT"))) {
                if (NUMTOK(line, ',') > 1) names.emplace_back(STRTOK(line, ',', 3).text);
            }
            write_file("Output.txt", "0\n");
        };
    }

    /// The stand-in: every piece of the part file in one long row, after an earlier answer that must not count.
    void answer_with_a_row() {
        ++exchanges;
        std::string placements;
        int pieces = 0;
        for (const std::string& line : lines_of(list("PRT"))) {
            for (int copy = 0; copy < INTTOK(line, ',', 7); ++copy) {
                placements += INTSTR(INTTOK(line, ',', 20)) + "," + INTSTR(105 * pieces++) + ",0.,0.,0\n";
            }
        }
        write_file("Output.txt", "1\n1,0.,0.,45.,0\n" + INTSTR(pieces) + "\n" + placements);
    }

    void answer_once_with(const std::string& output) {
        run_outside_program = [this, output] { write_file("Output.txt", exchanges++ == 0 ? output : ""); };
    }

    Job job;
    int exchanges = 0;
    const std::filesystem::path old_folder = std::filesystem::current_path();
};

TEST_F(ExchangeMethod, OneLongLayoutFillsSeveralPlates) {
    run_outside_program = [this] { answer_with_a_row(); };
    EXPECT_TRUE(run().done_ok()) << job.error_log();
    const Verdict verdict = judge(job);
    EXPECT_TRUE(verdict.complete());
    EXPECT_EQ(verdict.plates(), 3);
    EXPECT_EQ(exchanges, 1);
    EXPECT_FALSE(job.exists("work/Output.txt"));
}

TEST_F(ExchangeMethod, TheFilesDescribeThePlateAndItsParts) {
    job.nest().parts[1].set("Subassembly", "BASE-OF-THE-LONG-FRAME-WELD");
    std::string plates, parameters, parts, contours;
    run_outside_program = [&] {
        std::tie(plates, parameters, parts, contours) = std::tuple(list("PLT"), list("INF"), list("PRT"), list(""));
        answer_with_a_row();
    };
    run();
    EXPECT_THAT(lines_of(plates), ElementsAre(" ", " ", " ", " ", HasSubstr(R"("STOCK","-",430.,200.,9,)")));
    EXPECT_EQ(NUMTOK(lines_of(parameters).at(0), ','), 47);
    EXPECT_EQ(STRTOK(parameters, ',', 41).text, "-");
    EXPECT_THAT(parameters, ::testing::EndsWith(",-2\n"));
    EXPECT_THAT(lines_of(parts).at(5),
                ::testing::StartsWith(R"("FRAME","BASE-OF-THE-LONG-FRAME-WELD","B","Yes",0.,"No",5,)"));
    EXPECT_THAT(lines_of(parts).at(5), ::testing::EndsWith(R"(,-2,">",2,"")"));

    std::vector<double> numbers;
    std::istringstream stream(contours);
    for (double number = 0; stream >> number;) numbers.push_back(number);
    const auto run_of = [&](std::size_t first, std::size_t count) {
        return std::vector(numbers.begin() + first, numbers.begin() + first + count);
    };
    ASSERT_EQ(numbers.size(), 65u);
    EXPECT_THAT(run_of(0, 5), ElementsAre(2, 1, 4, 1, 6400));
    EXPECT_THAT(run_of(32, 5), ElementsAre(1, 2, 4, 2, 6000)) << "the small hole is left out, and its number too";
    EXPECT_THAT(run_of(49, 16), ElementsAre(1, 4, 1, 0, 0, 0, 0, 190, 0, 420, 190, 0, 420, 0, 0, 1));
}

TEST_F(ExchangeMethod, ThePlateOutlinesFollowTheEdgeOfThePlate) {
    job.nest().plates[0].set("Quantity", 1);
    std::string own_plates, plates, contours;
    run_outside_program = [&] {
        std::tie(plates, contours) = std::pair(list("PLT"), list(""));
        answer_with_a_row();
    };
    const auto outline_numbers = [&](std::size_t count) {
        std::vector<double> numbers;
        std::istringstream stream(contours);
        for (double number = 0; stream >> number;) numbers.push_back(number);
        return std::vector(numbers.end() - static_cast<std::ptrdiff_t>(count), numbers.end());
    };

    // On a staired edge the outside program chooses among all plates of the job's own list.
    job.nest().plates[0].set("RemnantEdge", "Staired");
    job.add_plate("OTHER", 300, 150);
    job.write();
    own_plates = list("PLT");
    run();
    EXPECT_EQ(plates, own_plates);
    EXPECT_THAT(outline_numbers(30), ElementsAre(2, 4, 1, 0, 0, 0, 0, 190, 0, 420, 190, 0, 420, 0, 0,  //
                                                 4, 1, 0, 0, 0, 0, 140, 0, 290, 140, 0, 290, 0, 0, 1));

    for (const char* edge : {"Contour", "Roll"}) {
        job.nest().plates[0].set("RemnantEdge", edge);
        run();
        EXPECT_THAT(plates, HasSubstr(concat("\"", UPCSTR(edge), "\"")));
        EXPECT_EQ(stripped(lines_of(contours).back()), "0") << edge;
    }
}

TEST_F(ExchangeMethod, ThePieceLimitIsSharedByTheSmallestPartsAndTheLargest) {
    order_four_kinds();
    std::vector<std::string> names;
    note_the_offered_parts(names);
    // Above 250 the voltage is the limit. By their smaller sides the parts go C, D, B, A, 100 pieces each: those up to
    // half of 251 pieces from the small end (C) and from the large end (B, A) are offered; D misses both halves.
    for (const auto& [volts, expected] : {std::pair(250, std::vector<std::string>{"A", "B", "C", "D"}),
                                          std::pair(251, std::vector<std::string>{"A", "B", "C"})}) {
        job.set("Volts", volts);
        run();
        EXPECT_EQ(names, expected) << volts;
    }
}

TEST_F(ExchangeMethod, EachPlateKindGetsAnAnswerOfItsOwn) {
    // The one plate allowed leaves columns of the first kind's answer waiting; the second kind starts afresh.
    job.set("PlateSel", "BestSize").set("MaxPlates", 1);
    job.nest().plates[0].set("Quantity", 1);
    job.add_plate("NARROW", 430, 120);
    std::vector<std::string> plates;
    run_outside_program = [&] {
        plates.emplace_back(STRTOK(lines_of(list("PLT")).at(4), ',', 1).text);
        answer_with_a_row();
    };
    run();
    EXPECT_THAT(plates, ElementsAre("STOCK", "NARROW"));
}

TEST_F(ExchangeMethod, OnAContourPlateTheLeftOutPartsGetTheirTurnSooner) {
    // The limit of 251 leaves out C and B; the answer is a row of A as long as three plates.
    job.set("Volts", 251);
    job.nest().plates[0].set("Quantity", 3);
    job.nest().parts[0].set("Quantity", 130);
    job.add_part("C", rectangle(10, 5), 130);
    run_outside_program = [this] {
        ++exchanges;
        const int part = INTTOK(lines_of(list("PRT")).at(4), ',', 20);
        std::string placements = "12\n";
        for (int piece = 0; piece < 12; ++piece)
            placements += concat(INTSTR(part), ",", INTSTR(105 * piece), ",0,0,0\n");
        write_file("Output.txt", placements);
    };
    // On a contour plate the second plate takes half of the columns left, and the third runs the exchange again.
    for (const auto& [edge, expected] : {std::pair("Straight", 1), std::pair("Contour", 2)}) {
        exchanges = 0;
        job.nest().plates[0].set("RemnantEdge", edge);
        run();
        EXPECT_EQ(exchanges, expected) << edge;
    }
}

TEST_F(ExchangeMethod, TheHalvesOfASplitPartCountNoPiecesOfTheLimit) {
    // The halves' quantities are negative: they stand for copies of the bar, which it counts itself. By their smaller
    // sides the parts go C, D, B, the bar and its halves, A, 100 pieces each: C is within half of 251 pieces from the
    // small end, the bar and A from the large end. Taken off the sums, the halves would let in B and shut out the bar.
    order_four_kinds();
    job.add_part("BAR", splittable_bar(300, 80), 100).set("Comment", "100");
    job.set("Volts", 251);
    std::vector<std::string> names;
    note_the_offered_parts(names);
    run();
    EXPECT_THAT(names, ElementsAre("A", "C", "BAR"));
}

TEST_F(ExchangeMethod, APartWithARejectedPieceIsLeftOutAndTheRestExchangedAgain) {
    job.nest().plates[0].set("Quantity", 1);
    run_outside_program = [this] {
        if (exchanges == 0) write_file(job.path("data/JOB1.ERR"), "Best Error\nPolygon 4 Terminating\nLate Error\n");
        answer_with_a_row();
    };
    EXPECT_THAT(run().error_log, Not(HasSubstr("Error")));
    const Verdict verdict = judge(job);
    EXPECT_TRUE(verdict.sound());
    EXPECT_EQ(exchanges, 2);
    EXPECT_EQ(verdict.left.at("A"), 5);
    EXPECT_EQ(verdict.made.at("B"), 4);
}

TEST_F(ExchangeMethod, WhenEveryPartHasARejectedPieceTheLastAnswerStands) {
    job.nest().plates[0].set("Quantity", 1);
    run_outside_program = [this] {
        write_file(job.path("data/JOB1.ERR"), "Polygon 0 Terminating\nPolygon 7 Terminating\n");
        answer_with_a_row();
    };
    run();
    EXPECT_EQ(exchanges, 1);
    EXPECT_EQ(judge(job).made.at("A"), 4);
}

TEST_F(ExchangeMethod, ARejectionOfNoKnownPieceDoesNotRepeatForEver) {
    run_outside_program = [this] {
        write_file(job.path("data/JOB1.ERR"), "Error in the licence\nPolygon 99 Terminating\n");
        answer_with_a_row();
    };
    const JobResult result = run();
    EXPECT_THAT(result.error_log, HasSubstr(" Error in the licence\n"));
    EXPECT_THAT(result.error_log, HasSubstr("REJECTED PIECE BELONGS TO NO PART"));
    EXPECT_TRUE(judge(job).complete());
}

TEST_F(ExchangeMethod, BadLinesAreRejectedAndTheGoodOnesPlaced) {
    job.nest().parts[0].set("Quantity", 1);
    answer_once_with("7\n0,0,0,0,0\n3,0,0,0,0\n2,x,0,0,0\n1,0,0,0,0\n1,105,0,0,0\n\"2\",110,0,90.,1\n2,300,900,0,0\n");
    const JobResult result = run();
    EXPECT_FALSE(result.done_ok());
    EXPECT_THAT(lines_of(result.error_log), ::testing::Contains(HasSubstr("BAD PLACEMENT LINE")).Times(3));
    EXPECT_THAT(result.error_log, HasSubstr("MORE COPIES THAN ORDERED:1,105"));
    EXPECT_THAT(result.error_log, HasSubstr("PLACEMENT LEAVES THE PLATE"));
    const Verdict verdict = judge(job);
    EXPECT_TRUE(verdict.sound());
    EXPECT_EQ(verdict.made, (std::map<std::string, int>{{"A", 1}, {"B", 1}}));
}

TEST_F(ExchangeMethod, BlankLinesOfTheAnswerAreNoBlocks) {
    job.nest().parts[0].set("Quantity", 1);
    job.nest().parts[1].set("Quantity", 1);
    answer_once_with("\n2\n1,0,0,0,0\n2,105,0,0,0\n \n\n");
    run();
    EXPECT_TRUE(judge(job).complete());
}

TEST_F(ExchangeMethod, TheInputIsPutBackWhenAFileCannotBeMade) {
    job.write();
    std::filesystem::create_directory(job.path("data/JOB1.DAT"));
    write_file(job.path("data/PRTJOB1.DAT.OWN"), "left by a run that ended early");
    std::filesystem::current_path(job.path("work"));
    const std::string before = list("INF") + list("PLT") + list("PRT");
    EXPECT_THAT(job.run().error_log, HasSubstr("PRNEST: CAN NOT OPEN DATA FILE:"));
    EXPECT_EQ(list("INF") + list("PLT") + list("PRT"), before);
    EXPECT_EQ(job.read("data/PRTJOB1.DAT.OWN"), "left by a run that ended early");
    EXPECT_FALSE(job.exists("data/PRTJOB1.DAT.OWN2"));
}

TEST_F(ExchangeMethod, AnErrorFileThatCannotBeOpenedNamesNoRejectedPiece) {
    run_outside_program = [this] { answer_with_a_row(); };
    job.write();
    std::filesystem::create_directory(job.path("data/JOB1.ERR"));
    std::filesystem::current_path(job.path("work"));
    const JobResult result = job.run();
    EXPECT_THAT(result.error_log, HasSubstr("PRNEST: CAN NOT OPEN DATA FILE:"));
    EXPECT_NE(result.messages.back().type, 2) << "a warning, not an error";
    EXPECT_EQ(exchanges, 1);
    EXPECT_FALSE(job.exists("work/Output.txt")) << "the answer was read";
    EXPECT_TRUE(judge(job).complete());
}

TEST_F(ExchangeMethod, AnAnswerThatEndsInsideABlockIsAnError) {
    answer_once_with("2000000000\n1,0,0,0,0\n");
    const JobResult result = run();
    EXPECT_THAT(result.error_log, HasSubstr(" LODNEX: UNEXPECTED END OF FILE:Output.txt"));
    EXPECT_EQ(result.messages.back().type, 2);
}

TEST_F(ExchangeMethod, ColumnsOfAnEarlierRunAreNotPlacedWhenNoAnswerComes) {
    job.nest().plates[0].set("Quantity", 1);
    run_outside_program = [this] { answer_with_a_row(); };
    const std::string nest_list = (job.write(), job.read("data/NESTLIS.LIS"));
    run();
    run_outside_program = nullptr;
    write_file(job.path("data/NESTLIS.LIS"), nest_list);
    EXPECT_THAT(run().error_log, HasSubstr("LODNEX: CAN NOT OPEN RESULT FILE:Output.txt"));
    EXPECT_TRUE(job.sheet_files().empty());
}

}  // namespace
}  // namespace korvane::test
