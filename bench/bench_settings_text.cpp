// Reading a settings text of many tables: 1,000 to 100,000 "[tN]" tables of one key each (a 100,000-table
// file is about 1.5 MB), through the TOML reader and through the whole settings read that import runs.
#include "base/toml_subset.h"
#include "editor/image_text.h"

#include <benchmark/benchmark.h>

namespace {

QString manyTables(std::int64_t count)
{
    QString text = QStringLiteral("format = 1\n");
    for (std::int64_t i = 1; i <= count; ++i)
        text += QStringLiteral("[t%1]\nk = %1\n").arg(i);
    return text;
}

void BM_ParseTables(benchmark::State& benchState)
{
    const QString text = manyTables(benchState.range(0));
    for (auto _ : benchState) {
        std::vector<vkm::toml::Problem> problems;
        benchmark::DoNotOptimize(vkm::toml::parse(text, problems));
    }
    benchState.SetItemsProcessed(benchState.iterations() * benchState.range(0));
}
BENCHMARK(BM_ParseTables)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsText(benchmark::State& benchState)
{
    const QString text = manyTables(benchState.range(0));
    const vkm::DeviceImage base{};
    for (auto _ : benchState)
        benchmark::DoNotOptimize(vkm::readImageText(text, base));
    benchState.SetItemsProcessed(benchState.iterations() * benchState.range(0));
}
BENCHMARK(BM_ReadSettingsText)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
