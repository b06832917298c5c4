/*
 * Appends texts and finds the font numbers they need. Font names lie end to end in one pool, and
 * the `FSTART` entry after the last font marks the first free place.
 */
#include "foundation/geometry/contours/contours.h"
#include "foundation/log/log.h"
#include "sheet/drawing/drawing.h"
#include "txtcom.h"

namespace korvane {

void LODTXT(std::string_view text, const Lettering& lettering, Point anchor, const Attributes& attributes) {
    append_text(text, lettering, anchor, anchor, attributes);
}

int FNTPOS(std::string_view name) {
    name = trimmed(name);
    for (int font = 1; font <= txtcom.NFONT; ++font) {
        if (SCAEQU(txtcom.font(font), name)) return font;
    }

    // An empty table has no such mark yet. With it `used` is 0, and a first name of 8 characters
    // then sets `FSTART[2]` to 9.
    if (txtcom.NFONT == 0) txtcom.FSTART[1] = 1;
    const int used = txtcom.FSTART[txtcom.NFONT + 1] - 1;
    const int length = static_cast<int>(name.size());
    if (txtcom.NFONT == kMostFonts || used + length > kMostFontCharacters) {
        warn("WARNING: FNTPOS: NO ROOM FOR FONT:", name);
        return 1;
    }
    name.copy(txtcom.FPOOL.data() + used, name.size());
    ++txtcom.NFONT;
    txtcom.FSTART[txtcom.NFONT + 1] = used + length + 1;
    return txtcom.NFONT;
}

Lettering standard_lettering(float advance, float height) {
    return {.advance = advance, .height = height, .font = FNTPOS(kStandardFont)};
}

}  // namespace korvane
