// Number: reading texts, building display texts, and each arithmetic kind.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/amount/Number.h"

namespace {

using TOLVE::Number;

// The text is parsed anew in each iteration. DoNotOptimize keeps the compiler from dropping a
// result that nothing else uses.
void BM_NumberParse(benchmark::State& state, const char* text) {
  for (auto _ : state) benchmark::DoNotOptimize(Number::FromString(text));
}
BENCHMARK_CAPTURE(BM_NumberParse, plain, "123456");
BENCHMARK_CAPTURE(BM_NumberParse, percent, "15%");
BENCHMARK_CAPTURE(BM_NumberParse, unit, "12.35Wan");
// Text without a digit, to time input that is not a number.
BENCHMARK_CAPTURE(BM_NumberParse, bad, "twelve");

void BM_NumberFormat(benchmark::State& state, std::int64_t value) {
  for (auto _ : state) benchmark::DoNotOptimize(Number::FormatAbsolute(value));
}
// The values climb from 4 digits to the 19 of INT64_MAX. They are spelled as 64-bit integers,
// which 5'000'000'000 needs: it is past the 32-bit range.
BENCHMARK_CAPTURE(BM_NumberFormat, small, std::int64_t{4242});
BENCHMARK_CAPTURE(BM_NumberFormat, wan, std::int64_t{123456});
BENCHMARK_CAPTURE(BM_NumberFormat, yi, std::int64_t{5'000'000'000});
BENCHMARK_CAPTURE(BM_NumberFormat, max, INT64_MAX);

void BM_Add(benchmark::State& state, const char* left, const char* right) {
  // Both operands are built before the loop, so the time is that of the operator alone and not of
  // reading the texts. The three benchmarks below do the same.
  const Number a(left), b(right);
  for (auto _ : state) benchmark::DoNotOptimize(a + b);
}
void BM_Subtract(benchmark::State& state, const char* left, const char* right) {
  const Number a(left), b(right);
  for (auto _ : state) benchmark::DoNotOptimize(a - b);
}
void BM_Multiply(benchmark::State& state, const char* left, const char* right) {
  const Number a(left), b(right);
  for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
void BM_Divide(benchmark::State& state, const char* left, const char* right) {
  const Number a(left), b(right);
  for (auto _ : state) benchmark::DoNotOptimize(a / b);
}
// Each case name gives the kinds of the left and the right operand in that order: abs is a plain
// amount, pct a percentage. Swapping the texts would time a different pairing.
BENCHMARK_CAPTURE(BM_Add, abs_abs, "123456789", "987");
BENCHMARK_CAPTURE(BM_Add, abs_pct, "123456789", "5%");
BENCHMARK_CAPTURE(BM_Add, pct_pct, "50%", "5%");
BENCHMARK_CAPTURE(BM_Subtract, abs_abs, "123456789", "987");
BENCHMARK_CAPTURE(BM_Subtract, abs_pct, "123456789", "5%");
BENCHMARK_CAPTURE(BM_Subtract, pct_pct, "50%", "5%");
BENCHMARK_CAPTURE(BM_Multiply, abs_abs, "123456789", "987");
BENCHMARK_CAPTURE(BM_Multiply, abs_pct, "123456789", "53%");
BENCHMARK_CAPTURE(BM_Multiply, pct_pct, "50%", "50%");
BENCHMARK_CAPTURE(BM_Divide, abs_abs, "123456789", "987");
BENCHMARK_CAPTURE(BM_Divide, abs_pct, "123456789", "50%");
// Division alone is also timed with a percentage on the left and a plain amount on the right; the
// other operators have three pairings.
BENCHMARK_CAPTURE(BM_Divide, pct_abs, "50%", "20");
BENCHMARK_CAPTURE(BM_Divide, pct_pct, "50%", "20%");

void BM_MultiplyFloat(benchmark::State& state) {
  const Number a(123456789);
  // The right operand is a raw float, so this times multiplying by a float rather than by a second
  // Number built beforehand.
  for (auto _ : state) benchmark::DoNotOptimize(a * 1.6f);
}
BENCHMARK(BM_MultiplyFloat);

void BM_Compare(benchmark::State& state) {
  const Number a(123456789);
  // A percentage against a plain amount, so the comparison timed is the one between mixed kinds.
  const Number b("5%");
  for (auto _ : state) benchmark::DoNotOptimize(a > b);
}
BENCHMARK(BM_Compare);

}  // namespace
