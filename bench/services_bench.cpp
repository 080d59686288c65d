#include "services/core/application.h"

#include <benchmark/benchmark.h>

namespace tussel::services {
namespace {

/// The yardstick: the binding may add 20 ns to it.
void ServicesBareFunctionPointer(benchmark::State& state) {
    Application::Initialize();
    const auto update = reinterpret_cast<void (*)()>(FindModuleSymbol("Qen_Application_Update"));
    for ([[maybe_unused]] auto iteration : state) {
        update();
    }
}
BENCHMARK(ServicesBareFunctionPointer);

void ServicesIdleUpdate(benchmark::State& state) {
    Application::Initialize();
    for ([[maybe_unused]] auto iteration : state) {
        Application::Update();
    }
}
BENCHMARK(ServicesIdleUpdate);

/// With a disposal check before the call and a look for a parked error after it.
void ServicesCheckedCall(benchmark::State& state) {
    const StringDict map;
    const std::string key = "key";
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(map.ContainsKey(key));
    }
}
BENCHMARK(ServicesCheckedCall);

void ServicesCheckedCallBare(benchmark::State& state) {
    const StringDict map;
    const Handle handle = map.GetNativeHandle();
    const auto containsKey =
        reinterpret_cast<int (*)(Handle, const char*)>(FindModuleSymbol("Qen_StringDict_ContainsKey"));
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(containsKey(handle, "key"));
    }
}
BENCHMARK(ServicesCheckedCallBare);

} // namespace
} // namespace tussel::services
