#pragma once

#include "platform/arrays.h"
#include "platform/fixed_text.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kMostElements = 30000;
inline constexpr int kMostContours = 14999;

// Element codes, `boltmp.ECODE`. An arc's code is also the vertex code of its centre.
inline constexpr int kLineElement = 0;
inline constexpr int kClockwiseArc = kClockwiseCentre;
inline constexpr int kCounterClockwiseArc = kCounterClockwiseCentre;
inline constexpr int kPolylineElement = 5;
inline constexpr int kTextElement = 30;

// Element kinds, `boltmp.EKIND`. `NSTING` and `CONTOR` tell which kinds are cut, `EXTRAS` which are ignored.
inline constexpr int kOutlineKind = 0;
inline constexpr int kClampPlateKind = 1;  ///< the outline kind of a clamp plate and its keep-out zones
inline constexpr int kMarkerKind = 2;
inline constexpr int kLabelKind = 3;
inline constexpr int kCountedCutKind = 5;  ///< counts as cut when it is smaller than the outline, but is never nested
inline constexpr int kGridKind = 6;
inline constexpr int kGrainKind = 14;
inline constexpr int kFirstContourKind = 100;
inline constexpr int kLastContourKind = 250;
inline constexpr int kDrawingKind = 251;  ///< drawn and not cut: sheet graphics, split marks, marks to be removed

// Element styles, `boltmp.ESTYLE`: three for the top side, then the same three for the bottom side.
inline constexpr int kStylesPerSide = 3;
inline constexpr int kClampStyle = 83;
inline constexpr int kTrimStyle = 84;
inline constexpr int kRemnantStyle = 85;
inline constexpr int kTorchCopyStyle = 207;

inline constexpr int kSplitMarkWord = 10;     ///< `boltmp.EWORD4` of a split mark
inline constexpr int kSheetStatus = -5;       ///< `boltmp.CSTAT` and `boltmp.CKIND2` of a sheet's outline
inline constexpr int kSheetAttribute = 10;    ///< its `boltmp.CATTR`
inline constexpr int kTranslationError = -1;  ///< `boltmp.CATTR` of an outline that was converted with errors

constexpr bool is_arc(int element_code) { return is_arc_centre(element_code); }

/// The one shape that is being loaded or written: its elements, grouped into contours. Polyline points are in
/// `spline`, arc centres in `tmpstr`, texts in `txtcom`. Integers are 16-bit words in a file.
/// Each table has a spare entry, so that the first element of an empty last contour can be looked at.
struct CurrentPart {
    template <class T>
    using PerElement = Array<T, kMostElements + 1>;
    template <class T>
    using PerContour = Array<T, kMostContours + 1>;
    using PerPoint = Array<float, 2 * (kMostElements + 1)>;

    PerPoint PX;  ///< element e starts at point 2e - 1 and ends at point 2e
    PerPoint PY;
    PerPoint PW;  ///< a third coordinate that is only carried; 0 in what the engine builds

    PerElement<int> ECODE;   ///< what the element is
    PerElement<int> EINDEX;  ///< its arc centre, polyline list or text; 0 for a line
    PerElement<int> ESTYLE;  ///< style, and with it the side of the plate
    PerElement<int> EWORD4;  ///< a word that is only carried
    PerElement<int> EKIND;   ///< layer

    PerContour<int> CFIRST;   ///< first element; the entry after the last contour is the next free element
    PerContour<int> CELEM2;   ///< first element of the contour proper, after the lead
    PerContour<int> CELEM3;   ///< first element of the tail
    PerContour<int> CSTAT;    ///< status; the loaders pass over a shape whose first is negative
    PerContour<int> CKIND2;   ///< second contour word
    PerContour<int> CATTR;    ///< third contour word
    PerContour<float> CAREA;  ///< positive for an outer outline, negative for a hole
    PerContour<float> CLEN;   ///< length
    PerContour<Box> CBOX;     ///< box
    PerContour<float> CMOMX;  ///< centroid
    PerContour<float> CMOMY;

    static inline FixedText<16> PNAME;  ///< the shape's name; static, so that the tables stay out of the binary
    int NCONT = 0;                      ///< contours
    bool overflowed = false;            ///< something did not fit into the tables, and the log says so

    int next_element() const { return CFIRST[NCONT + 1]; }
    int last_element(int contour) const { return CFIRST[contour + 1] - 1; }
    bool is_empty(int contour) const { return CFIRST[contour + 1] <= CFIRST[contour]; }
    Point centroid(int contour) const { return {CMOMX[contour], CMOMY[contour]}; }

    Point start(int element) const { return {PX[2 * element - 1], PY[2 * element - 1]}; }
    Point end(int element) const { return {PX[2 * element], PY[2 * element]}; }
    void set_start(int element, Point point) { set_point(2 * element - 1, point); }
    void set_end(int element, Point point) { set_point(2 * element, point); }
    void set_point(int number, Point point) {
        PX[number] = point.x;
        PY[number] = point.y;
    }
};
inline CurrentPart boltmp;

}  // namespace korvane
