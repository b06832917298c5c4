/* A host written in C, against the public header and the shared library alone. It runs a job that has no work
 * directory file, in the directory given, and expects the greeting and then a notice. */
#include <stdio.h>
#include <string.h>

#include "ZORKorvane.h"

static int messages;
static int notices;
static int ends;

static void on_message(int code, int type, const char* text, const char* part) {
    printf("%d %d %s %s\n", code, type, text, part);
    ++messages;
    if (type == 1 && strncmp(text, "NOTICE:", strlen("NOTICE:")) == 0) ++notices;
}

static void on_progress(int value, int maximum, float percent) {
    if (value == -1 && maximum == -1 && percent == 0) ++ends;
}

int main(int count, char** arguments) {
    if (count != 2) return 2;
    ZORKORVAN_InitializeEngine();
    ZORKORVAN_SetWorkDirectory(arguments[1]);
    ZORKORVAN_SetCallingProgram("c_host");
    ZORKORVAN_SetCallingUser("NOBODY");
    ZORKORVAN_SetSheetSteps(10);
    ZORKORVAN_SetSheetEstimate(2);
    ZORKORVAN_SetDiagLevel(0);
    ZORKORVAN_SetMetric(false);
    ZORKORVAN_EnableMaterialGrain(true);
    ZORKORVAN_SetTrimRemnant(true);
    ZORKORVAN_SetDimensionScale(2.0);
    ZORKORVAN_SetProgressCallback(on_progress);
    ZORKORVAN_SetMessageCallback(on_message);
    ZORKORVAN_SendFinishCommand();
    ZORKORVAN_Run();
    ZORKORVAN_CleanupEngine();
    return messages == 2 && notices == 1 && ends == 1 ? 0 : 1;
}
