// Cost of one world step on worlds of about 100, 1,000 and 10,000 objects, next to the cost of
// the random draws the step is made of.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "HubStandIn.h"
#include "Object.h"
#include "Player.h"
#include "World.h"

// Every rand() of this program, the world's included, passes through here and is counted.
namespace
{
using RandFunction = int (*)();

// Looks up the next definition of rand after this program in the dynamic linker's search order
// (the C library's), once, so the wrapper below can forward to it without calling itself.
RandFunction libcRand()
{
    static const RandFunction real = reinterpret_cast<RandFunction>(dlsym(RTLD_NEXT, "rand"));
    return real;
}

// Total rand calls made through the wrapper since start; BM_Tick reads it before and after a step
// and keeps the difference.
std::uint64_t drawCount = 0;
}

// With C linkage this definition takes the place of the library's rand for calls in this program;
// each call is counted, then forwarded.
extern "C" int rand() noexcept
{
    ++drawCount;
    return libcRand()();
}

namespace
{
// A started world with `size` objects: the three lairs, then copies of the built-in templates,
// owners taking turns, each copy given three enemy rogues as contacts.
class BenchWorld
{
public:
    explicit BenchWorld(int size)
    {
        resetHub();
        // Reseeding before building means each world is built from the same sequence of draws.
        std::srand(1);
        world.init();
        for (int i = 0; i < 3; ++i)
        {
            Player* p = new Player(i);
            p->human = (i == 0);
            world.addPlayer(p);
        }
        std::vector<Object*> rogues;
        // Builds size - 3 copies, so the world holds size objects with the three lairs. For size
        // 100, r = 5 goes to players[2] with template (5 / 3) % 14 = 1.
        for (int r = 0; r + 3 < size; ++r)
        {
            Player* owner = world.players[r % 3];
            Object* copy = owner->templates[(r / 3) % 14]->spawn();
            rogues.push_back(copy);
            world.addObject(copy);
        }
        const std::size_t n = rogues.size();
        for (std::size_t r = 0; r < n; ++r)
        {
            // Contacts wrap around the list: with 97 copies, copy 95 gets copies 96, 0 and 2. With
            // three or fewer objects there are no copies, and this loop does not run.
            for (std::size_t offset : {1u, 2u, 4u})
                rogues[r]->contacts.push_back(rogues[(r + offset) % n]);
        }
    }

    ~BenchWorld()
    {
        // A set, so a component held by more than one object is deleted only once, after every
        // object is gone.
        std::set<Component*> components;
        for (Object* o : world.objects)
        {
            components.insert(o->components.begin(), o->components.end());
            delete o;
        }
        for (Player* p : world.players)
        {
            for (Object* t : p->templates)
                delete t;
            delete p;
        }
        for (Component* c : components)
            delete c;
        hubCalls().clear();
    }

    World world;
};

double bareRandNanoseconds()
{
    // Measured once per process: the average over 20,000,000 counted calls, reused by every
    // BM_Tick run.
    static const double ns = [] {
        const int calls = 20000000;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            benchmark::DoNotOptimize(rand());
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count() / calls;
    }();
    return ns;
}

void BM_BareRand(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rand());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareRand);

// Calls the library's rand directly; its difference from BM_BareRand is the cost of the counting
// wrapper.
void BM_LibcRandUncounted(benchmark::State& state)
{
    const RandFunction real = libcRand();
    for (auto _ : state)
        benchmark::DoNotOptimize(real());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibcRandUncounted);

// One step on a freshly built world; building and tearing down are not timed.
void BM_Tick(benchmark::State& state)
{
    const double randNs = bareRandNanoseconds();
    std::uint64_t draws = 0;
    double stepNs = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* bench = new BenchWorld(static_cast<int>(state.range(0)));
        const std::uint64_t before = drawCount;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        bench->world.tick();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;

        state.PauseTiming();
        stepNs += elapsed.count();
        draws += drawCount - before;
        delete bench;
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["draws_per_step"] = static_cast<double>(draws) / steps;
    state.counters["ns_per_draw_in_step"] = stepNs / static_cast<double>(draws);
    state.counters["bare_rand_ns"] = randNs;
    // Step time over what its draws would cost at the bare rate: a 2,000,000 ns step with 10,000
    // draws at 20 ns gives 10.
    state.counters["step_over_draw_cost"] = stepNs / (static_cast<double>(draws) * randNs);
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Five iterations only, each building and deleting its own 10,000-object world.
BENCHMARK(BM_Tick)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_MAIN();
