// What the part list needs to know of a part before any geometry is loaded, and the sums it does on a part's line.
// A part is named by its number in the string pool. Looking into its file overwrites the current part.
#pragma once

#include <optional>
#include <string_view>

namespace korvane {

struct PartProperties {
    float area = 0;
    float perimeter = 0;
    float length = 0;
    float width = 0;
};

/// The measures of the last shape in the part's file; zeros when the file is missing, empty or damaged.
PartProperties PRTPRP(int name);

/// The direction of the grain line or grain text in the part's file, in degrees. Warns when the file does not open.
std::optional<float> PRTGRN(int name);

/// Days from `since` to `date`, both MM/DD/YYYY, with months of 30 days, years of 365 and no centuries.
int FTODAY(std::string_view date, std::string_view since);

/// What raises a positive quantity to the next multiple of `step`, which is above 0.
constexpr int SEXTRA(int quantity, int step) {
    const int rest = quantity % step;
    return rest <= 0 ? rest : step - rest;
}

/// Whether a part is split without being asked to, which none is.
constexpr bool AUTOSP(int /*part*/) { return false; }

}  // namespace korvane
