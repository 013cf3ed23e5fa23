// Frame costs of the widget layer in a 1024 x 768 window: a bare frame, a frame with the editor's
// 46 x 18 button grid and a 512 x 256 wrapped label, relabelling one cell or the whole grid, a map
// window (a Fixed with a 490 x 240 picture) whose 1,000 overlapping labels are all replaced, and a
// window of 16,000 x 16,000 pixels of which only the part on the screen is painted.
#include <SFML/Graphics/RenderWindow.hpp>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RenderCache.h"
#include "Theme.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Desktop.h"
#include "gui/Fixed.h"
#include "gui/GUI.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Window.h"

namespace {

constexpr unsigned kColumns = 46;
constexpr unsigned kRows = 18;
constexpr unsigned kMapLabels = 1000;
constexpr unsigned kMapWidth = 490;
constexpr unsigned kMapHeight = 240;

// Map labels: small text on a translucent background, one of several colours.
const char* const kMapTheme = R"(
  Label.m0, Label.m1, Label.m2, Label.m3 { font-size: 10; background-color: #050a0fa8; }
  Label.m0 { color: #a8f6ff; }
  Label.m1 { color: #88c5cf; }
  Label.m2 { color: #587b86; }
  Label.m3 { color: #303e4a; }
)";

// What the game holds: context, window, desktop, in this order.
struct Scene {
  gui::GUI sfgui;
  sf::RenderWindow window{sf::VideoMode(1024, 768), "gui_bench", sf::Style::Titlebar | sf::Style::Close};
  gui::Desktop desktop;
  gui::Window::Ptr editor = gui::Window::Create(gui::Window::TOPLEVEL);
  std::vector<gui::Button::Ptr> cells;
  // Shown only by the map benchmarks.
  gui::Window::Ptr map = gui::Window::Create(gui::Window::TOPLEVEL);
  gui::Fixed::Ptr mapFixed = gui::Fixed::Create();
  std::vector<sf::Vector2f> mapPositions;
  std::vector<gui::Label::Ptr> mapLabels;

  Scene() {
    window.setVerticalSyncEnabled(false);
    gui::Theme::Get().LoadFromString(kMapTheme, "map.theme", "");
    editor->SetTitle("Editor");
    editor->SetPosition(sf::Vector2f(10.f, 10.f));
    auto column = gui::Box::Create(gui::Box::Orientation::VERTICAL, 5.f);
    auto table = gui::Table::Create();
    for (unsigned x = 0; x < kColumns; ++x) {
      for (unsigned y = 0; y < kRows; ++y) {
        auto cell = gui::Button::Create(" ");
        table->Attach(cell, sf::Rect<sf::Uint32>(x, y, 1, 1), gui::Table::FILL, gui::Table::FILL);
        cells.push_back(cell);
      }
    }
    auto label = gui::Label::Create();
    label->SetRequisition(sf::Vector2f(512.f, 256.f));
    label->SetLineWrap(true);
    std::string text;
    while (text.size() < 1000) text += "int main() { return step(world, 42); } ";
    text.resize(1000);
    label->SetText(text);
    column->Pack(table);
    column->Pack(label);
    editor->Add(column);
    desktop.Add(editor);

    map->SetTitle("Map");
    map->SetPosition(sf::Vector2f(100.f, 40.f));
    sf::Image picture;
    picture.create(kMapWidth, kMapHeight, sf::Color(40, 90, 60));
    mapFixed->Put(gui::Image::Create(picture), sf::Vector2f(0.f, 0.f));
    map->Add(mapFixed);
    map->Show(false);
    desktop.Add(map);
    // Fixed pseudo-random spots on the map, so every run draws the same crowd.
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<float>((seed >> 8) % range);
    };
    for (unsigned i = 0; i < kMapLabels; ++i) mapPositions.emplace_back(next(kMapWidth - 20), next(kMapHeight - 12));
  }

  void Frame() {
    sf::Event event;
    while (window.pollEvent(event)) desktop.HandleEvent(event);
    desktop.Update(0.f);
    window.clear();
    sfgui.Display(window);
    window.display();
  }

  void Relabel(unsigned round) {
    const char symbols[] = "#.+*~";
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i]->SetLabel(sf::String(static_cast<sf::Uint32>(symbols[(i + round) % 5])));
    }
    desktop.Update(0.f);
  }

  // What the game does after a world step: removes every map label and puts fresh ones.
  void ReplaceMapLabels(unsigned round) {
    for (const gui::Label::Ptr& label : mapLabels) mapFixed->Remove(label);
    mapLabels.clear();
    for (unsigned i = 0; i < kMapLabels; ++i) {
      auto label = gui::Label::Create("b" + std::to_string(i));
      label->SetClass("m" + std::to_string((i + round) % 4));
      mapFixed->Put(label, mapPositions[i]);
      mapLabels.push_back(label);
    }
    desktop.Update(0.f);
  }
};

Scene* g_scene = nullptr;

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Memory the process holds now (resident set), in megabytes.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

// The most memory the process has held so far, in megabytes.
double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Each iteration times `changed` (a change and the frame after it) and then an unchanged frame of
// the same scene, so the ratio of the two comes from the same run.
void timeAgainstUnchangedFrame(benchmark::State& state, const std::function<void()>& changed) {
  double changedSeconds = 0.0;
  double unchangedSeconds = 0.0;
  for (auto _ : state) {
    const double seconds = secondsOf(changed);
    state.SetIterationTime(seconds);
    changedSeconds += seconds;
    unchangedSeconds += secondsOf([] { g_scene->Frame(); });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["unchanged_us"] = unchangedSeconds / n * 1e6;
  state.counters["ratio"] = changedSeconds / unchangedSeconds;
}

void BM_BareFrame(benchmark::State& state) {
  g_scene->editor->Show(false);
  for (auto _ : state) g_scene->Frame();
  g_scene->editor->Show(true);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void BM_EditorFrame(benchmark::State& state) {
  g_scene->Frame();
  for (auto _ : state) g_scene->Frame();
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

void BM_RelabelAllCellsAndLayout(benchmark::State& state) {
  unsigned round = 0;
  for (auto _ : state) g_scene->Relabel(++round);
  g_scene->Frame();
}
BENCHMARK(BM_RelabelAllCellsAndLayout)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The frame after a relabel also rebuilds the window's geometry.
void BM_RelabelAndFrame(benchmark::State& state) {
  unsigned round = 0;
  for (auto _ : state) {
    g_scene->Relabel(++round);
    g_scene->Frame();
  }
  state.counters["batches"] = static_cast<double>(g_scene->editor->GetRenderCache()->GetBatchCount());
}
BENCHMARK(BM_RelabelAndFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// One cell gets a new label, then one frame: only that cell's area is painted again.
void BM_RelabelOneCellAndFrame(benchmark::State& state) {
  g_scene->Frame();
  unsigned round = 0;
  timeAgainstUnchangedFrame(state, [&round] {
    ++round;
    const char symbols[] = "#.+*~";
    g_scene->cells[(round * 37) % g_scene->cells.size()]->SetLabel(sf::String(static_cast<sf::Uint32>(symbols[round % 5])));
    g_scene->Frame();
  });
}
BENCHMARK(BM_RelabelOneCellAndFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(1.0);

// Removing the 1,000 map labels, putting 1,000 new ones and laying the window out (no drawing).
void BM_ReplaceMapLabels(benchmark::State& state) {
  g_scene->map->Show(true);
  unsigned round = 0;
  for (auto _ : state) g_scene->ReplaceMapLabels(++round);
  g_scene->map->Show(false);
}
BENCHMARK(BM_ReplaceMapLabels)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The frame after replacing the labels rebuilds and repaints the map window.
void BM_ReplaceMapLabelsAndFrame(benchmark::State& state) {
  g_scene->map->Show(true);
  unsigned round = 0;
  for (auto _ : state) {
    g_scene->ReplaceMapLabels(++round);
    g_scene->Frame();
  }
  state.counters["batches"] = static_cast<double>(g_scene->map->GetRenderCache()->GetBatchCount());
  g_scene->map->Show(false);
}
BENCHMARK(BM_ReplaceMapLabelsAndFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// A window of 16,000 x 16,000 pixels (a picture of that size in a Fixed, with a label over it) on the
// 1024 x 768 screen; each iteration changes the label and draws one frame. Only the part on the
// screen is painted, and only that part of the picture goes to the graphics card.
void BM_HugeWindowLabelAndFrame(benchmark::State& state) {
  g_scene->editor->Show(false);
  auto window = gui::Window::Create(gui::Window::TOPLEVEL);
  window->SetPosition(sf::Vector2f(-3000.f, -5000.f));
  auto fixed = gui::Fixed::Create();
  {
    sf::Image picture;
    picture.create(16000, 16000, sf::Color(40, 90, 60));
    fixed->Put(gui::Image::Create(picture), sf::Vector2f(0.f, 0.f));
  }
  auto label = gui::Label::Create("label");
  label->SetClass("m0");
  fixed->Put(label, sf::Vector2f(3300.f, 5200.f));
  window->Add(fixed);
  g_scene->desktop.Add(window);
  state.counters["first_frame_ms"] = secondsOf([] { g_scene->Frame(); }) * 1e3;
  unsigned round = 0;
  timeAgainstUnchangedFrame(state, [&] {
    label->SetText("label " + std::to_string(++round));
    g_scene->Frame();
  });
  state.counters["resident_MB"] = residentMegabytes();
  state.counters["peak_MB"] = peakMegabytes();
  g_scene->desktop.Remove(window);
  g_scene->editor->Show(true);
}
BENCHMARK(BM_HugeWindowLabelAndFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Scene scene;
  g_scene = &scene;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_scene = nullptr;
  return 0;
}
