// Text operations on page-sized texts.
#include <benchmark/benchmark.h>

#include "runtime/text.h"

namespace {

Text PageText() {
    Text page;
    // Each round adds 14 bytes, two of them a literal backslash and n, so the page holds 2800
    // bytes and 200 marks to replace.
    for (int i = 0; i < 200; ++i) page += "\xC4\xE3\xB5\xC4\\n\xA1\xAE\xB2\xE2\xCA\xD4\xA1\xAF";
    return page;
}

void BM_ReplaceLineBreakMarks(benchmark::State& state) {
    const Text page = PageText();
    for (auto _ : state) benchmark::DoNotOptimize(rt::ReplaceSubstrings(page, "\\n", "\r\n"));
}
BENCHMARK(BM_ReplaceLineBreakMarks);

void BM_FindKeyEntry(benchmark::State& state) {
    Text key;
    // Entry 186 comes last, so a front-to-back search passes the 183 entries before it.
    for (int i = 3; i <= 186; ++i) key += "[" + rt::IntToText(i) + "|1],";
    for (auto _ : state) benchmark::DoNotOptimize(rt::FindText(key, "[186|"));
}
BENCHMARK(BM_FindKeyEntry);

}  // namespace
