// Frame costs of the widget layer in a 1024 x 768 window: a bare frame, a frame with the editor's
// 46 x 18 button grid and a 512 x 256 wrapped label, and relabelling the whole grid with its layout.
#include <SFML/Graphics/RenderWindow.hpp>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Desktop.h"
#include "gui/GUI.h"
#include "gui/Label.h"
#include "gui/Table.h"
#include "gui/Window.h"

namespace {

constexpr unsigned kColumns = 46;
constexpr unsigned kRows = 18;

// What the game holds: context, window, desktop, in this order.
struct Scene {
  gui::GUI sfgui;
  sf::RenderWindow window{sf::VideoMode(1024, 768), "gui_bench", sf::Style::Titlebar | sf::Style::Close};
  gui::Desktop desktop;
  gui::Window::Ptr editor = gui::Window::Create(gui::Window::TOPLEVEL);
  std::vector<gui::Button::Ptr> cells;

  Scene() {
    window.setVerticalSyncEnabled(false);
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
};

Scene* g_scene = nullptr;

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
}
BENCHMARK(BM_RelabelAndFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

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
