// Which passes a nest gets. Each pass nests the whole order once, and the best of them is kept.
#include <utility>

#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "nest/commit/commit.h"
#include "run/driver/steps.h"

namespace korvane {
namespace {

/// Iterated passes go on until their factor has grown to this.
constexpr float kLastIterationFactor = 2.25f;

template <class... Notes>
PassStatus run_pass(Codes sequences, Codes methods, const Notes&... notes) {
    const PassStatus status = STRNST(sequences, methods);
    trace("-------UPDATE", notes...);
    UPDNST();
    return status;
}

/// A pass picks the best sequence and method plate by plate. Holding one or both fixed may do better over the order.
PassStatus run_combinations(Codes sequences, Codes methods) {
    Ms3PBM(sequences.size() + methods.size() + sequences.size() * methods.size() + 1);
    PassStatus status = PassStatus::None;
    for (int sequence = 1; sequence <= sequences.size() && !stops_nest(status); ++sequence) {
        trace("-------SEQUN", sequence);
        status = run_pass(sequences.slice(sequence, sequence), methods);
        for (int method = 1; method <= methods.size() && !stops_nest(status); ++method) {
            trace("-------COMBO", sequence, method);
            status = run_pass(sequences.slice(sequence, sequence), methods.slice(method, method));
        }
    }
    for (int method = 1; method <= methods.size() && !stops_nest(status); ++method) {
        trace("-------METHD", method);
        status = run_pass(sequences, methods.slice(method, method));
    }
    return status;
}

/// Without a step there is one pass. With one, iterated passes of a growing factor come before it.
PassStatus run_full_passes(Codes sequences, Codes methods, float step) {
    const int iterated_passes = step > 0 ? to_int(kLastIterationFactor / step) : 0;
    cfiles.ITRFAC = step;
    for (int done = 0;; ++done) {
        cfiles.ITRPAS = done < iterated_passes;
        trace("-------ALL  ");
        const PassStatus status = run_pass(sequences, methods, cfiles.ITRFAC, done + 1);
        if (!cfiles.ITRPAS || stops_nest(status)) return status;
        cfiles.ITRFAC += step;
    }
}

}  // namespace

PassStatus search_nest() {
    const Codes sequences(cinfrm.SEQS.data(), cinfrm.NSEQS);
    const Codes methods(cinfrm.MTHS.data(), cinfrm.NMTHS);
    const int iterates = std::exchange(cfiles.ITRPAS, 0);
    const float step = cfiles.ITRFAC;

    PassStatus status = cinfrm.MINTIM > cinfrm.MAXTIM ? run_combinations(sequences, methods) : PassStatus::None;
    if (!stops_nest(status)) status = run_full_passes(sequences, methods, iterates ? step : 0);

    cfiles.ITRPAS = iterates;
    cfiles.ITRFAC = step;
    return status;
}

}  // namespace korvane
