#include "game/app/CommandLine.h"
#include "game/table/GameTableHelper.h"
#include "zelnor/system/LanguageHelper.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

// Start-up and every change of language wait for this. The budget is 50 ms.
void loadAllTables(benchmark::State& state) {
    const Application application(defaultAppOptions());
    LanguageHelper::setLanguage(eLanguage::En);
    for (auto _ : state)
        GameTableHelper::instance().initialize(Crypto::empty());
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
