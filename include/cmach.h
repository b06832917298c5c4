#pragma once

#include "platform/arrays.h"
#include "platform/fixed_text.h"
#include "platform/numbers.h"

namespace korvane {

inline constexpr int kMostMachineTools = 100;

/// How close together and how far apart a tool's torches can stand.
struct ToolSpacing {
    float least = 0;
    float most = 0;
};

/// The cutting machine and its tools. It keeps its content from run to run.
struct Machine {
    template <class T>
    using PerTool = Array<T, kMostMachineTools>;

    PerTool<FixedText<12>> TLNAME;    ///< name, such as PLASMA
    PerTool<FixedText<12>> TLID;      ///< id, by which a nest asks for the tool
    PerTool<FixedText<1>> TLCHR1;     ///< initial of field 3
    PerTool<FixedText<1>> TLCHR3;     ///< initial of field 7
    PerTool<FixedText<2>> TLCHR2;     ///< initials of fields 4 and 5
    PerTool<FixedText<20>> TLTYPE;    ///< type, in upper case
    PerTool<Array<float, 4>> TLVAL4;  ///< fields 10 to 13
    PerTool<Array<float, 2>> TLVAL2;  ///< fields 14 and 15
    PerTool<ToolSpacing> TLSPAC;      ///< torch spacing
    PerTool<int16_t> TLNUM;           ///< number on the machine
    int NTOOL = 0;                    ///< tools

    FixedText<20> MCHNAM;  ///< the machine's name
    float BURDEN = 0;      ///< burden rate, per hour
    float OPRATE = 0;      ///< operator rate, per hour
    float BEDLEN = 0;      ///< length of the bed
    float BEDWID = 0;      ///< width of the bed
    FixedText<80> MCHDSC;  ///< description; with the word RIGHT, plates lie against the bed's right end
    int CUTTL = 0;         ///< the cutting tool, 1 when none is recognised
    int CLMPTL = 0;        ///< the clamp tool, likewise
    int16_t SETUPT = 0;    ///< minutes to set a plate up
};
inline Machine cmach;

}  // namespace korvane
