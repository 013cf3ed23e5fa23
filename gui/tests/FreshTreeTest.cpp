// Whatever happened to the widgets before, a frame must show exactly what a tree built afresh in
// their present state shows: random changes to a scene of overlapping windows, each frame (painted
// only where something changed) compared with a frame of new widgets on a new desktop. Also: caches
// that draw directly, without render textures, show what render textures show.
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DrawFixture.h"
#include "RenderCache.h"
#include "SceneModel.h"

namespace {

// Drawn directly, a translucent quad blends onto the windows drawn before it; through a render
// texture it blends into the window's own transparent texture, which is then blended onto them.
// Each blending rounds to whole units, at other steps on the two ways, and a rounding error is
// carried on, shrunk by what is blended over it. Where no window lies under another the steps are
// the same (onto black, the texture's colour is what shows), and so are the pixels. Elsewhere they
// differ by at most 3 units in 6,000 random scenes: 2 in most, 3 under five translucent layers.
constexpr int kBlendingTolerance = 3;

// How two frames differ.
struct Difference {
  int pixels = 0;
  int largest = 0;  // the largest difference in one channel
  sf::IntRect bounds;
  std::string first;
};

// Only pixels where `only` holds count, if it is given (one flag a pixel, row by row).
Difference compare(const sf::Image& a, const sf::Image& b, const std::vector<bool>& only = {}) {
  Difference difference;
  int right = 0, bottom = 0;
  for (unsigned y = 0; y < a.getSize().y; ++y)
    for (unsigned x = 0; x < a.getSize().x; ++x) {
      if (!only.empty() && !only[y * a.getSize().x + x]) continue;
      const sf::Color p = a.getPixel(x, y);
      const sf::Color q = b.getPixel(x, y);
      if (p == q) continue;
      const int channel = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      difference.largest = std::max(difference.largest, channel);
      const int px = static_cast<int>(x), py = static_cast<int>(y);
      if (difference.pixels++ == 0) {
        std::ostringstream first;
        first << "(" << x << ", " << y << ") " << int(p.r) << "," << int(p.g) << "," << int(p.b) << " instead of "
              << int(q.r) << "," << int(q.g) << "," << int(q.b);
        difference.first = first.str();
        difference.bounds = sf::IntRect(px, py, 0, 0);
        right = px;
        bottom = py;
      }
      difference.bounds.left = std::min(difference.bounds.left, px);
      right = std::max(right, px);
      bottom = std::max(bottom, py);
    }
  difference.bounds.width = right - difference.bounds.left + 1;
  difference.bounds.height = bottom - difference.bounds.top + 1;
  return difference;
}

std::ostream& operator<<(std::ostream& out, const Difference& d) {
  if (d.pixels == 0) return out << "no pixel differs";
  return out << d.pixels << " pixels differ (by up to " << d.largest << ") in x " << d.bounds.left << ".."
             << d.bounds.left + d.bounds.width - 1 << ", y " << d.bounds.top << ".." << d.bounds.top + d.bounds.height - 1
             << "; first " << d.first;
}

// For each pixel of a target of `size`, whether at most one shown window of `desktop` covers it.
std::vector<bool> singlyCovered(const gui::Desktop& desktop, const sf::Vector2u& size) {
  std::vector<int> windows(static_cast<std::size_t>(size.x) * size.y, 0);
  for (const gui::Widget::Ptr& window : desktop.GetWidgets()) {
    if (!window->IsLocallyVisible()) continue;
    // As the renderer places it: the corner rounded, the size rounded up.
    const sf::FloatRect area = window->GetAllocation();
    const int left = static_cast<int>(std::round(area.left)), top = static_cast<int>(std::round(area.top));
    const int right = left + static_cast<int>(std::ceil(area.width)), bottom = top + static_cast<int>(std::ceil(area.height));
    for (int y = std::max(top, 0); y < std::min(bottom, static_cast<int>(size.y)); ++y)
      for (int x = std::max(left, 0); x < std::min(right, static_cast<int>(size.x)); ++x)
        ++windows[static_cast<std::size_t>(y) * size.x + static_cast<std::size_t>(x)];
  }
  std::vector<bool> single(windows.size());
  for (std::size_t i = 0; i < windows.size(); ++i) single[i] = windows[i] <= 1;
  return single;
}

// Caches that have not painted yet draw straight onto the target while this lives.
struct DirectDrawing {
  DirectDrawing() { gui::RenderCache::SetRenderTexturesAllowed(false); }
  ~DirectDrawing() { gui::RenderCache::SetRenderTexturesAllowed(true); }
  DirectDrawing(const DirectDrawing&) = delete;
  DirectDrawing& operator=(const DirectDrawing&) = delete;
};

}  // namespace

class FreshTreeTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(freshTarget.create(target->getSize().x, target->getSize().y));
  }

  // A frame of the fixture's desktop; `direct`: windows that paint for the first time draw directly.
  sf::Image LiveFrame(bool direct) {
    const std::unique_ptr<DirectDrawing> guard = direct ? std::make_unique<DirectDrawing>() : nullptr;
    return Frame();
  }

  // A frame of `scene` built afresh, on a desktop and drawing context of its own; `inspect` sees
  // the new widgets before they go. The fixture's desktop is emptied meanwhile (every desktop
  // draws) and then given back its windows, in their order.
  sf::Image FreshFrame(const scene::Scene& scene, bool direct = false,
                       const std::function<void(const scene::Widgets&)>& inspect = nullptr) {
    const std::vector<gui::Widget::Ptr> live = desktop.GetWidgets();
    for (const gui::Widget::Ptr& window : live) desktop.Remove(window);
    sf::Image frame;
    {
      const std::unique_ptr<DirectDrawing> guard = direct ? std::make_unique<DirectDrawing>() : nullptr;
      gui::GUI freshGui;
      gui::Desktop freshDesktop;
      const scene::Widgets fresh = scene.Build(freshDesktop);
      freshDesktop.Update(0.f);
      freshTarget.clear(sf::Color::Black);
      freshGui.Display(freshTarget);
      freshTarget.display();
      frame = freshTarget.getTexture().copyToImage();
      for (const gui::Widget::Ptr& window : freshDesktop.GetWidgets()) {
        const auto& cache = window->GetRenderCache();
        if (cache && cache->GetRegion().width > 0) EXPECT_EQ(cache->IsDirect(), direct);
      }
      if (inspect) inspect(fresh);
    }
    for (const gui::Widget::Ptr& window : live) desktop.Add(window);
    return frame;
  }

  // Frames of the same scene, one drawn directly and one through render textures; `single` tells
  // where at most one window covers a pixel.
  static ::testing::AssertionResult SameButForBlending(const sf::Image& direct, const sf::Image& textured,
                                                       const std::vector<bool>& single) {
    const Difference alone = compare(direct, textured, single);
    if (alone.pixels > 0) return ::testing::AssertionFailure() << "where no window lies under another: " << alone;
    const Difference all = compare(direct, textured);
    if (all.largest > kBlendingTolerance) return ::testing::AssertionFailure() << all;
    return ::testing::AssertionSuccess();
  }

  static ::testing::AssertionResult Same(const sf::Image& a, const sf::Image& b) {
    const Difference difference = compare(a, b);
    if (difference.pixels > 0) return ::testing::AssertionFailure() << difference;
    return ::testing::AssertionSuccess();
  }

  // Rounds of 1-3 random changes to a scene and to the fixture's widgets built from it; each frame
  // must show what a fresh tree of the scene shows. After a failure the fixture's widgets are built
  // afresh too, to find what else goes wrong. With GUI_TEST_FRAMES naming a folder, the frames of
  // failing rounds are kept there.
  void ExpectRandomChangesPaintWhatAFreshTreePaints(bool direct) {
    constexpr int kRounds = 300;
    constexpr int kMostFailures = 8;
    srand(87);
    scene::Scene scene = scene::Scene::Random();
    scene::Widgets live = scene.Build(desktop);
    LiveFrame(direct);
    int failures = 0;
    int partial = 0;  // rounds in which a window painted only a part of itself
    int round = 0;
    for (; round < kRounds && failures < kMostFailures; ++round) {
      std::string what = "round " + std::to_string(round) + ":";
      for (int changes = 1 + rand() % 3; changes > 0; --changes) what += " " + scene.Change(&live) + ";";
      desktop.Update(0.f);
      std::vector<const gui::RenderCache*> painting;
      for (const gui::Widget::Ptr& window : desktop.GetWidgets()) {
        const auto& cache = window->GetRenderCache();
        if (cache && cache->HasDamage()) painting.push_back(cache.get());
      }
      const sf::Image frame = LiveFrame(direct);
      partial += std::any_of(painting.begin(), painting.end(), [](const gui::RenderCache* cache) {
        const sf::IntRect& region = cache->GetRegion();
        return cache->GetLastPaintedArea() < static_cast<std::size_t>(region.width * region.height);
      }) ? 1 : 0;

      std::string misplaced;
      const sf::Image fresh = FreshFrame(scene, false, [&](const scene::Widgets& widgets) {
        misplaced = scene::Misplaced(scene, live, widgets);
      });
      const ::testing::AssertionResult same =
          direct ? SameButForBlending(frame, fresh, singlyCovered(desktop, target->getSize())) : Same(frame, fresh);
      if (same) continue;
      ADD_FAILURE() << what << "\n" << same.message() << "\n" << misplaced << scene.Describe();
      if (const char* folder = std::getenv("GUI_TEST_FRAMES")) {
        frame.saveToFile(std::string(folder) + "/round" + std::to_string(round) + "-drawn.png");
        fresh.saveToFile(std::string(folder) + "/round" + std::to_string(round) + "-fresh.png");
      }
      ++failures;
      for (const gui::Widget::Ptr& window : std::vector<gui::Widget::Ptr>(desktop.GetWidgets())) desktop.Remove(window);
      live = scene.Build(desktop);
      LiveFrame(direct);
    }
    if (!direct) EXPECT_GT(partial, round / 3) << "many rounds paint a window only in part";
  }

  sf::RenderTexture freshTarget;
};

// Painted only where something changed, through render textures.
TEST_F(FreshTreeTest, RandomChangesPaintWhatAFreshTreePaints) {
  ExpectRandomChangesPaintWhatAFreshTreePaints(false);
}

// Drawn directly: every change builds a window whole, so only what the widgets keep can go wrong.
TEST_F(FreshTreeTest, RandomChangesDrawnDirectlyShowWhatAFreshTreePaints) {
  ExpectRandomChangesPaintWhatAFreshTreePaints(true);
}

TEST_F(FreshTreeTest, DirectDrawingPaintsWhatRenderTexturesPaint) {
  srand(2028);
  for (int round = 0; round < 200; ++round) {
    scene::Scene scene = scene::Scene::Random();
    std::string what = "scene " + std::to_string(round) + ":";
    for (int changes = rand() % 30; changes > 0; --changes) what += " " + scene.Change(nullptr) + ";";
    std::vector<bool> single;
    const sf::Image textured = FreshFrame(scene, false, [&](const scene::Widgets& widgets) {
      single = singlyCovered(*widgets.desktop, freshTarget.getSize());
    });
    const sf::Image direct = FreshFrame(scene, true);
    ASSERT_TRUE(SameButForBlending(direct, textured, single)) << what << "\n" << scene.Describe();
  }
}
