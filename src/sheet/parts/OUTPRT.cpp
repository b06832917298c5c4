/*
 * Copies the wanted records of a part's geometry file to the nest file, one after the other. Each
 * is read into the current part, stripped of its drawing marks, changed in side, moved to its
 * place, labelled and written. The steps share the current part and the tables that come with it,
 * so each works on what the one before has left. What a record brought in its extension words and
 * nest texts must be picked up before the next read.
 */
#include <optional>
#include <string>

#include "const.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/mirroring/mirroring.h"
#include "nstext.h"
#include "results/tasks/tasks.h"
#include "sheet/drawing/extension_words.h"
#include "sheet/etching/etching.h"
#include "sheet/labels/labels.h"
#include "sheet/parts/parts.h"

namespace korvane {
namespace {

// Three words stand before the names, then each of three names takes its count and 12 characters
// at four to a word: 3 + 3 * (1 + 3) = 15.
constexpr int kPartExtensionWords = 15;
constexpr int kFirstCopyWord = 8;  ///< `boltmp.EWORD4` of a torch copy, less its head's number
constexpr int kVariedSpacingWord = 15;

/// Appends a pooled name: the count 12, then its first 12 characters, four to a word.
void PAKNAM(ExtensionWords& words, int name) {
    constexpr int kCharacters = 12;
    words.integer(kCharacters).text(pooled_text(name), kCharacters);
}

/// A record that was cut out of another sheet keeps the names that it brought.
void set_extension_words(const PlacedCopy& copy) {
    // Taken before the new words are added, since they are counted in NEXTW as well. The loop
    // below puts each later word back in its own place and fills up with zeros: of a record that
    // brought 10 words, 4 to 10 stay and 11 to 15 become 0.
    const int brought = tmpstr.NEXTW;
    ExtensionWords words;
    words.integer(dimens.NREFPT + 1).reals({copy.torch_spacing}).integer(copy.torches);
    if (nstext.NSWRDS < 1) {
        for (const int name : {copy.names.job, copy.names.assembly, copy.names.subassembly}) PAKNAM(words, name);
        return;
    }
    while (tmpstr.NEXTW < kPartExtensionWords)
        words.integer(tmpstr.NEXTW < brought ? tmpstr.NEXT[tmpstr.NEXTW + 1] : 0);
}

/// The placement is added to the one that such a record brought.
void set_nest_information(const PlacedCopy& copy) {
    if (nstext.NSWRDS < 1) {
        const PartNames& names = copy.names;
        std::string texts;
        int index = 0;
        for (const int name : {names.assembly, names.subassembly, names.name, names.job}) {
            const std::string text = name_text(name);
            // The texts are joined without a separator, so a reader needs these four lengths to
            // split them. The comment comes last and has no length of its own.
            nstext.NSOFF[++index] = static_cast<int16_t>(text.size());
            texts += text;
        }
        nstext.set_text(texts + name_text(names.comment));
        nstext.NSTOT.fill(0);
        nstext.NSCNT = 0;
    }
    nstext.NSTOT[1] += copy.angle;
    nstext.NSTOT[2] += copy.position.x;
    nstext.NSTOT[3] += copy.position.y;
    // Two mirrorings cancel: a mirrored copy of a record that was already mirrored counts as not
    // mirrored.
    nstext.NSCNT = NOR(copy.shows_mirrored(), nstext.NSCNT != 0);
}

void move_into_place(const PlacedCopy& copy) {
    const Matrix placement = placement_matrix(copy.angle, copy.mirrored, copy.position);
    MATPRT(placement, copy.mirrored);
    ROTTXT(placement, copy.mirrored);
    recompute_boxes();
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        // Contours with a negative status keep it, and a hole word of 0 leaves all of them as they
        // were.
        if (boltmp.CSTAT[contour] >= 0 && copy.hole_word > 0) boltmp.CSTAT[contour] = copy.hole_word;
    }
}

void add_labels(const PlacedCopy& copy, SideChange side) {
    MarkerFacts markers{.reversed = side == SideChange::Mirror || side == SideChange::MirrorToTopStyles};
    if (const std::optional<EtchSettings> etch = etch_settings()) {
        markers.style = etch->style;
        if (AUTOET(*etch, copy.shows_mirrored())) markers.reversed = copy.shows_mirrored();
        // Must come before EXPTXT: the position label is of kDrawingKind too and would be removed
        // with the old marks.
        if (etch->replaces_labels()) REMLAY(kDrawingKind);
    }
    EXPTXT(copy, markers);
    recompute_boxes();
}

/// What the further torches cut is only drawn.
void mark_torch_work(const PlacedCopy& copy) {
    const bool varied_spacing = copy.torches == 1 && copy.torch_spacing > const_.TOL;
    // Runs after the labels are added, so a further torch's labels are marked as well; head 2
    // gives word 10. It also runs before OUTXYR, which looks for a point of kOutlineKind and so
    // finds none in such a copy.
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (copy.head > 1) {
            set_attributes(element, {kFirstCopyWord + copy.head, kTorchCopyStyle, kDrawingKind});
        } else if (varied_spacing) {
            boltmp.EWORD4[element] = kVariedSpacingWord;
        }
    }
}

void write_record(int unit, const PlacedCopy& copy, SideChange side) {
    // The side is changed while the part still lies in its own coordinates; the placement and the
    // labels build on the result.
    apply(side);
    set_extension_words(copy);
    move_into_place(copy);
    if (is_loadable_shape()) {
        if (cfiles.SHTOUT != 0) GETLOC(boltmp.centroid(boltmp.NCONT));
        add_labels(copy, side);
    }
    mark_torch_work(copy);

    const bool has_placement_file = diagno.OUTMOD == kLibraryOutput || diagno.OUTMOD == kPlacementLinesOnly;
    if (has_placement_file && boltmp.CSTAT[boltmp.NCONT] >= 0) OUTXYR(kPlacementUnit, copy);
    set_nest_information(copy);
    WRTPAR(unit);
}

}  // namespace

void OUTPRT(int unit, const PlacedCopy& copy) {
    const std::string path = find_geometry_file(pooled_text(copy.file_name));
    if (!open_sequential(kPartFileUnit, path, OpenAs::Existing)) {
        warn("WARNING: OUTPRT: CAN NOT OPEN PART FILE:", path);
        return;
    }
    const UnitGuard guard(kPartFileUnit);
    const SideChange side = side_change(copy.force_mirror, side_test(kPartFileUnit));

    // Shapes are numbered as the loader counts them, so also one of nothing but drawing marks. A record that is no
    // shape goes with the one that follows it.
    bool written = false;
    // Records of text, outline, outline get the numbers 1, 1 and 2, so a copy of shape 1 writes
    // the first two. The number is taken before the marks are removed, or a shape of marks alone
    // would shift those behind it.
    int shape = 1;
    ReadStatus status;
    while ((status = REDPRT(kPartFileUnit)) == ReadStatus::Ok) {
        const int number = is_loadable_shape() ? shape++ : shape;
        if (boltmp.NCONT == 0 || (copy.shape > 0 && copy.shape != number)) continue;
        UNTEXT();
        REMLAY(kDrawingKind);
        if (boltmp.NCONT == 0) continue;
        write_record(unit, copy, side);
        written = true;
    }
    if (!written) {
        warn("WARNING: OUTPRT: NO DATA FOUND IN PART FILE:", path);
    } else if (status == ReadStatus::Error) {
        warn_of_damage(path);
    }
}

}  // namespace korvane
