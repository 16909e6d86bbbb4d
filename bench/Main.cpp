#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library reports a filter that is malformed or matches nothing, but would still call that a success.
  const bool ranAny = benchmark::RunSpecifiedBenchmarks() > 0;
  benchmark::Shutdown();
  return ranAny ? 0 : 1;
}
