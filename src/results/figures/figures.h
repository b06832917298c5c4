// The figures by which every report, list and task file describes a sheet and a whole nest: sizes, efficiencies in
// percent, machining times in hours, and costs for each unit of weight.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cpick.h"

namespace korvane {

/// The quotient, or 0 for a divisor of 0: a figure that cannot be worked out is shown as 0.
constexpr float ratio(float dividend, float divisor) { return divisor == 0 ? 0 : dividend / divisor; }
constexpr float percentage(float part, float whole) { return ratio(100 * part, whole); }

/// What a machining time is made of.
struct MachineWork {
    float cut_length = 0;
    float rapid_length = 0;
    float pierces = 0;
    float setup_minutes = 0;
};
float machining_hours(const MachineWork& work);

/// The time for one plate of a committed nest.
float machining_hours(const NestTail& tail);

/// What an hour of the machine and its operator costs.
float hourly_rate();

/// The four characters before the number of a remnant that is cut from a plate with this remnant ID.
std::string remnant_prefix(int remnant_code, std::string_view plate_remnant_id);

/// Whether a sheet is good enough to be staged for cutting, and the word that says so in the lists.
bool is_staged(float efficiency, bool cut_from_remnant);
constexpr std::string_view verdict_word(bool staged) { return staged ? "STAG" : "RJCT"; }

struct RemnantFigures {
    float length = 0;
    float width = 0;
    float area = 0;
    std::string id;                      ///< with the range of numbers, when several plates are cut
    std::string_view type = "        ";  ///< eight characters
    float efficiency = 0;                ///< of the parts' outer outlines, on the area that the sheet uses up
    float true_efficiency = 0;           ///< the same, with the holes taken off
    float cost = 0;                      ///< of the material
    float total_cost = 0;                ///< with the machine's time
};

struct SheetFigures {
    float length = 0;
    float width = 0;
    float area = 0;
    std::string inventory_id;
    std::string_view plate_type;  ///< eight characters
    std::string remnant_id;       ///< of the plate; none for stock
    float efficiency = 0;         ///< of the parts' outer outlines, on the whole plate
    float true_efficiency = 0;    ///< the same, with the holes taken off
    float hours = 0;              ///< for one plate
    float plate_cost = 0;         ///< of the material
    float total_cost = 0;         ///< with the machine's time
    float outlay = 0;             ///< `total_cost` before it is divided by the parts' weight
    float used_area = 0;          ///< the plate less its remnant
    std::optional<RemnantFigures> remnant;
};

/// The figures of a committed nest, whose plate is at `slot` of the plate page.
SheetFigures sheet_figures(const NestTail& tail, int slot);

/// The efficiency by which a sheet is staged or rejected.
float judged_efficiency(const NestTail& tail, const SheetFigures& sheet);

/// Sums over the sheets written so far, identical plates counted.
struct RunTotals {
    int64_t parts = 0;
    int remnants = 0;
    float hours = 0;
    float outlay = 0;

    void add(const NestTail& tail, const SheetFigures& sheet);
};

struct RunFigures {
    int parts = 0;
    int plates = 0;
    float plate_area = 0;
    int remnants = 0;
    float remnant_area = 0;
    float efficiency = 0;
    float actual_efficiency = 0;
    float total_cost = 0;
    float remnant_efficiency = 0;  ///< this and the next two leave the remnants out of the plates
    float actual_remnant_efficiency = 0;
    float total_remnant_cost = 0;
    float hours = 0;
};

/// The figures of the pass solution `cfiles.BSTSLT`, once all its sheets are in the totals.
RunFigures run_figures(const RunTotals& totals);

}  // namespace korvane
