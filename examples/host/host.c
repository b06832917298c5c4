/* A small host for Korvane: runs the job of a work directory, shows its progress and prints its messages.
 * Ctrl-C finishes early, with the best nest found so far. The exit status is 0 only after a run without a notice. */
#include <signal.h>
#include <stdio.h>
#include <string.h>

#include "ZORKorvane.h"

enum { kPlainText = -1, kInformation = 0, kLongestLine = 1024, kLongestLabel = 64 };

/* How many sheets a job takes is known only at its end, so progress is told sheet by sheet: a line when the search of
 * one is over, with the attempts made at it and the best use of any sheet so far. */
static char sheet_in_hand[kLongestLabel];
/* The sheet in hand with its nest, whose sheets are numbered from 1 too. */
static char sheet_and_nest[kLongestLine];
static int attempts_at_sheet;
static int attempts_in_run;
static bool run_started;
static bool run_ended;
static float best_use;
static int last_type = -1;
static int plain_messages;
static int parts_not_nested;

static int trimmed_length(const char* text) {
    int length = (int)strlen(text);
    while (length > 0 && strchr(" \r\n", text[length - 1]) != NULL) --length;
    return length;
}

static void tell_sheet_searched(void) {
    if (sheet_in_hand[0] == '\0') return;
    printf("  sheet %s: %d attempts; best of the sheets so far %.1f %% used\n", sheet_in_hand, attempts_at_sheet,
           best_use * 100);
    fflush(stdout);
    sheet_in_hand[0] = '\0';
    sheet_and_nest[0] = '\0';
}

/* The search sends a status line before every part, such as "Meth:03 Plate:002 R-time:000004 EST-time:000600
 * Inv:S355-12 ...". Its plate is the number of the sheet in hand; '=' for ':' marks the second placement pass of a
 * nest with kits, which is one more attempt at the same sheet. */
static bool is_status_line(const char* text) { return strncmp(text, "Meth:", strlen("Meth:")) == 0; }

static void follow_status_line(const char* text) {
    enum { kInventoryIdWidth = 12 };
    int sheet = 0;
    char pass_mark = ':';
    if (sscanf(text, "Meth:%*d Plate%c%d", &pass_mark, &sheet) != 2) return;

    char inventory_id[kInventoryIdWidth + 1] = "";
    const char* field = strstr(text, " Inv:");
    if (field != NULL) snprintf(inventory_id, sizeof inventory_id, "%s", field + strlen(" Inv:"));
    char label[kLongestLabel];
    snprintf(label, sizeof label, "%d on %.*s", sheet, trimmed_length(inventory_id), inventory_id);
    const char* nest = strstr(text, " Nest:");
    char label_and_nest[kLongestLine];
    snprintf(label_and_nest, sizeof label_and_nest, "%s in %s", label, nest != NULL ? nest : "");
    if (strcmp(label_and_nest, sheet_and_nest) == 0) return;
    tell_sheet_searched();
    snprintf(sheet_in_hand, sizeof sheet_in_hand, "%s", label);
    snprintf(sheet_and_nest, sizeof sheet_and_nest, "%s", label_and_nest);
    attempts_at_sheet = 0;
}

static void on_message(int code, int type, const char* text, const char* part) {
    enum { kPartNotNested = 72 };
    (void)part;
    if (code == kPartNotNested) ++parts_not_nested;
    if (code == kPlainText) {
        last_type = type;
        ++plain_messages;
    }
    if (is_status_line(text)) {
        follow_status_line(text);
        return;
    }
    tell_sheet_searched();
    printf("%.*s\n", trimmed_length(text), text);
}

/* Called as the run starts, after each attempt at a plate, and at the end with -1 and then once more. */
static void on_progress(int value, int maximum, float use) {
    (void)value;
    if (run_ended) return;
    best_use = use;
    if (maximum < 0) {
        run_ended = true;
        tell_sheet_searched();
    } else if (!run_started) {
        run_started = true;
    } else {
        ++attempts_at_sheet;
        ++attempts_in_run;
    }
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
    ZORKORVAN_SetMessageCallback(on_message);
    ZORKORVAN_SetProgressCallback(on_progress);
    signal(SIGINT, on_interrupt);
    ZORKORVAN_Run();
    signal(SIGINT, SIG_DFL);
    ZORKORVAN_CleanupEngine();

    /* A nest that runs without a plate tells of its parts, but makes no attempt either. */
    if (last_type == kInformation && attempts_in_run == 0 && parts_not_nested == 0) {
        printf(
            "No nest was selected: a nest is run when field 9 of its line in NESTLIS.LIS is \"YES\", and a run"
            " sets it to \"No\".\n");
    } else if (last_type == kInformation && parts_not_nested == 0) {
        printf("No part is left over.\n");
    }
    /* A run that can open no error log sends that error alone, and writes nothing. */
    if (plain_messages > 1) tell_where_results_are(arguments[1], arguments[2]);
    return last_type == kInformation ? 0 : 1;
}
