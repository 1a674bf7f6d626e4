#include "engine/app/HugePageHeap.h"

#include <benchmark/benchmark.h>

// The game's own start, so that the figures are those of the game as a player runs it.
int main(int argc, char** argv) {
    Engine::restartWithHugePageHeap(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
