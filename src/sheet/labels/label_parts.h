// What the files of the marking share: the position label, the label formats and the part information block.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/labels/labels.h"

namespace korvane {

// Bits of `cfiles.LBLOPT`. Those below 32 are together the form of the position label.
inline constexpr int kBesideSegmentBit = 1;
inline constexpr int kLargePositionBit = 32;
inline constexpr int kGivenPositionBit = 64;
inline constexpr int kNoPositionLabelBit = 128;

inline bool label_option(int bit) { return (cfiles.LBLOPT & bit) != 0; }
inline int position_label_form() { return cfiles.LBLOPT % 32; }

/// The format that also extends the part's own texts.
inline constexpr int kAssemblyLetterFormat = 4;

/// Adds the contour with the copy's number in the job table, the sheet's count, or both.
void add_position_label(const PlacedCopy& copy, int position);

/// What a label is made from.
struct LabelRequest {
    const PlacedCopy& copy;
    int position;         ///< the copy's entry in the job table
    bool has_label_text;  ///< the part brought a label text of its own
    int etch_style;
    int marker_style;
    float length;  ///< of the marker
    float height;
};

struct LabelLine {
    std::string text;
    std::optional<int> style;  ///< in place of the marker's
};

struct LabelLayout {
    float advance;
    float height;
    float offset;  ///< of the first line from the marker's baseline, in heights
    std::vector<LabelLine> lines;
    bool level = false;    ///< the text runs along x from the lower left corner of the marker's box
    bool starred = false;  ///< a small star stands before the first line
};

/// The label in the format `cfiles.LBLFMT`; nothing when the marker is too small for one.
std::optional<LabelLayout> compose_label(const LabelRequest& request);

/// The letter of the copy's assembly, and its subassembly.
std::string assembly_code(const PartNames& names);

/// Writes the block of one label marker to the ".XML" file.
void write_part_information(const PartNames& names, int position);

}  // namespace korvane
