/*
 * Tests the shared gui::Theme: rule precedence, recovery from bad rules with one message each,
 * unterminated input, random bytes, fonts found relative to the theme's folder, loading through
 * gui::Desktop, and refusal of anything but regular files. Each test works in its own temporary
 * folder, loads text through Load and reads the result back with Look.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "Appearance.h"
#include "Theme.h"
#include "ThemeParser.h"
#include "gui/Button.h"
#include "gui/Desktop.h"
#include "gui/Label.h"
#include "gui/Widget.h"

#include <sys/stat.h>

namespace fs = std::filesystem;
using State = gui::Widget::State;

namespace {
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Counts newline characters, so a message without a trailing newline counts as none, and "one
// message" means exactly one terminated line.
int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}
}  // namespace

class ThemeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and test name keep the folder apart from other runs and other tests, so
    // TearDown can delete it whole.
    directory = fs::temp_directory_path() /
                ("gui_theme_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory);
  }
  void TearDown() override {
    // The theme is one object for the whole program, so without this reset the rules of one test
    // would still apply in the next.
    gui::Theme::Get().Reset();
    std::error_code ignored;
    fs::remove_all(directory, ignored);
  }
  // Loads `text` as a theme; returns what went to the error stream.
  std::string Load(const std::string& text) {
    std::ostringstream errors;
    // The folder goes with a trailing slash as the base for relative font names, which is how
    // "Sans.ttf" in the font tests is found; "test.theme" is the file name the messages quote.
    gui::Theme::Get().LoadFromString(text, "test.theme", directory.string() + "/", errors);
    return errors.str();
  }
  std::string WriteFile(const std::string& name, const std::string& content) {
    const fs::path path = directory / name;
    // Binary mode writes the content without newline translation; the temporary stream closes at
    // the end of the statement, before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  const gui::Appearance& Look(const std::string& type, const std::string& styleClass = "",
                              State state = State::NORMAL) {
    return gui::Theme::Get().Lookup(type, styleClass, static_cast<int>(state));
  }

  fs::path directory;
};

TEST_F(ThemeTest, ReadsRulesAndAppliesTheMostSpecificAndLatest) {
  // The rules cover the universal selector, a type, a class, a type with a class, a type with a
  // state, a selector list and a repeated type, so each lookup below isolates one precedence rule.
  const std::string errors = Load(R"(
/* every widget */
* { color: #010203; border-width: 7; }
Button { background-color: #102030; padding: 5; }
.vbar { background-color: #405060ff; }
Button.vbar { border-color: #0000ff80; }
Button:Prelight { background-color: #aabbcc; }
Label.one, Label.two { font-size: 20; spacing: 3 }
Label.two { font-size: 22; }
Window { title-background-color: #123456; padding: 1.5; }
Button { padding: 6 }
)");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(Look("Box").color, sf::Color(1, 2, 3));
  EXPECT_EQ(Look("Box").borderWidth, 7.f);
  EXPECT_EQ(Look("Button").backgroundColor, sf::Color(0x10, 0x20, 0x30));
  EXPECT_EQ(Look("Button").padding, 6.f) << "a later rule of the same weight wins";
  EXPECT_EQ(Look("Button", "vbar").backgroundColor, sf::Color(0x40, 0x50, 0x60)) << "class beats type";
  EXPECT_EQ(Look("Button", "vbar").borderColor, sf::Color(0, 0, 255, 128));
  EXPECT_EQ(Look("Label", "vbar").backgroundColor, sf::Color(0x40, 0x50, 0x60));
  EXPECT_EQ(Look("Button", "", State::PRELIGHT).backgroundColor, sf::Color(0xaa, 0xbb, 0xcc));
  EXPECT_EQ(Look("Button", "", State::ACTIVE).padding, 6.f) << "a rule without a state applies in every state";
  EXPECT_NE(Look("Button", "", State::ACTIVE).backgroundColor, sf::Color(0xaa, 0xbb, 0xcc));
  EXPECT_EQ(Look("Label", "one").fontSize, 20u);
  EXPECT_EQ(Look("Label", "two").fontSize, 22u);
  EXPECT_EQ(Look("Label", "two").spacing, 3.f);
  // No loaded rule sets a plain Label's font size, so 12 comes from the built-in rules.
  EXPECT_EQ(Look("Label").fontSize, 12u) << "the built-in rules still apply";
  EXPECT_EQ(Look("Window").titleBackgroundColor, sf::Color(0x12, 0x34, 0x56));
  EXPECT_EQ(Look("Window").padding, 1.5f);
}

TEST_F(ThemeTest, SkipsABadRuleWithOneMessageAndKeepsTheRest) {
  struct Case {
    const char* name;
    std::string text;
    int line;  // of the message
    const char* mentions;
  };
  const Case cases[] = {
      {"unknown type", "Buton { color: #ff0000 }", 1, "Buton"},
      {"bad selector", "Button..x { color: #ff0000 }", 1, "bad selector"},
      {"descendant selector", "Window Button { color: #ff0000 }", 1, "bad selector"},
      {"unknown state", "Button:Hover { color: #ff0000 }", 1, "Hover"},
      {"empty selector", "Button, { color: #ff0000 }", 1, "empty selector"},
      {"named colour", "Button {\n  color: red;\n}", 2, "bad value"},
      {"short colour", "Button { color: #fff }", 1, "bad value"},
      {"negative number", "Button {\n\n padding: -2 }", 3, "bad value"},
      {"huge number", "Button { padding: 1e400 }", 1, "bad value"},
      {"out of range", "Button { font-size: 99999999999999999999 }", 1, "bad value"},
      {"unknown property", "Button { colour: #ff0000 }", 1, "colour"},
      {"no colon", "Button { color #ff0000 }", 1, "property: value"},
      {"nested block", "Button { color: #ff0000; Label { } ", 1, "unexpected '{'"},
      {"stray brace", "}", 1, "'}' without a rule"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each bad rule is followed on the next line by a good Label rule, which must still apply,
    // showing the parser resumes after the bad rule.
    const std::string errors = Load(c.text + "\nLabel { color: #00ff00 }\n");
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("test.theme, line " + std::to_string(c.line) + ":"), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.mentions), std::string::npos) << errors;
    // The whole bad rule is dropped, including a valid declaration before the fault, as in the
    // nested block case.
    EXPECT_NE(Look("Button").color, sf::Color(255, 0, 0));
    EXPECT_EQ(Look("Label").color, sf::Color(0, 255, 0)) << "the following rule is kept";
  }
}

TEST_F(ThemeTest, UnterminatedRulesAndCommentsEndTheFileWithAMessage) {
  const std::string cases[] = {"Label { color: #00ff00 }\nButton { color: #ff0000;",
                               "Label { color: #00ff00 }\n/* Button { color: #ff0000 }",
                               "Label { color: #00ff00 }\nButton", "Label { color: #00ff00 }\nButton { font: \"x.ttf"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    const std::string errors = Load(text);
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
    EXPECT_EQ(Look("Label").color, sf::Color(0, 255, 0));
    EXPECT_NE(Look("Button").color, sf::Color(255, 0, 0));
  }
}

TEST_F(ThemeTest, SurvivesRandomBytesWithOneMessage) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::srand(seed);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(std::rand() % 256);
    if (seed % 2 == 0) {  // brace-heavy garbage as well
      // Every seventh byte becomes one of the theme's punctuation characters, so the parser meets
      // many openings of rules, strings and comments.
      for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] = "{};:#\"/*"[std::rand() % 8];
    }
    const std::string errors = Load(bytes);
    // However broken the file, the player's error stream gets one line about it.
    EXPECT_EQ(lineCount(errors), 1) << errors;
    // The single line is expected to sum up further faults with this text.
    EXPECT_NE(errors.find("more problems)"), std::string::npos) << errors;
    auto label = gui::Label::Create("still measurable");
    // A positive width shows labels still have a usable font after the garbage.
    EXPECT_GT(label->GetRequisition().x, 0.f);
  }
}

TEST_F(ThemeTest, FontsLoadFromTheThemesFolderOrKeepTheDefault) {
  // Measured with the built-in font before any theme loads; "mmmm iiii" mixes wide and narrow
  // letters, so a proportional font gives a different width.
  const float defaultWidth = gui::Label::Create("mmmm iiii")->GetRequisition().x;
  fs::copy_file(kDejaVuSans, directory / "Sans.ttf");
  WriteFile("broken.ttf", "not a font at all");

  // One font name is relative, resolved against the folder Load passes, the other absolute and
  // quoted.
  std::string errors = Load("Label { font: Sans.ttf } Label.abs { font: \"" + std::string(kDejaVuSans) + "\" }");
  EXPECT_EQ(errors, "");
  EXPECT_NE(Look("Label").font, &gui::Theme::Get().GetDefaultFont());
  EXPECT_NE(gui::Label::Create("mmmm iiii")->GetRequisition().x, defaultWidth) << "a proportional font";
  EXPECT_NE(Look("Label", "abs").font, &gui::Theme::Get().GetDefaultFont());

  // A missing file and a file that is not a font both fall back to the default font with one
  // "cannot load font" message.
  for (const char* bad : {"missing.ttf", "broken.ttf"}) {
    errors = Load(std::string("Label {\n font: ") + bad + "; color: #00ff00 }");
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("cannot load font"), std::string::npos) << errors;
    EXPECT_EQ(Look("Label").font, &gui::Theme::Get().GetDefaultFont());
    EXPECT_EQ(Look("Label").color, sf::Color(0, 255, 0)) << "the rest of the rule applies";
    EXPECT_EQ(gui::Label::Create("mmmm iiii")->GetRequisition().x, defaultWidth);
  }
}

TEST_F(ThemeTest, DesktopLoadsFilesAndKeepsTheLookWhenTheFileIsMissing) {
  gui::Desktop desktop;
  auto button = gui::Button::Create("x");
  desktop.Add(button);
  // Taken under the built-in rules, to compare with the look after a failed load and after a bad
  // file.
  const sf::Color builtIn = button->GetAppearance().backgroundColor;
  const float width = button->GetRequisition().x;

  testing::internal::CaptureStderr();
  // A missing file returns false and names the file on standard error, leaving widgets as they
  // were.
  EXPECT_FALSE(desktop.LoadThemeFromFile((directory / "nothing.theme").string()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("nothing.theme"), std::string::npos);
  EXPECT_EQ(button->GetAppearance().backgroundColor, builtIn);

  const std::string path = WriteFile("good.theme", "Button { background-color: #ff00ff; padding: 20 }");
  EXPECT_TRUE(desktop.LoadThemeFromFile(path));
  EXPECT_EQ(button->GetAppearance().backgroundColor, sf::Color(255, 0, 255));
  // A padding of 20 makes the button ask for more width, so the new theme reaches widgets already
  // on the desktop.
  EXPECT_GT(button->GetRequisition().x, width) << "a theme change lays widgets out again";
  desktop.Update(0.f);
  EXPECT_EQ(button->GetAllocation().width, button->GetRequisition().x);

  // A bad file still loads (its good rules); the built-in rules stay underneath.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(desktop.LoadThemeFromFile(WriteFile("bad.theme", "Button { padding: x }")));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("bad.theme, line 1"), std::string::npos);
  // Loading bad.theme replaces good.theme's rules rather than adding to them, so the magenta
  // background is gone and the built-in colour returns.
  EXPECT_EQ(button->GetAppearance().backgroundColor, builtIn);
}

TEST_F(ThemeTest, OnlyRegularFilesAreReadAsThemesOrFonts) {
  // A pipe would block the program for good and a device may never end: a theme or font that is
  // anything but a regular file is a missing one, with the same message. Links to files work.
  struct Kind {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Kind kinds[] = {
      {"directory", [](const fs::path& p) { fs::create_directory(p); }},
      {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"dangling link", [](const fs::path& p) { fs::create_symlink(p.filename().string() + ".nowhere", p); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
  };
  // The same names serve every kind, made once as a theme and once as a font, and each is removed
  // before the next kind is made.
  const fs::path theme = directory / "odd.theme";
  const std::string fontRule = "Label {\n font: odd.ttf; color: #00ff00 }";
  std::ostringstream missingTheme;
  // Reference messages for a truly missing theme and font; every odd kind must produce exactly the
  // same text.
  EXPECT_FALSE(gui::Theme::Get().LoadFromFile(theme.string(), missingTheme));
  const std::string missingFont = Load(fontRule);
  ASSERT_NE(missingTheme.str(), "");
  ASSERT_NE(missingFont, "");

  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.make(theme);
    std::ostringstream errors;
    EXPECT_FALSE(gui::Theme::Get().LoadFromFile(theme.string(), errors));
    EXPECT_EQ(errors.str(), missingTheme.str());
    fs::remove(theme);

    kind.make(directory / "odd.ttf");
    EXPECT_EQ(Load(fontRule), missingFont);
    EXPECT_EQ(Look("Label").font, &gui::Theme::Get().GetDefaultFont());
    EXPECT_EQ(Look("Label").color, sf::Color(0, 255, 0));
    fs::remove(directory / "odd.ttf");
  }

  WriteFile("real.theme", "Button { background-color: #ff00ff }");
  fs::create_symlink("real.theme", directory / "link.theme");
  std::ostringstream errors;
  EXPECT_TRUE(gui::Theme::Get().LoadFromFile((directory / "link.theme").string(), errors));
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(Look("Button").backgroundColor, sf::Color(255, 0, 255));
  fs::copy_file(kDejaVuSans, directory / "Sans.ttf");
  fs::create_symlink("Sans.ttf", directory / "odd.ttf");
  EXPECT_EQ(Load(fontRule), "");
  EXPECT_NE(Look("Label").font, &gui::Theme::Get().GetDefaultFont());
}
