// Judges a finished job from its result files alone: could a shop cut these sheets and get what it ordered?
//
//     const JobResult result = job.run();
//     const Verdict verdict = judge(job);
//     EXPECT_TRUE(verdict.complete());
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/job.h"
#include "support/oracle.h"

namespace korvane::test {

/// A part record of a nest file: the geometry that is cut, and the placement that it claims.
struct PlacedPart {
    std::string name;
    std::string job;
    oracle::Shape shape;
    oracle::Pose pose;
    int torches = 1;  ///< of the pick that it is a copy of
};

struct JudgedSheet {
    std::string file;
    std::string plate;  ///< inventory id
    int copies = 0;     ///< identical plates
    int method = 0;
    double remnant_length = 0;  ///< 0 without a remnant
    double remnant_width = 0;
    std::vector<PlacedPart> parts;

    int count(std::string_view name) const;
    int parts_in_holes() const;
    oracle::Extent extent() const;  ///< of all the parts
};

struct Verdict {
    std::vector<std::string> faults;
    std::vector<JudgedSheet> sheets;
    std::map<std::string, int> made;  ///< by part name, over all plates; two halves make one part
    std::map<std::string, int> left;  ///< as the report gives them

    int plates() const;

    /// No fault was found; else the faults are the failure's message.
    ::testing::AssertionResult sound() const;

    /// Sound, and no part is left.
    ::testing::AssertionResult complete() const;
};

/// Reads the JSON report and the nest files of the job's latest nest, and finds fault when, beyond twice the coarse
/// tolerance, parts come closer than the separation (the kerf for method 8) or cross a plate's margins or trims; when
/// a part is not the ordered shape at its recorded place; when parts made and parts left do not add up to the order;
/// or when more plates are used than are in stock.
Verdict judge(const Job& job);

}  // namespace korvane::test
