// Throughput of the value text layer and the stored-text parser, and of number abbreviation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "toolkit/LongInt.h"
#include "toolkit/SerializationUtils.h"
#include "toolkit/Serializer.h"

using TarnGames::Serialization::SerializationUtils;
using TarnGames::Serialization::Serializer;

namespace {

// Each measures a conversion that does what it says: the premise is checked on its result.
void BM_WriteVector3(benchmark::State& state) {
    // All three components are exact in binary (1000.125 is 1000 + 1/8), so the check below can
    // compare without a tolerance; the text has to carry seven significant digits for the last
    // one.
    const engine::Vector3 v(1.25f, -3.5f, 1000.125f);
    for (auto _ : state) benchmark::DoNotOptimize(SerializationUtils::FromVector3ToString(v));
    if (SerializationUtils::FromStringToVector3(SerializationUtils::FromVector3ToString(v)) != v)
        state.SkipWithError("the written vector does not read back");
}
BENCHMARK(BM_WriteVector3);

void BM_ReadVector3(benchmark::State& state) {
    // Written once ahead of the loop, so the timing covers reading alone.
    const std::string text = SerializationUtils::FromVector3ToString({1.25f, -3.5f, 1000.125f});
    for (auto _ : state) benchmark::DoNotOptimize(SerializationUtils::FromStringToVector3(text));
    if (SerializationUtils::FromStringToVector3(text) != engine::Vector3(1.25f, -3.5f, 1000.125f))
        state.SkipWithError("the vector read is not the one written");
}
BENCHMARK(BM_ReadVector3);

void BM_ReadInt32(benchmark::State& state) {
    // The number has a blank on each side, so the reading timed includes getting past them; the
    // check after the loop demands the sign and all six digits.
    for (auto _ : state)
        benchmark::DoNotOptimize(SerializationUtils::FromStringToObject<int32_t>(" -123456 "));
    if (SerializationUtils::FromStringToObject<int32_t>(" -123456 ") != -123456)
        state.SkipWithError("the number read is not -123456");
}
BENCHMARK(BM_ReadInt32);

void BM_ColorListRoundTrip100(benchmark::State& state) {
    std::vector<engine::Color> colors(100, engine::Color(0.25f, 0.5f, 0.75f, 1));
    for (auto _ : state) {
        // One iteration writes and reads the whole list, 200 colour conversions, and the text is
        // built anew each time.
        const std::string text = SerializationUtils::FromCollectionToString(colors);
        benchmark::DoNotOptimize(SerializationUtils::FromStringToList<engine::Color>(text));
    }
    if (SerializationUtils::FromStringToList<engine::Color>(
            SerializationUtils::FromCollectionToString(colors)) != colors)
        state.SkipWithError("the 100 colours do not read back");
}
BENCHMARK(BM_ColorListRoundTrip100)->Unit(benchmark::kMicrosecond);

void BM_ParseDemoStoredText(benchmark::State& state) {
    // Five name!value; entries, the last two with nothing between ! and ;. The size check counts
    // these as fields too, and the closing ; must not add a sixth.
    const std::string text =
        "_floatFiled!0.0000000;_intFiled!0;_stringFiled!Default Value;_vectorsArrayFiled!;"
        "_colorsListFiled!;";
    for (auto _ : state)
        benchmark::DoNotOptimize(Serializer::GetStateDictinaryFromSerializableString(text));
    if (Serializer::GetStateDictinaryFromSerializableString(text).size() != 5)
        state.SkipWithError("not the demo's five fields");
}
BENCHMARK(BM_ParseDemoStoredText);

void BM_MinifyDouble(benchmark::State& state) {
    double value = 1234567.0;
    for (auto _ : state) benchmark::DoNotOptimize(LongInt::MinifyDouble(value));
    // std::to_string writes the value as 1234567.000000, the full text the result must differ
    // from.
    if (LongInt::MinifyDouble(value) == std::to_string(value))
        state.SkipWithError("nothing abbreviated");
}
BENCHMARK(BM_MinifyDouble);

}  // namespace

BENCHMARK_MAIN();
