#include "dimens.h"
#include "results/tasks/tasks.h"

namespace korvane {

int FINDJP(int first_key, int second_key) {
    for (int entry = 1; entry <= dimens.NJOB(); ++entry) {
        if (dimens.jobs[entry].JOBK2 == first_key && dimens.jobs[entry].JOBK1 == second_key) return entry;
    }
    return 0;
}

}  // namespace korvane
