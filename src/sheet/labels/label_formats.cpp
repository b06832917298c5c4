/*
 * Turns a label request into a layout: lines of text with their advance, height and offset, to be
 * drawn on a marker. The part's pooled names are first read into strings, then LBLFMT picks one of
 * many fixed formats, which share a few basic layouts that derive the letter size from the
 * marker's length or height. Composing is not free of side effects: formats with an assembly or
 * job letter go through ASSPOS, which adds or counts an entry. The default sizing gives no layout
 * at all when the marker is too small.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "cinfrm.h"
#include "const.h"
#include "foundation/text/text.h"
#include "platform/numbers.h"
#include "sheet/labels/label_parts.h"

namespace korvane {
namespace {

using Text = std::string_view;

constexpr float kSmallestSize = 0.02f;
// In letter heights: three line pitches of 1.5, so that the fourth line stands on the baseline.
constexpr float kTopOfFourLines = 4.5f;
constexpr int kShortComment = 80;

Text field(Text text, char delimiter, int number) { return STRTOK(text, delimiter, number); }
// The result points into the argument. A temporary, such as a squeezed name, may be passed only
// where the result is used up within the same expression, as percent_record does.
Text head(Text text, std::size_t characters) { return trimmed(text.substr(0, characters)); }
// "A/B/C" gives "B/C". Without a slash find returns npos, whose successor wraps to 0, and the
// whole text stays.
Text after_first_slash(Text text) { return text.substr(text.find('/') + 1); }

/// A for 1, B for 2, and so on through the byte values.
std::string letter(int number) { return std::string(1, static_cast<char>((64 + number) % 256)); }

LabelLayout one_line(float size, Text text, float offset = 0) { return {size, size, offset, {{std::string(text)}}}; }

LabelLayout two_lines(float size, Text first, Text second) {
    // The offset is one line pitch, so the second line stands on the baseline. It has a style of
    // its own, while the first takes the marker's.
    return {size, size, 1.5f, {{std::string(first)}, {std::string(second), 2}}};
}

/// The texts of one label, and the formats made of them. The codes are the layouts of different sites.
class Composer {
public:
    // Reads dimens.NREFPT as it stands, so the copy must have been counted before its labels are
    // composed.
    explicit Composer(const LabelRequest& request)
        : request_(request),
          names_(request.copy.names),
          length_(request.length),
          height_(request.height),
          assembly_(name_text(names_.assembly)),
          subassembly_(name_text(names_.subassembly)),
          job_(name_text(names_.job)),
          part_(name_text(names_.name)),
          comment_(name_text(names_.comment)),
          short_comment_(PS2STR(names_.comment, kShortComment)),
          first_key_(name_text(job_keys_of(names_).JOBK2)),
          second_key_(name_text(job_keys_of(names_).JOBK1)),
          count_(INTSTR(dimens.NREFPT)),
          base_(after_last(part_, '/')) {}

    std::optional<LabelLayout> compose(int format) const {
        switch (format) {
            case 1: return default_sized(concat(second_key_, "--", first_key_), second_key_, true);
            case 2: return one_line(length_ / 40, order_line(), kTopOfFourLines);
            case 3: return default_sized(position_line(), second_key_);
            case 4: return assembly_letter();
            case 5: return squeezed_names();
            case 6: return percent_record();
            case 7: return part_suffix();
            case 8: return one_line(const_.TOL, all_names(job_), kTopOfFourLines);
            case 9: return one_line(length_ / 40, comment_record());
            case 10: return one_line(request_.etch_style == 2 ? height_ / 40 : height_, subassembly_);
            case 11: return job_fields();
            case 12: return one_line(height_ / 40, whole_degrees_line());
            case 13: return one_line(height_, plain_name());
            case 14: return narrow(0);
            case 15: return one_line(0.125f, bevel_line());
            case 16: return one_line(height_, comment_);
            case 17: return one_line(height_, concat(part_, "_", comment_));
            case 18: return one_line(1, job_letters_line());
            case 19: return two_lines(height_ / 3, base_, assembly_);
            case 20: return one_line(height_, concat(base_, "_", subassembly_, side_letter()));
            case 21: return two_lines(length_ / 40, base_, material_);
            case 22: return one_line(length_ / 20, concat(assembly_, " ", base_, " ", comment_));
            case 23: return narrow(0.5f);
            case 24: return one_line(height_, field(job_, ';', 2));
            case 25: return two_lines(length_ / 40, base_, assembly_);
            case 26: return one_line(height_, job_);
            case 27: return default_sized(full_path(), base_);
            case 28: return three_lines(field(assembly_, ';', 1), after_first_slash(part_), comment_);
            case 29: return one_line(const_.TOL, all_names(concat(sheet_, count_)), kTopOfFourLines);
            case 33: return one_line(height_ / 40, plain_name());
            case 101: return hierarchy();
            case 102: return dashed_name();
            case 103: return starred();
            case 104: return one_line(height_, concat(part_, " ", job_));
            case 127: return one_line(height_, full_path());
            // A number without a case, such as 30, gets the default lines, headed by the second
            // key in metric and by the plate text otherwise.
            default:
                return default_sized(cfiles.METRIC != 0 ? Text(second_key_) : cinfrm.INVTXT.trimmed(), second_key_);
        }
    }

private:
    /// Up to four lines that fill the marker's height: the given first and third, the first key and the material.
    std::optional<LabelLayout> default_sized(Text first, Text third, bool single = false) const {
        const float advance = length_ / 12;
        // The number of lines: one for each 0.02 of the marker's height, up to four, or up to
        // three when the part already has a label text. A marker of height 1 has room for 50 and
        // gets four.
        const int room = to_int(std::min(height_ / kSmallestSize, request_.has_label_text ? 3.0f : 4.0f));
        if (advance < kSmallestSize || room <= 0) return std::nullopt;

        // Lines stand 1.5 letter heights apart and the last needs only 1, so four take 1.5 * 4 -
        // 0.5 = 5.5. A marker 5.5 high thus gets letters of height 1, on baselines at 4.5, 3, 1.5
        // and 0.
        LabelLayout label{advance,
                          height_ / (1.5f * static_cast<float>(room) - 0.5f),
                          kTopOfFourLines,
                          {{std::string(first)}, {first_key_}, {std::string(third)}, {std::string(material_)}}};
        // Lines drop off from the end, the material first. A label cut to one line keeps the
        // letter height worked out for the full room.
        label.lines.resize(single || cfiles.METRIC != 0 ? 1 : static_cast<std::size_t>(room));
        return label;
    }

    // The default layout with letters half as wide, which is drawn unturned from the corner of the
    // marker's box. It is refused on the same small markers.
    std::optional<LabelLayout> level(Text first, Text third) const {
        std::optional<LabelLayout> label = default_sized(first, third);
        if (label) {
            label->advance /= 2;
            label->level = true;
        }
        return label;
    }

    LabelLayout three_lines(Text first, Text second, Text third) const {
        // Baselines at 3, 1.5 and 0 letter heights make a block 4 high, so a quarter of the height
        // fills the marker.
        return {height_ / 4, height_ / 4, 3, {{std::string(first)}, {std::string(second)}, {std::string(third)}}};
    }

    LabelLayout narrow(float offset) const {
        return {height_ / 2, height_, offset, {{concat(assembly_, "-", subassembly_)}}};
    }

    Text comment_field(int number) const { return field(short_comment_, ';', number); }
    Text side_letter() const { return request_.copy.shows_mirrored() ? " B" : " T"; }

    /// Degrees by which the part is turned back to level.
    float turn_back() const {
        const float orientation = request_.copy.orientation;
        // The shorter way round: an orientation of 270 gives 90, and one of 90 gives -90.
        return orientation > 180 ? 360 - orientation : -orientation;
    }

    /// A part that is not turned has its angle in its comment.
    std::string angle_or_comment(const std::string& angle) const {
        if (std::abs(request_.copy.orientation) >= const_.TOL) return angle;
        // Only the first 20 characters of the comment are taken; when they are blank the angle
        // reads as zero.
        return head(comment_, 20).empty() ? RELSTR(0) : std::string(head(comment_, 20));
    }

    // The '~' counts only in a name without a slash: "A/B~C" gives "B~C", but "B~C" gives "C".
    Text plain_name() const { return base_.size() < part_.size() ? base_ : after_last(part_, '~'); }

    std::string full_path() const { return concat(assembly_, "--", subassembly_, "-", base_); }

    std::string all_names(Text job) const {
        // An empty name still leaves its comma, so the values after it keep their places.
        return concat(assembly_, ",", subassembly_, ",", part_, ",", job, ",", comment_, ",", material_);
    }

    std::string order_line() const {
        return concat(assembly_, "-", field(part_, '-', 2), ", ", angle_or_comment(RELSTR(turn_back())), ", ",
                      field(subassembly_, ';', 2), ", ", count_, ", ", sheet_, "; ", job_, ", ", field(part_, '-', 3),
                      ",", subassembly_, ",");
    }

    std::string position_line() const {
        return concat(INTSTR(request_.position), " ", assembly_, " ", material_, ";-", field(subassembly_, ';', 1),
                      "-  -", field(subassembly_, ';', 2));
    }

    std::string comment_record() const {
        // A comment "a;b;c;d" puts a before the material and "b c d" after it; the empty places
        // between the semicolons are part of the record.
        return concat(comment_field(1), ";", material_, ";", comment_field(2), " ", comment_field(3), " ",
                      comment_field(4), ";;;;;", assembly_, "-", subassembly_);
    }

    std::string whole_degrees_line() const {
        const std::size_t dash = assembly_.rfind('-');
        // Drops the last dash and what follows: "AB-1" gives "AB". Without a dash npos keeps the
        // whole text, and a dash at the very start is treated the same way, so that the text does
        // not become empty.
        return concat(head(assembly_, dash == 0 ? Text::npos : dash), ", ",
                      angle_or_comment(INTSTR(to_int(turn_back() + 0.5f))), ", ", count_, ";", job_, ", ", part_,
                      ", <L", subassembly_, ">");
    }

    std::string bevel_line() const {
        // A comment of ten or more fields has the angle in the fourth, a shorter one in the first.
        // An empty field shows as a question mark.
        const Text angle = comment_field(NUMTOK(short_comment_, ';') >= 10 ? 4 : 1);
        return concat(assembly_, " ", subassembly_, ";", material_, " ", angle.empty() ? "?" : angle, "DEG");
    }

    std::string job_letters_line() const {
        std::string part = part_;
        // The part takes up two places of the record: "A/B" becomes "A%B", and a name without a
        // slash gets an empty second place.
        if (const std::size_t slash = part.find('/'); slash != std::string::npos) {
            part[slash] = '%';
        } else {
            part += '%';
        }
        // The job is entered in the assembly table here, so its letters follow that table's
        // numbers: entry 3 gives "AC" and entry 28 gives "BB".
        const int number = ASSPOS(names_.job);
        return concat(assembly_, "%", part, "%", comment_, "%", job_, "%", letter(number / 26 + 1),
                      letter(number % 26 == 0 ? 26 : number % 26));
    }

    LabelLayout assembly_letter() const {
        Text rest = second_key_;
        // A key that begins with the assembly's name loses it and one dash, so that the name is
        // not shown twice: for "A1" and "A1-07" the lines after the code are "A1" and "07". Any
        // other key fills both lines.
        if (!rest.starts_with(assembly_)) return three_lines(assembly_code(names_), rest, rest);
        rest.remove_prefix(assembly_.size());
        if (rest.starts_with('-')) rest.remove_prefix(1);
        return three_lines(assembly_code(names_), assembly_, rest);
    }

    LabelLayout squeezed_names() const {
        const std::string first = concat(ALLSPC(subassembly_), "-", after_first_slash(part_));
        const std::string second =
            concat(ALLSPC(assembly_), "-", job_, short_comment_.empty() ? "" : "-", short_comment_);
        // Two lines with baselines at 1.5 and 0 reach 2.5 letter heights, hence the divisor.
        return {length_ / 20, height_ / 2.5f, 1.5f, {{first, 1}, {second, 2}}};
    }

    std::optional<LabelLayout> percent_record() const {
        // The last of the fields that underscores separate in the part's name; it also serves as
        // the third line.
        const std::string mark = ALLSPC(field(part_, '_', NUMTOK(part_, '_')));
        const std::string angle = RELSTR(turn_back());
        // Four characters would cut a text like "-90.0" right after its point, so one more is kept
        // when the point is the fourth: "-90.0" stays whole, and "90.00" becomes "90.0".
        const bool point_fourth = angle.size() >= 4 && angle[3] == '.';
        return level(concat(head(assembly_, 20), "%", head(ALLSPC(subassembly_), 5), "%", head(mark, 7), "%",
                            head(ALLSPC(head(material_, 20)), 10), "%", cinfrm.NSTTXT.field(), "%", count_, "%",
                            comment_field(1), "%", comment_field(2), "%", head(angle, point_fourth ? 5 : 4)),
                     mark);
    }

    std::optional<LabelLayout> part_suffix() const {
        const std::size_t dash = part_.rfind('-');
        // "P12-A" gives "-A"; a name without a dash gives a lone dash.
        const std::string suffix = dash == Text::npos ? "-" : part_.substr(dash);
        return level(concat(assembly_, suffix, ",", head(base_, 1)), suffix);
    }

    LabelLayout job_fields() const {
        LabelLayout label = three_lines(field(job_, ';', 1), field(job_, ';', 2), concat(part_, field(job_, ';', 3)));
        // A job of fewer than three fields yields no text. The layout is still returned, so
        // label_marker turns the marker into drawing.
        if (NUMTOK(job_, ';') <= 2) label.lines.clear();
        return label;
    }

    std::optional<LabelLayout> hierarchy() const {
        // Called only for the letter size and the refusal of small markers. Its lines are
        // replaced, so there are three whatever the room or METRIC says.
        std::optional<LabelLayout> label = default_sized({}, {});
        if (label) {
            // The first line stands on the baseline itself, and the others follow below it.
            label->offset = 0;
            label->lines = {{assembly_}, {subassembly_}, {std::string(after_first_slash(second_key_))}};
        }
        return label;
    }

    LabelLayout dashed_name() const {
        constexpr float kNarrowing = 0.6875f;
        // "AB-12-C7" gives the mark "C7"; a name without a third field gives its first 20
        // characters.
        const std::string mark(field(part_, '-', 3).empty() ? head(part_, 20) : field(part_, '-', 3));
        // A marker of style 2 shows the mark alone, at the full height; others get two lines at a
        // third of it.
        if (request_.marker_style == 2) return {kNarrowing * height_, height_, 0, {{mark}}};
        const float size = height_ / 3;
        const std::string first = concat(assembly_, "-", field(part_, '-', 2));
        return {kNarrowing * size, size, 1.5f, {{first}, {concat(job_, " ", mark)}}};
    }

    LabelLayout starred() const {
        LabelLayout label = three_lines(assembly_, subassembly_, part_);
        label.starred = true;
        return label;
    }

    const LabelRequest& request_;
    const PartNames& names_;
    float length_;
    float height_;
    std::string assembly_;
    std::string subassembly_;
    std::string job_;
    std::string part_;
    std::string comment_;
    std::string short_comment_;
    // The two are crosswise to the table's keys: first_key_ holds JOBK2 and second_key_ JOBK1.
    // With label source 1 they are the part's name and the job.
    std::string first_key_;
    std::string second_key_;
    std::string count_;
    // It points into part_, which must stay declared above it to be initialized first. A copied
    // Composer would still point into the one it came from.
    Text base_;  ///< the part's name without its directory
    Text material_ = cinfrm.MATRL.trimmed();
    Text sheet_ = cinfrm.NSTTXT.trimmed();
};

}  // namespace

std::optional<LabelLayout> compose_label(const LabelRequest& request) {
    return Composer(request).compose(cfiles.LBLFMT);
}

// Each call also counts on the assembly's entry, or adds it when it is missing, so a caller should
// ask once for each text it makes.
std::string assembly_code(const PartNames& names) {
    return concat(letter(ASSPOS(names.assembly)), name_text(names.subassembly));
}

std::string ALLSPC(std::string_view text) {
    std::string squeezed(text);
    // Characters go from anywhere in the text, not only from its ends, and '@' goes with them:
    // "A@1" gives "A1".
    std::erase_if(squeezed, [](char c) { return is_filler(c) || c == '\n' || c == '@'; });
    return squeezed;
}

}  // namespace korvane
