// Every result file of one small nest, byte for byte.
#include "cfiles.h"
#include "input/tables/tables.h"
#include "results/solved_nest.h"

namespace korvane::test {
namespace {

/// Two plates of a full sheet with a two-torch pick, one plate that leaves a strip, and two parts left.
class SmallNest : public SolvedNest {
protected:
    SmallNest() {
        const int panel = add_part("PANEL", 80, 24);
        ckits.ASMNAM[panel] = STR2PS("R&D <RIG>");
        ckits.SUBNAM[panel] = STR2PS("LEFT\\SIDE");
        ckits.JOBNAM[panel] = STR2PS("ORDER-0000012345");
        ckits.PCMENT[panel] = STR2PS("2.5;X");
        const int tab = add_part("TAB", 10, 5);
        ckits.OUTARE[tab] = 60;
        ckits.PRIOR[tab] = 1005;
        const int beam = add_part("BEAM", 250.5f, 4);

        const int stock = add_plate("RACK;A36;7", 100, 50);
        ckpls.PCMNT[stock] = STR2PS("100x50");
        ckpls.TRIM[stock] = {1, 2, 3, 4};

        commit({.copies = 2, .picks = {{panel, {1, 0.5f}, 2, 24.5f}, {tab, {95, 20}, -1, 0, 90}}});
        commit({.picks = {{tab, {1, 1}}},
                .remnant_code = kStripRemnant,
                .remnant = {100, 50, 12, 0},
                .remnant_number = 501});
        leave(beam, 2);

        cfiles.SHTOUT = 1;
        write_file(folder / "NESTLIS.LIS", R"("JOB7","J7.INF","0001","000000","000000","SCHD","000000","000000","YES")");
        write_results();
    }
};

TEST_F(SmallNest, Dump) { (void)!std::system(("rm -rf /tmp/res_dump; cp -r " + folder.path() + " /tmp/res_dump").c_str()); }

}  // namespace
}  // namespace korvane::test
