// Cost of a frame of the running game, and of one hub step with a crowded map.
// Needs a display: xvfb-run -a -s "-screen 0 1280x1024x24" ./game_bench
#include <string>

#include <benchmark/benchmark.h>

#include "Eventfulness.h"
#include "GameSession.h"
#include "MashWindow.h"
#include "Object.h"
#include "Render.h"
#include "World.h"
#include "WorldWindow.h"

namespace
{
const unsigned seed = 4711;

void fillMashText(GameSession& game, std::size_t characters)
{
    MashWindow* mash = game.hub->mashWindow;
    mash->text = mash->textGen.getText(static_cast<int>(characters));
    mash->label->SetText(mash->text);
    mash->viewport->GetVerticalAdjustment()->SetValue(mash->label->GetRequisition().y - 256.f);
}

// One frame of the game with the mash window shown and 1,000 characters in it.
void BM_FrameMashFull(benchmark::State& state)
{
    GameSession game(seed);
    fillMashText(game, 1000);
    game.frame();
    for (auto _ : state)
        game.frame();
    state.counters["chars"] = static_cast<double>(game.hub->mashWindow->text.size());
}
BENCHMARK(BM_FrameMashFull)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The same game right after start-up: the mash window shown but empty.
void BM_FrameMashEmpty(benchmark::State& state)
{
    GameSession game(seed);
    game.frame();
    for (auto _ : state)
        game.frame();
}
BENCHMARK(BM_FrameMashEmpty)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// A bare frame of the same window: clear and display, no widgets drawn.
void BM_FrameBareWindow(benchmark::State& state)
{
    GameSession game(seed);
    sf::RenderWindow& window = game.render->window;
    for (auto _ : state)
    {
        sf::Event event;
        while (window.pollEvent(event))
        {
        }
        window.clear(sf::Color(0, 0, 0, 255));
        window.display();
    }
}
BENCHMARK(BM_FrameBareWindow)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Adds human objects that do nothing in a step but show on the map.
void crowdTheMap(GameSession& game, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Object* o = new Object();
        o->components.push_back(new Component(PlayerBase));
        o->name = "b" + std::to_string(i);
        game.world->addObject(o);
    }
    game.hub->worldWindow->refresh(game.world->visibleTo(0));
}

// One hub step (world step, map, stat and mash refresh) with 1,000 objects on the map.
void BM_HubStep1000Objects(benchmark::State& state)
{
    GameSession game(seed);
    crowdTheMap(game, 1000);
    game.frame();
    for (auto _ : state)
        game.press(sf::Keyboard::A);
    state.counters["labels"] = static_cast<double>(game.hub->worldWindow->labels.size());
}
BENCHMARK(BM_HubStep1000Objects)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The same step followed by the frame that lays out and draws the new labels.
void BM_HubStepAndFrame1000Objects(benchmark::State& state)
{
    GameSession game(seed);
    crowdTheMap(game, 1000);
    game.frame();
    for (auto _ : state)
    {
        game.press(sf::Keyboard::A);
        game.frame();
    }
}
BENCHMARK(BM_HubStepAndFrame1000Objects)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
}

BENCHMARK_MAIN();
