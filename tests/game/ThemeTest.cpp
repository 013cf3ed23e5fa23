// The game's theme file: it loads cleanly, styles every class the game sets, and the map
// labels fade from bright to dim with their ping strength.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "gui/Desktop.h"

namespace
{
// Reads the whole theme file into one string. If the file cannot be opened the string is empty,
// and the tests below then fail on missing rules.
std::string themeText()
{
    std::ifstream in(GAME_PROJECT_ROOT "/Themes/Cobaltfen.theme");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string withoutComments(std::string text)
{
    return std::regex_replace(text, std::regex("/\\*[\\s\\S]*?\\*/"), " ");
}

const char* const pingClasses[] = {"f",     "e",   "d",    "c",    "b",     "a",   "nine", "eight",
                                   "seven", "six", "five", "four", "three", "two", "one",  "zero"};
}

// Loading must succeed and print nothing to stderr, so a theme that loads with warnings still
// fails this test.
TEST(ThemeTest, LoadsWithoutComplaint)
{
    gui::Desktop desktop;
    testing::internal::CaptureStderr();
    bool loaded = desktop.LoadThemeFromFile(GAME_PROJECT_ROOT "/Themes/Cobaltfen.theme");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(errors, "");
}

// Collects every .class name found in the selector part of any rule block. Each class the game
// assigns, including the sixteen ping classes, must have at least one rule.
TEST(ThemeTest, StylesEveryClassTheGameSets)
{
    std::string text = withoutComments(themeText());
    std::set<std::string> styled;
    std::regex selectorBlock("([^{}]*)\\{[^}]*\\}");
    std::regex classRef("\\.([A-Za-z0-9_-]+)");
    for (std::sregex_iterator rule(text.begin(), text.end(), selectorBlock), end; rule != end; ++rule)
    {
        std::string selectors = (*rule)[1];
        for (std::sregex_iterator c(selectors.begin(), selectors.end(), classRef); c != end; ++c)
            styled.insert((*c)[1]);
    }
    std::set<std::string> wanted = {"vbar", "note", "stat", "gameover", "worldmap", "rogue", "available", "mashwindow"};
    wanted.insert(std::begin(pingClasses), std::end(pingClasses));
    for (const std::string& c : wanted)
        EXPECT_EQ(styled.count(c), 1u) << "no rule for ." << c;
}

TEST(ThemeTest, MapLabelsFadeFromFreshToTimedOut)
{
    std::string text = withoutComments(themeText());
    std::map<std::string, double> brightness;
    // Captures a Label rule's class and the first six-digit color inside its block. Brightness
    // weights red, green and blue as 0.2126, 0.7152 and 0.0722, so #ffffff scores 255 and #000000
    // scores 0.
    std::regex colourRule("Label\\.([a-z]+)\\s*\\{[^}]*[{;\\s]color:\\s*#([0-9a-fA-F]{6})");
    for (std::sregex_iterator rule(text.begin(), text.end(), colourRule), end; rule != end; ++rule)
    {
        unsigned long rgb = std::stoul((*rule)[2], nullptr, 16);
        double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
        brightness[(*rule)[1]] = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    }
    for (std::size_t i = 0; i < 16; ++i)
        ASSERT_EQ(brightness.count(pingClasses[i]), 1u) << pingClasses[i];
    // Each ping class, taken in table order from f down to zero, must be strictly dimmer than the
    // one before it.
    for (std::size_t i = 1; i < 16; ++i)
        EXPECT_LT(brightness[pingClasses[i]], brightness[pingClasses[i - 1]]) << pingClasses[i];
    // Fresh labels stand out; timed-out ones are dim but still there.
    EXPECT_GT(brightness["f"], 200.0);
    EXPECT_LT(brightness["zero"], 80.0);
    EXPECT_GT(brightness["zero"], 30.0);
}
