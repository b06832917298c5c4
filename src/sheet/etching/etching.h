// Automatic etching: finding a free band inside a placed part, and putting a label marker there.
#pragma once

#include <optional>

namespace korvane {

/// The ten fields of `cfiles.ETCHST`. Angles are degrees.
struct EtchSettings {
    float length = 0;  ///< of the label
    float height = 0;
    int tries = 0;       ///< negative: start in the direction of the part's smallest box
    int directions = 0;  ///< scanned in each try, over half a turn; negative: remove the part's labels
    int word = 0;        ///< the marker's `boltmp.EWORD4`; negative: remove the part's labels and texts
    float first_direction = 0;
    float shrink = 0.5f;           ///< factor of each further try
    float last_height_factor = 0;  ///< of one extra try, 0 for none
    float last_length_factor = 0;
    int style = 1;

    bool replaces_labels() const { return directions < 0 || word < 0; }
};

/// The run's settings; nothing when it has fewer than five fields.
std::optional<EtchSettings> etch_settings();

/// Puts a label marker in front of the current part's contours, drawn backwards for a mirrored part. What it replaces
/// is given the drawing kind. False when the part keeps a label of its own instead.
bool AUTOET(const EtchSettings& settings, bool mirrored);

}  // namespace korvane
