/*
 * Checks the text routines of the core: splitting a line into fields, turning fields into numbers,
 * formatting and comparing texts, and the pool that gives each text a number. Fixed tables pin the
 * edge cases, while seeded random input is held against plain models, two step-by-step functions
 * for field bounds and a std::map for the pool. The tests of checked numbers go through a fixture,
 * since they read the shared error log and the WARNFL flag. The pool is global state as well, so
 * each of its tests clears it before relying on numbers that start at 1.
 */
#include "foundation/text/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "WARNIN.h"
#include "comstr.h"
#include "foundation/text/string_pool.h"
#include "support/scratch.h"

namespace korvane {
namespace {

// The length tells an empty field from an absent one: field 2 of "a,,b" has length 0, field 4 has
// -1. A trailing delimiter opens no field, so field 2 of "a," is absent. Quotes do not shield a
// delimiter: "\"a,b\"" splits at the comma and leaves the unpaired quote in the text. Blanks
// inside a pair of quotes stay.
TEST(Tokens, FieldsAreStrippedAndUnquoted) {
    const struct {
        const char* line;
        int field;
        const char* text;
        int length;
    } cases[] = {
        {"a,,b", 2, "", 0},  {"a,,b", 3, "b", 1},      {"a,,b", 4, "", -1}, {"a,,b", 900, "", -1},
        {"a,", 2, "", -1},   {"a, \t,b", 2, "", 0},    {"  ", 1, "", -1},   {"\"\",x", 1, "", 0},
        {"\",x", 1, "", -1}, {"\"a,b\"", 1, "\"a", 2}, {",b", 1, "", 0},    {"x, \" a \" ", 2, " a ", 3},
    };
    for (const auto& [line, field, text, length] : cases) {
        const Token token = STRTOK(line, ',', field);
        EXPECT_EQ(token.text, text) << line << " field " << field;
        EXPECT_EQ(token.length, length) << line << " field " << field;
    }
    // The count follows other rules than the fetch: the trailing comma of "a, " counts as a second
    // field although STRTOK finds none there, and a blank line counts as one field. Trailing
    // blanks go first, even when the blank is the delimiter.
    EXPECT_EQ(NUMTOK("a, ", ','), 2);
    EXPECT_EQ(NUMTOK(" \t", ','), 1);
    EXPECT_EQ(NUMTOK("a b  ", ' '), 2);
}

// Positions are 1-based and inclusive, so the length is end - start + 1. An empty field has end =
// start - 1, an absent one end = start - 2: field 4 of "a,,b" gives 6 and 4, hence length -1.
TEST(Tokens, BoundsOfAField) {
    const struct {
        const char* line;
        int field;
        int start;
        int end;
    } cases[] = {
        {"a,,b", 2, 3, 2}, {"a,,b", 4, 6, 4}, {"a, \t,b", 2, 3, 2}, {" x ,y", 1, 2, 2}, {"a,", 2, 3, 1}, {"", 1, 1, -1},
    };
    for (const auto& [line, field, start, end] : cases) {
        const TokenBounds bounds = POSTOK(line, ',', field);
        EXPECT_EQ(std::pair(bounds.start, bounds.end), std::pair(start, end)) << line << " field " << field;
    }
    // A cursor of 0 reads from position 1. After "ab" it stands at 4, past the comma; the next
    // call finds nothing there and leaves it at 4, so further calls give the same answer.
    int cursor = 0;
    const TokenBounds first = ADVTOK("ab,", ',', cursor);
    EXPECT_EQ(std::tuple(first.start, first.end, cursor), std::tuple(1, 2, 4));
    const TokenBounds beyond = ADVTOK("ab,", ',', cursor);
    EXPECT_EQ(std::tuple(beyond.start, beyond.end, cursor), std::tuple(4, 2, 4));
}

/// The field rules step by step, on 1-based positions, to hold the routines against.
TokenBounds field_by_the_rules(const std::string& line, char delimiter, int field) {
    const auto at = [&](int position) { return line[static_cast<std::size_t>(position - 1)]; };
    const auto trimmed_length = [&](int length) {
        while (length > 0 && is_filler(at(length))) --length;
        return length;
    };
    const int length = trimmed_length(static_cast<int>(line.size()));
    // An end of -1 lets the first pass start at -1 + 2 = 1 by the same step as later passes, which
    // skip from the end of one field over its delimiter to the next.
    int start = 1;
    int end = -1;
    for (int passed = 0; passed < field; ++passed) {
        start = end + 2;
        // Passing over the line's end leaves the end as it was, so further passes compute the same
        // start. Field 900 of "a,,b" therefore has the same bounds as field 4.
        if (start > length) continue;
        end = length;
        for (int position = start; position <= length; ++position) {
            if (at(position) == delimiter) {
                end = position - 1;
                break;
            }
        }
    }
    // Only a field with characters is trimmed; an absent one must keep end = start - 2. For field
    // 2 of "a, \t,b" the bounds 3 and 4 shrink to 3 and 2, as trimming backwards stops at the
    // comma in position 2.
    if (end >= start) {
        end = trimmed_length(end);
        while (start <= end && is_filler(at(start))) ++start;
    }
    return {start, end};
}

/// The cursor rules step by step: the bounds of the field at the cursor, which moves past the next delimiter.
TokenBounds field_at_cursor_by_the_rules(const std::string& line, char delimiter, int& cursor) {
    const auto at = [&](int position) { return line[static_cast<std::size_t>(position - 1)]; };
    int last = static_cast<int>(line.size());
    while (last > 0 && is_filler(at(last))) --last;
    const int first = std::max(cursor, 1);
    // The cursor stays unchanged here, which is what makes reading past the end repeatable.
    if (last < first) return {first, first - 2};
    int next = first;
    while (next <= last && at(next) != delimiter) ++next;
    if (next == first) {
        cursor = first + 1;
        return {first, first - 1};
    }
    // Trimming stops at the field's own first position, so a blank field ends up as first and
    // first - 1, like an empty one.
    int end = next - 1;
    while (end >= first && is_filler(at(end))) --end;
    int start = first;
    while (start <= end && is_filler(at(start))) ++start;
    // After the last field this lands beyond the line, since next is then last + 1, and the
    // following call takes the early return.
    cursor = next + 1;
    return {start, end};
}

TEST(Tokens, FieldsFollowTheRulesOnRandomLines) {
    // The fixed seed gives the same lines in every run, so a failure can be repeated.
    std::mt19937 random(11);
    // The explicit length keeps the final NUL in the alphabet; without it the view would stop
    // before that character. The comma stands twice to make delimiters, and so empty fields, more
    // frequent.
    constexpr std::string_view kAlphabet("a,, \t\"\0", 7);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string line(random() % 9, ' ');
        for (char& c : line) c = kAlphabet[random() % kAlphabet.size()];
        const int field = static_cast<int>(random() % 6) + 1;
        const TokenBounds expected = field_by_the_rules(line, ',', field);
        const TokenBounds found = POSTOK(line, ',', field);
        ASSERT_EQ(std::pair(found.start, found.end), std::pair(expected.start, expected.end))
            << testing::PrintToString(line) << " field " << field;

        // The bounds are compared before the line is indexed, because the start of an absent field
        // can lie beyond the string. Requiring end > start also keeps a single quote from serving
        // as both opening and closing one.
        const bool quoted =
            expected.end > expected.start && line[expected.start - 1] == '"' && line[expected.end - 1] == '"';
        // A single quote loses two characters like a quoted pair: 1 - 2 = -1, the same length as
        // an absent field.
        const bool lone_quote = expected.end == expected.start && line[expected.start - 1] == '"';
        const int length = expected.end - expected.start + 1 - (quoted ? 2 : 0) - (lone_quote ? 2 : 0);
        ASSERT_EQ(STRTOK(line, ',', field).length, length) << testing::PrintToString(line) << " field " << field;

        int cursor = static_cast<int>(random() % 3);
        // Each side carries its own cursor through all six steps, so the routine is never put back
        // on course by the model.
        int expected_cursor = cursor;
        for (int step = 0; step < 6; ++step) {
            const TokenBounds by_rules = field_at_cursor_by_the_rules(line, ',', expected_cursor);
            const TokenBounds walked = ADVTOK(line, ',', cursor);
            ASSERT_EQ(std::tuple(walked.start, walked.end, cursor),
                      std::tuple(by_rules.start, by_rules.end, expected_cursor))
                << testing::PrintToString(line) << " step " << step;
        }
    }
}

// Unlike STRTOK, NEXTOK gives length 1 for the empty field and also past the end of the line. A
// caller cannot tell the two apart by the length.
TEST(Tokens, ACursorWalksTheLine) {
    int cursor = 1;
    std::vector<std::pair<std::string_view, int>> seen;
    for (int step = 0; step < 4; ++step) {
        const Token token = NEXTOK(" ab ;;\"cde\"  ", ';', cursor);
        seen.emplace_back(token.text, token.length);
    }
    using ::testing::Pair;
    EXPECT_THAT(seen, ::testing::ElementsAre(Pair("ab", 2), Pair("", 1), Pair("cde", 3), Pair("", 1)));
}

// An exponent counts only after a decimal point: "1.5E2" is 150 but "1E2" is 0. Values beyond the
// range of the type, such as "1.0E39" for a float, also become 0, and so does a real text read as
// an integer.
TEST(Tokens, Numbers) {
    const std::pair<const char*, float> reals[] = {
        {"2", 2},
        {"\"2.5\"", 2.5f},
        {"1.5E2", 150},
        {"1E2", 0},
        {"x", 0},
        {"", 0},
        {"1.0E39", 0},
        {"0.25000000000000000009", 0.25f},
        {"2.500000000000000E+02", 250},
    };
    for (const auto& [text, value] : reals) EXPECT_EQ(RELTOK(text, ',', 1), value) << text;
    EXPECT_EQ(INTTOK("1,\"-12\"", ',', 2), -12);
    EXPECT_EQ(INTTOK("1,2.0", ',', 2), 0);
    EXPECT_EQ(INTTOK("99999999999", ',', 1), 0);
}

// Empty and blank texts count as the number 0, and blanks between digits drop out, so "1 2" is 12.
// A false flag does not imply a zero value: the long run of zeros ending in 12 yields 1, and
// "123.456789012345x" keeps its leading digits. Callers must look at the flag, not at the value.
TEST(Tokens, NumbersTellWhetherTheirWholeTextWasOne) {
    const struct {
        const char* text;
        int integer;
        bool is_integer;
        float real;
        bool is_real;
    } cases[] = {
        {"", 0, true, 0, true},
        {" ", 0, true, 0, true},
        {"12", 12, true, 12, true},
        {"-7", -7, true, -7, true},
        {"+5", 5, true, 5, true},
        {"1 2", 12, true, 12, true},
        {"12.", 0, false, 12, true},
        {"2.5", 0, false, 2.5f, true},
        {"1.5E2", 0, false, 150, true},
        {"2O", 0, false, 0, false},
        {"3O", 0, false, 0, false},
        {"50x", 0, false, 0, false},
        {"12.5mm", 0, false, 0, false},
        {"1E2", 0, false, 0, false},
        {"x", 0, false, 0, false},
        {"99999999999", 0, false, 0, false},
        {"000000000000000000012", 1, false, 1, false},
        {"1.0E39", 0, false, 0, false},
        {"0.25000000000000000009", 0, false, 0.25f, true},
        {"123.456789012345x", 0, false, 123.4567871f, false},
    };
    for (const auto& [text, integer, is_integer, real, is_real] : cases) {
        EXPECT_EQ(as_integer(text).value, integer) << text;
        EXPECT_EQ(as_integer(text).is_number, is_integer) << text;
        // None of the texts holds a comma, so field 1 is the whole text and both routes must
        // agree.
        EXPECT_EQ(as_integer(text).value, INTTOK(text, ',', 1)) << text;
        EXPECT_FLOAT_EQ(as_real(text).value, real) << text;
        EXPECT_EQ(as_real(text).is_number, is_real) << text;
        EXPECT_EQ(as_real(text).value, RELTOK(text, ',', 1)) << text;
    }
}

class CheckedNumbers : public test::CoreTest {
protected:
    /// The lines written since the fixture started.
    std::vector<std::string> new_lines() const { return test::lines_of(error_log().substr(banner_.size())); }

private:
    // Initialised after the base fixture, so whatever the log holds by then is not counted as new.
    // The log may only grow during a test, as new_lines cuts off this many characters.
    std::string banner_ = error_log();
};

TEST_F(CheckedNumbers, AMistypedFieldIsReportedOnceWithItsPlaceAndTheTextAsFound) {
    CheckedLine good("A,7,\"2.5\",, ,12.,1;2", "PRTJOB.DAT", "PART A");
    EXPECT_TRUE(good.fits(7));
    EXPECT_EQ(good.integer(2, "Quantity"), 7);
    EXPECT_EQ(good.real(3, "Orientation"), 2.5f);
    // Empty, blank and absent fields read as 0 without a warning.
    EXPECT_EQ(good.integer(4, "Priority") + good.integer(5, "Filter") + good.integer(9, "Missing"), 0);
    EXPECT_EQ(good.real(6, "Deviation"), 12);
    EXPECT_EQ(good.real(7, ';', 2, "SplitPriority"), 2);
    EXPECT_THAT(new_lines(), ::testing::IsEmpty());
    EXPECT_FALSE(WARNIN.WARNFL);

    CheckedLine bad("A,3O,12.5mm,1;x", "PRTJOB.DAT", "PART A");
    // The second round repeats each reading, yet each bad field may appear in the log once. The
    // part after the semicolon is reported under its outer field, 4.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(bad.integer(2, "Quantity"), 0);
        EXPECT_EQ(bad.real(3, "Orientation"), 0);
        EXPECT_EQ(bad.real(4, ';', 1, "Split"), 1);
        EXPECT_EQ(bad.integer(4, ';', 2, "SplitPriority"), 0);
    }
    // The text is taken whole, comma included, and logged with its leading blank.
    EXPECT_EQ(checked_real(" 5,0x", {"INFJOB.DAT", "PARAMETERS LINE", 11, "Separation"}), 0);
    EXPECT_THAT(new_lines(),
                ::testing::ElementsAre(
                    " WARNING: NOT A NUMBER; TAKEN AS 0: PRTJOB.DAT, PART A, FIELD 2 Quantity: \"3O\"",
                    " WARNING: NOT A NUMBER; TAKEN AS 0: PRTJOB.DAT, PART A, FIELD 3 Orientation: \"12.5mm\"",
                    " WARNING: NOT A NUMBER; TAKEN AS 0: PRTJOB.DAT, PART A, FIELD 4 SplitPriority: \"x\"",
                    " WARNING: NOT A NUMBER; TAKEN AS 0: INFJOB.DAT, PARAMETERS LINE, FIELD 11 Separation: \" 5,0x\""));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(CheckedNumbers, ALineWithMoreFieldsIsReportedAsAWholeAndItsMovedFieldsAreNot) {
    // A decimal comma splits "5,0" in two and moves the later fields by one; the trailing comma
    // counts as well, which makes five.
    CheckedLine line("\"JOB\",5,0,x,", "INFJOB.DAT", "PARAMETERS LINE");
    EXPECT_TRUE(line.fits(5));
    EXPECT_FALSE(WARNIN.WARNFL);
    EXPECT_FALSE(line.fits(4));
    EXPECT_FALSE(line.fits(4));
    // The "x" would earn a warning of its own, but the failed fits before it has already reported
    // the line, so the reading yields 0 silently.
    EXPECT_EQ(line.integer(4, "Amps"), 0);
    EXPECT_THAT(
        new_lines(),
        ::testing::ElementsAre(" WARNING: 5 FIELDS WHERE 4 ARE READ (A DECIMAL COMMA?): INFJOB.DAT, PARAMETERS LINE"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(CheckedNumbers, AFreeFormatNumberIsReportedByItsLineAndLeavesTheValue) {
    const struct {
        const char* file;
        ReadStatus status;
        int value;
        const char* warning;
    } cases[] = {
        {"", ReadStatus::End, 500, ""},
        {"\n  42 and more\n", ReadStatus::Ok, 42, ""},
        {"\n \n5O1\n", ReadStatus::Error, 500,
         " WARNING: NOT A NUMBER; TAKEN AS 500: REMNANT.POS, LINE 3, FIELD 1 LastRemnantNumber: \"5O1\"\n"},
        {"12.5\n", ReadStatus::Error, 500,
         " WARNING: NOT A NUMBER; TAKEN AS 500: REMNANT.POS, LINE 1, FIELD 1 LastRemnantNumber: \"12.5\"\n"},
    };
    constexpr int kUnit = 17;
    for (const auto& [file, status, value, warning] : cases) {
        const std::string before = error_log();
        test::write_file(folder / "REMNANT.POS", file);
        ASSERT_TRUE(open_sequential(kUnit, folder / "REMNANT.POS", OpenAs::Existing));
        int number = 500;
        EXPECT_EQ(read_checked_integer(kUnit, number, "REMNANT.POS", "LastRemnantNumber"), status) << file;
        // Every case opens the same unit again, so it has to be released first.
        close_unit(kUnit);
        EXPECT_EQ(number, value) << file;
        EXPECT_EQ(error_log().substr(before.size()), warning) << file;
    }
}

// Reals are rounded to four decimals, and a value that vanishes loses its sign: -0.00004 becomes
// "0.". A number too wide for its field turns into asterisks.
TEST(Texts, NumbersAsShortTexts) {
    const std::pair<std::string, const char*> cases[] = {
        {RELSTR(-0.00004f), "0."}, {RELSTR(0.5f), "0.5"},           {RELSTR(-3.25f), "-3.25"},
        {RELSTR(120), "120."},     {RELSTR(0.0001f), "0.0001"},     {RELSTR(1e20f), "****************"},
        {INTSTR(-7), "-7"},        {INTSTR(123456789), "********"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(GETHRS(0.75f).field(), ".75  ");
    EXPECT_EQ(GETHRS(123.5f).field(), "123.5");
    // The result goes toward zero, not down: -2.5 gives -2. With a step of 2, 7.9 gives 6.
    EXPECT_EQ(FLOOR(-2.5f, 1), -2.0f);
    EXPECT_EQ(FLOOR(7.9f, 2), 6.0f);
}

// The sign of STREQU gives the order and trailing blanks do not matter. The size is the place of
// the first differing character, except where one text begins the other: "A" against "AB" gives -3
// although they part at position 2.
TEST(Texts, ComparisonsAndNames) {
    EXPECT_EQ(STREQU("AB  ", "AB"), 0);
    EXPECT_EQ(STREQU("AC", "AB"), 2);
    EXPECT_EQ(STREQU("A", "\xe4"), -1) << "codes compare unsigned";
    EXPECT_EQ(STREQU("ABC", "AB"), 3);
    EXPECT_EQ(STREQU("A", "AB"), -3);
    EXPECT_EQ(RINDEX("A.B.C", "."), 4);
    EXPECT_EQ(RINDEX("ABC", ""), 0);
    EXPECT_EQ(RINDEX("AB", "ABC"), 0);
    EXPECT_EQ(UPCSTR("ab\xe4z1 "), "AB\xe4Z1 ");

    // The prefix has to be all upper or all lower case: "str9" is a strip, but "Str1" falls to the
    // remnants. A blank name is none of the three.
    for (const auto& [name, strip, stair, remnant] : {std::tuple("STR1", true, false, false),
                                                      {"str9", true, false, false},
                                                      {"stp9", false, true, false},
                                                      {"STPX", false, true, false},
                                                      {"Str1", false, false, true},
                                                      {"R12", false, false, true},
                                                      {" \t", false, false, false}}) {
        EXPECT_EQ(std::tuple(STRSTR(name), STRSTP(name), REMNAM(name)), std::tuple(strip, stair, remnant)) << name;
    }
    for (int kind = -1; kind <= 9; ++kind) EXPECT_EQ(NSTING(kind), kind == 0 || kind == 1 || kind == 7 || kind == 8);
    static_assert(!ITRNAL());
    LGINTR();
}

TEST(StringPool, StoresEachTextOnceInOrder) {
    clear_string_pool();
    const int b = STR2PS("B");
    STR2PS("A");
    STR2PS("\xe4");
    STR2PS("AB");
    // Numbers follow arrival (B 1, A 2, \xe4 3, AB 4), while STRORD lists them sorted by unsigned
    // bytes: A, AB, B, \xe4.
    EXPECT_THAT(comstr.STRORD, ::testing::ElementsAre(2, 4, 1, 3));
    EXPECT_EQ(STR2PS("B \t"), b);
    EXPECT_NE(STR2PS("b"), b);
    EXPECT_EQ(STR2PS("   "), STR2PS(""));
    // The second argument limits the result to the last characters of the text, here four.
    EXPECT_EQ(PS2STR(STR2PS("head-tail"), 4), "tail");
    EXPECT_EQ(pooled_text(0), "");
    EXPECT_EQ(pooled_text(comstr.NSTR + 1), "");

    // The new name is 0x42 + 0x80 = 0xc2. A second step would pass the range of a byte and gives
    // 0xff instead. The entry for "B" itself stays as it was.
    EXPECT_EQ(pooled_text(MODNAM(b)), "\xc2");
    EXPECT_EQ(pooled_text(MODNAM(MODNAM(b))), "\xff");
    EXPECT_EQ(pooled_text(b), "B");
}

TEST(StringPool, AgreesWithAMapOfTrimmedTexts) {
    clear_string_pool();
    std::mt19937 random(5);
    constexpr std::string_view kAlphabet("aB \t\xe4\0", 6);
    std::map<std::string, int> numbers;
    for (int trial = 0; trial < 5000; ++trial) {
        std::string text(random() % 5, ' ');
        for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
        const std::string kept(trimmed(text));
        const int number = STR2PS(text);
        // try_emplace keeps the number first seen for a text, so a known text that gets a new
        // number fails here. A new text handed an old number fails on the next check, which reads
        // the text back; 8 exceeds the longest text of 4.
        ASSERT_EQ(numbers.try_emplace(kept, number).first->second, number) << testing::PrintToString(text);
        ASSERT_EQ(PS2STR(number, 8), kept);
    }
    ASSERT_EQ(comstr.NSTR, std::ssize(numbers));
    std::vector<int> in_order;
    for (const auto& [text, number] : numbers) in_order.push_back(number);  // std::string orders bytes unsigned
    EXPECT_TRUE(std::ranges::equal(comstr.STRORD, in_order));
}

TEST(StringPool, Grows) {
    clear_string_pool();
    // Adding 100000 keeps all texts at six digits, so they arrive in sorted order and each belongs
    // at the end of the ordering. Numbers must run on without a gap.
    for (int number = 1; number <= 82000; ++number) ASSERT_EQ(STR2PS("part" + std::to_string(100000 + number)), number);
    EXPECT_EQ(pooled_text(82000), "part182000");
}

}  // namespace
}  // namespace korvane
