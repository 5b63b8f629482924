// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// How long login-demo's "دخول" spends checking a password against its salted hash; it should
// stay well under half a second.
#include "shell/login/settings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

LoginSettings FreshSettings(std::filesystem::path& dir)
{
    char tmpl[] = "/tmp/login-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    return LoginSettings::LoadFrom(dir / "login-demo.conf");
}

void BM_PasswordCheck(benchmark::State& state, const char* typed)
{
    std::filesystem::path dir;
    const LoginSettings settings = FreshSettings(dir);
    if (!settings.Loaded())
        state.SkipWithError(settings.Error().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.PasswordMatches(typed));
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_PasswordCheck, right, "vkw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PasswordCheck, wrong, "xyz")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UserNameCheck(benchmark::State& state)
{
    std::filesystem::path dir;
    const LoginSettings settings = FreshSettings(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.UserNameMatches("qzj"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_UserNameCheck);

} // namespace

BENCHMARK_MAIN();
