#include <algorithm>
#include <string>

#include "ckpls.h"
#include "cpick.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/storage/paging.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/geometry_file/geometry_file.h"
#include "sheet/drawing/drawing.h"
#include "sheet/job_list/job_list.h"
#include "sheet/start/start.h"

namespace korvane {
namespace {

// Values of `cfiles.LBLSRC`.
constexpr int kSourcePartName = 11;
constexpr int kSourcePartNameFirst = 14;
constexpr int kFirstUniformSource = 17;

constexpr int kListStatus = -1;

// The measures of the list, in row steps.
constexpr float kLetterHeight = 0.8f;  ///< of the letters
constexpr float kRowDistance = 1.5f;   ///< from one row to the next

/// In dimension text heights: how far below the sheet the first row stands.
constexpr float kListDepth = 3;

/// Entries that a row of the list holds for each dimension text height of the sheet's length. A crowded list beside
/// a sheet narrower than its length over this takes a row step of a third of the sheet's width.
constexpr int kEntriesPerHeight = 20;
constexpr Attributes kListText{13, 1, kDrawingKind};

/// What the plate's comment adds to the length of a strip's last entry.
float extra_strip_length(int plate_slot) {
    constexpr std::string_view kKey = "EXTRA=";
    const std::string_view comment = pooled_text(ckpls.PCMNT[plate_slot]);
    const std::size_t key = comment.find(kKey);
    return key == std::string_view::npos ? 0 : 10 * RELTOK(comment.substr(key + kKey.size()), ';', 1);
}

/// The size of all the copies in a row, for a part that is named by its size, like 1200X800.
std::string strip_size(int entry, float extra) {
    const JobEntry& job = dimens.jobs[entry];
    const std::string size = UPCSTR(name_text(job.JOBK1));
    const float length = static_cast<float>(job.JOBCNT) * RELTOK(size, 'X', 1) + (LSTRAN(entry) ? extra : 0);
    return concat(INTSTR(to_int(length)), "x", INTSTR(to_int(RELTOK(size, 'X', 2))));
}

std::string listed_name(int entry, float extra) {
    const JobEntry& job = dimens.jobs[entry];
    const std::string name = job.JOBV1             ? concat("*", PS2STR(job.JOBK1, kNameWidth - 1))
                             : lists_strip_sizes() ? strip_size(entry, extra)
                                                   : name_text(job.JOBK1);
    return cfiles.LBLSRC == kSourcePartName ? std::string(BSNAM(name)) : name;
}

std::string entry_line(int entry, float extra) {
    const JobEntry& job = dimens.jobs[entry];
    std::string line = concat(INTSTR(entry), ")", listed_name(entry, extra));
    const std::string first_key = name_text(job.JOBK2);
    if (job.JOBK3 != 0) {
        const std::string third_key = name_text(job.JOBK3);
        line += concat("|", third_key.empty() ? " " : third_key, "|",
                       cfiles.LBLSRC == kSourcePartNameFirst ? BSNAM(first_key) : first_key);
    } else if (!first_key.empty()) {
        line += "|" + first_key;
    }

    if (lists_strip_sizes()) return concat(line, "(", INTSTR(job.JOBCNT), "/", INTSTR(job.JOBV4), ")");
    return job.JOBCNT == 1 ? line : concat(line, "(", INTSTR(job.JOBCNT), ")");
}

/// The characters that every entry takes up, or 0 when each takes its own.
int uniform_width() {
    if (cfiles.LBLSRC < kFirstUniformSource || lists_strip_sizes()) return 0;
    int widest = 0;
    for (int entry = 1; entry <= dimens.NJOB(); ++entry) {
        const JobEntry& job = dimens.jobs[entry];
        if (job.JOBCNT == 0) continue;
        const int count = job.JOBCNT < 2 ? -2 : LENS(INTSTR(job.JOBCNT));
        const int texts = LENS(listed_name(entry, 0)) + LENS(name_text(job.JOBK2)) + LENS(name_text(job.JOBK3));
        widest = std::max(widest, texts + count);
    }
    return widest + LENS(INTSTR(dimens.NJOB())) + 4;
}

/// The rows shrink when there are more entries than fit beside the sheet.
float row_step(const Box& sheet) {
    const float step = dimens.DIMHGT;
    const int64_t capacity =
        std::max<int64_t>(1, int64_t{to_int(sheet.length() / step * kEntriesPerHeight)} * to_int(sheet.width() / step));
    if (dimens.NJOB() <= capacity) return step;
    if (sheet.width() < sheet.length() / kEntriesPerHeight) return sheet.width() / 3;
    const int64_t whole_loads = dimens.NJOB() / capacity;
    return step / static_cast<float>(whole_loads);
}

/// Sets texts in rows below the sheet, as the one contour of a new record.
class ListWriter {
public:
    explicit ListWriter(const Box& sheet)
        : step_(row_step(sheet)),
          right_margin_(sheet.xmax + 2 * dimens.TXTHGT),
          at_{sheet.xmin - 2 * dimens.TXTHGT, sheet.ymin - kListDepth * dimens.DIMHGT} {
        clear_current_part();
        boltmp.PNAME = "JOBLIST";
        open_contour({.status = kListStatus,
                      .kind2 = kListStatus,
                      .attribute = kSheetAttribute,
                      .box = {sheet.xmax, at_.y, at_.x, at_.y}});
        lettering_ = standard_lettering(kLetterHeight * step_, kLetterHeight * step_);
    }

    void start_row() {
        Box& box = boltmp.CBOX[1];
        at_ = {box.xmin, at_.y - kRowDistance * step_};
        box.ymin = at_.y;
    }

    void add(std::string_view text, int width) {
        if (at_.x > right_margin_) start_row();
        LODTXT(text, lettering_, at_, kListText);
        Box& box = boltmp.CBOX[1];
        box.xmax = std::max(box.xmax, at_.x + lettering_.advance * static_cast<float>(width));
        at_.x += static_cast<float>(width + 2) * lettering_.advance;
    }

    void add_row(std::string_view text) {
        start_row();
        add(text, static_cast<int>(text.size()));
    }

private:
    float step_;
    float right_margin_;
    Point at_;
    Lettering lettering_;
};

}  // namespace

void FINSH(int unit, const NestTail& tail) {
    const int plate_slot = PT2POS(tail.NRPLAT, ckpls.paging());
    dimens.DIMHGT *= 2;
    dimens.TXTHGT *= 2;
    ListWriter list(PLTUSE(tail, plate_slot));

    const float extra = extra_strip_length(plate_slot);
    const int width = uniform_width();
    for (int entry = 1; entry <= dimens.NJOB(); ++entry) {
        if (dimens.jobs[entry].JOBCNT == 0) continue;
        const std::string line = entry_line(entry, extra);
        list.add(line, width > 0 ? width : LENS(line));
    }
    for (int head = 2; head <= dimens.NOFF; ++head) {
        list.add_row(Line().a("TORCH").i(head, 3).a(" =").f(dimens.OFFTAB[head] - dimens.OFFTAB[head - 1], 7, 3));
    }
    for (int blank = 0; blank < cfiles.XW018; ++blank) list.add_row(" ");
    WRTPAR(unit);
}

std::string_view BSNAM(std::string_view name) {
    name = trimmed(name);
    if (name.find('/') != std::string_view::npos) return after_last(name, '/');
    return after_last(after_last(name, '\\'), '~');
}

bool LSTRAN(int entry) {
    return std::none_of(dimens.jobs.begin(), dimens.jobs.end(), [&](const JobEntry& other) {
        const JobEntry& job = dimens.jobs[entry];
        return other.JOBV3 > job.JOBV3 && EQUALT(other.JOBV2, job.JOBV2, const_.TOL) &&
               EQUALT(other.JOBR, job.JOBR, const_.TOL);
    });
}

}  // namespace korvane
