// The lines of the text and HTML reports. Each call writes nothing when its report is switched off.
#pragma once

#include <string_view>

#include "platform/formats.h"

namespace korvane {

inline constexpr int kTextReportUnit = 17;
inline constexpr int kHtmlReportUnit = 44;

/// The column at which labels and titles start.
inline constexpr int kReportMargin = 4;

/// A line that is laid out from the margin on.
inline Line from_margin(std::string_view text) { return Line().t(kReportMargin).a(text); }

/// Text report: the line, with the frame's bars in columns 1 and 80. An empty one gives the frame alone.
void framed(Line line = {});

/// Text report: a rule from bar to bar.
void frame_rule(char character);

/// Text report: so many dashes from the margin on.
void underline(int length);

/// HTML report: a line of our own tags, as it is.
void html_markup(std::string_view markup);

/// HTML report: a finished line of text, escaped, between optional tags.
void html_text(std::string_view text, std::string_view opening = "", std::string_view closing = "");

/// The same columns in both reports.
void in_both_reports(const Line& line);

}  // namespace korvane
