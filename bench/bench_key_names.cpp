// Naming every key function code of an image, as a page refresh does: the 36 button codes and the nine
// combination-key codes of default image 1, in each language set.
#include "editor/app_state.h"
#include "image/default_image.h"
#include "image/image_key_codes.h"
#include "image/key_codes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NameAllImageCodes(benchmark::State& benchState)
{
    const vkm::Result<vkm::DeviceImage> image = vkm::loadDefaultImage(1);
    if (!image) {
        benchState.SkipWithError(vkm::logText(image.message()).toUtf8().constData());
        return;
    }
    const auto codes = vkm::imageKeyCodeTexts(*image);
    vkm::AppState state;
    state.setNumber = static_cast<int>(benchState.range(0));
    state.mouseMemoryType = vkm::MemoryType::I2C;
    const vkm::KeyNameSources sources;
    for (auto _ : benchState) {
        for (const QString& code : codes)
            benchmark::DoNotOptimize(vkm::keyCodeName(code, state, sources));
    }
    benchState.SetItemsProcessed(benchState.iterations() * static_cast<std::int64_t>(codes.size()));
}
BENCHMARK(BM_NameAllImageCodes)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
