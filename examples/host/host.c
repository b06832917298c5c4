/* A small host for Korvane: runs the job of a work directory, shows its progress and prints its messages.
 * Ctrl-C finishes early, with the best nest found so far. The exit status is 0 only after a run without a notice. */
#include <signal.h>
#include <stdio.h>
#include <string.h>

#include "ZORKorvane.h"

enum { kPlainText = -1, kInformation = 0, kLongestLine = 1024 };

/* Sheets that a job is expected to take: the sample job's two. Progress is shown against that many. */
enum { kSheetEstimate = 2 };

static int last_type = -1;
static int shown_tenths = -1;
static int parts_not_nested;
static bool searched;
static bool run_ended;

static int trimmed_length(const char* text) {
    int length = (int)strlen(text);
    while (length > 0 && strchr(" \r\n", text[length - 1]) != NULL) --length;
    return length;
}

static void on_message(int code, int type, const char* text, const char* part) {
    enum { kPartNotNested = 72 };
    (void)part;
    if (code == kPartNotNested) ++parts_not_nested;
    if (code == kPlainText) last_type = type;
    /* The search sends a status line before every part: far too many to print. */
    if (strncmp(text, "Meth:", strlen("Meth:")) != 0) printf("%.*s\n", trimmed_length(text), text);
}

static void on_progress(int value, int maximum, float use) {
    if (use > 0) searched = true;
    if (maximum < 0) run_ended = true;
    if (run_ended || value <= 0 || value * 10 / maximum == shown_tenths) return;
    shown_tenths = value * 10 / maximum;
    printf("  step %d of %d, best sheet %.1f %% used\n", value, maximum, use * 100);
    fflush(stdout);
}

static void on_interrupt(int signal_number) {
    signal(signal_number, SIG_DFL);
    ZORKORVAN_SendFinishCommand();
}

/* The results go to the data directory, which the first line of the work directory file names. */
static void tell_where_results_are(const char* work_directory, const char* user) {
    char line[kLongestLine];
    snprintf(line, sizeof line, "%s/workdir.%s", work_directory, user);
    FILE* file = fopen(line, "r");
    if (file != NULL && fgets(line, sizeof line, file) != NULL) {
        printf("The results are in %.*s\n", trimmed_length(line), line);
    }
    if (file != NULL) fclose(file);
    printf("The logs are in %s\n", work_directory);
}

int main(int count, char** arguments) {
    const bool inches = count == 4 && strcmp(arguments[3], "--inches") == 0;
    if (count != 3 && !inches) {
        fprintf(stderr, "usage: korvane_host WORK_DIRECTORY USER [--inches]\n");
        return 2;
    }

    ZORKORVAN_InitializeEngine();
    ZORKORVAN_SetWorkDirectory(arguments[1]);
    ZORKORVAN_SetCallingUser(arguments[2]);
    ZORKORVAN_SetMetric(!inches);
    ZORKORVAN_SetSheetEstimate(kSheetEstimate);
    ZORKORVAN_SetMessageCallback(on_message);
    ZORKORVAN_SetProgressCallback(on_progress);
    signal(SIGINT, on_interrupt);
    ZORKORVAN_Run();
    signal(SIGINT, SIG_DFL);
    ZORKORVAN_CleanupEngine();

    if (last_type == kInformation && searched && parts_not_nested == 0) printf("No part is left over.\n");
    tell_where_results_are(arguments[1], arguments[2]);
    return last_type == kInformation ? 0 : 1;
}
