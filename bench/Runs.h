#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "support/Samples.h"

namespace pelmo {

/// Configures the sample's bank and adds titles with every term. No two are alike, so that none gains by another's.
void AddTitles(TOrvoBoleto& boleto, const Sample& sample, int count);

/// A Bradesco return file of payments, in the bytes of the file.
std::string Payments(TOrvoLayoutRemessa layout, int count);

/// How far the process's memory rose above its present size while `work` ran. Linux only: it asks /proc.
double PeakMegabytes(const std::function<void()>& work);

inline void ReportTitles(benchmark::State& state, std::int64_t titlesPerIteration) {
    state.counters["titles/s"] =
        benchmark::Counter(static_cast<double>(titlesPerIteration), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace pelmo
