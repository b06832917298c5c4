// The driver's contact with the host: the status line that goes out before every part, and the commands that come in.
#pragma once

#include <string>

#include "nest/passes/passes.h"

namespace korvane {

class StatusLine {
public:
    /// For the nest that the pass is about to make on this plate.
    explicit StatusLine(int plate);

    /// Posts the line of a new attempt and raises its progress step.
    void announce(int step, int pass, int elapsed_seconds);

    /// Posts the line again, and returns what the host has asked for since it was last polled.
    PassStatus poll() const;

private:
    bool post() const;

    std::string inventory_id_;
    std::string text_;
};

}  // namespace korvane
