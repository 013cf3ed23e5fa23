// The source-text feeder, on the real src/ folder and on prepared folders.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "FileStandIn.h"
#include "mashtextgen.h"

namespace
{
// A temporary folder with a src/ subfolder that the test fills; the test runs inside it.
class Folder
{
public:
    Folder()
    {
        char path[] = "/tmp/mashtextgen.XXXXXX";
        root = mkdtemp(path);
        mkdir((root + "/src").c_str(), 0755);
        char cwd[4096];
        previous = getcwd(cwd, sizeof cwd);
        if (chdir(root.c_str()) != 0)
            ADD_FAILURE() << "cannot enter " << root;
    }
    ~Folder()
    {
        if (chdir(previous.c_str()) != 0)
            ADD_FAILURE() << "cannot go back to " << previous;
        std::system(("rm -rf '" + root + "'").c_str());
    }
    void write(const std::string& relative, const std::string& content)
    {
        std::ofstream out(relative.c_str(), std::ios::binary);
        out << content;
    }

    std::string root;
    std::string previous;
};

std::vector<std::string> listedFiles()
{
    // The list does not depend on the folder; make one feeder anywhere.
    mashtextgen feeder;
    return feeder.files;
}

// The draws of a feeder that loads until it has `count` characters, given which file indices
// open and what each adds; returns the expected buffer. Mirrors the rules: one draw per load,
// loads only when everything loaded has been handed out.
std::string replayLoads(const std::vector<std::string>& added, const std::vector<bool>& opens, std::size_t count)
{
    std::string buffer;
    int index = rand() % 37;
    if (opens[index])
        buffer += added[index];
    while (buffer.size() < count)
    {
        index = rand() % 37;
        if (opens[index])
            buffer += added[index];
    }
    return buffer;
}

// A new feeder seeded with `seed` hands out `count` characters: they and the draws made for
// them must be those of the replay.
void expectReplayedDraws(unsigned seed, const std::vector<std::string>& added, const std::vector<bool>& opens,
                         std::size_t count)
{
    srand(seed);
    mashtextgen feeder;
    std::string text = feeder.getText(static_cast<std::int32_t>(count));
    int after = rand();

    srand(seed);
    std::string expected = replayLoads(added, opens, count);
    EXPECT_EQ(text, expected.substr(0, count));
    EXPECT_EQ(rand(), after) << "the feeder drew exactly once per file it loaded";
}
}

TEST(MashTextGenTest, ListsExactlyTheFilesOfTheSourceFolder)
{
    ASSERT_EQ(chdir(GAME_PROJECT_ROOT), 0);
    std::vector<std::string> files = listedFiles();
    ASSERT_EQ(files.size(), 37u);
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(files[i].substr(files[i].size() - 2), ".h") << files[i];
    for (std::size_t i = 18; i < 37; ++i)
        EXPECT_EQ(files[i].substr(files[i].size() - 4), ".cpp") << files[i];
    EXPECT_EQ(files[23], "src/main.cpp");
    // Each run in alphabetical order regardless of case; the headers pair with the sources.
    auto caseless = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    };
    EXPECT_TRUE(std::is_sorted(files.begin(), files.begin() + 18, caseless));
    EXPECT_TRUE(std::is_sorted(files.begin() + 18, files.end(), caseless));
    std::vector<std::string> sourcesButMain;
    for (std::size_t i = 18; i < 37; ++i)
    {
        if (files[i] != "src/main.cpp")
            sourcesButMain.push_back(files[i].substr(0, files[i].size() - 4));
    }
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(files[i].substr(0, files[i].size() - 2), sourcesButMain[i]);

    std::set<std::string> onDisk;
    DIR* dir = opendir("src");
    ASSERT_NE(dir, nullptr);
    while (dirent* entry = readdir(dir))
    {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            onDisk.insert("src/" + name);
    }
    closedir(dir);
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), onDisk);
    EXPECT_EQ(onDisk.size(), 37u);
}

TEST(MashTextGenTest, EveryLineArrivesWithALineFeed)
{
    struct Case
    {
        const char* name;
        std::string content;
        std::string added;
    };
    const Case cases[] = {
        {"two lines ending with a line feed", "first\nsecond\n", "first\nsecond\n\n"},
        {"two lines without the last line feed", "first\nsecond", "first\nsecond\n"},
        {"empty file", "", "\n"},
        {"only a line feed", "\n", "\n\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Folder folder;
        for (const std::string& f : listedFiles())
            folder.write(f, c.content);
        mashtextgen feeder;
        EXPECT_EQ(feeder.buffer, c.added);
        EXPECT_EQ(feeder.pos, 0u);
        EXPECT_EQ(feeder.getText(static_cast<int>(c.added.size())), c.added);
        EXPECT_EQ(feeder.pos, c.added.size());
    }
}

TEST(MashTextGenTest, HandsOutFilesInTheOrderOfTheDraws)
{
    Folder folder;
    std::vector<std::string> files = listedFiles();
    std::vector<std::string> added;
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        std::string content = "F" + std::to_string(100 + i);
        folder.write(files[i], content);
        added.push_back(content + "\n");
    }
    std::vector<bool> opens(37, true);
    srand(99);
    mashtextgen feeder;
    std::string first = feeder.getText(3);
    std::string rest = feeder.getText(30);
    EXPECT_EQ(feeder.getText(0), "");
    EXPECT_EQ(feeder.getText(-5), "");
    int after = rand();

    srand(99);
    std::string expected = replayLoads(added, opens, 33);
    EXPECT_EQ(first + rest, expected.substr(0, 33));
    EXPECT_EQ(feeder.buffer, expected);
    EXPECT_EQ(rand(), after) << "the feeder drew exactly once per file it loaded";
}

TEST(MashTextGenTest, SkipsFilesThatDoNotOpen)
{
    Folder folder;
    std::vector<std::string> files = listedFiles();
    std::vector<bool> opens(37, false);
    std::vector<std::string> added(37);
    for (int i : {4, 30})
    {
        opens[i] = true;
        added[i] = "only " + std::to_string(i) + "\n";
        folder.write(files[i], added[i]);
        added[i] += "\n";
    }
    expectReplayedDraws(7, added, opens, 40);
}

TEST(MashTextGenTest, ReadsOnlyRegularFiles)
{
    // A pipe would block the game and a device may never end: of everything that may stand in
    // a listed place, only a regular file or a link to one is read. The rest counts as a file
    // that did not open, and the draws go on as designed.
    Folder folder;
    std::vector<std::string> files = listedFiles();
    std::vector<FileStandIn::Kind> kinds = FileStandIn::allKinds();
    std::vector<bool> opens(37);
    std::vector<std::string> added(37);
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        FileStandIn::Kind kind = kinds[i % kinds.size()];
        std::string content = "F" + std::to_string(100 + i);
        FileStandIn::make(files[i], kind, content);
        opens[i] = FileStandIn::readable(kind);
        if (opens[i])
            added[i] = content + "\n";
    }
    expectReplayedDraws(21, added, opens, 200);
}

TEST(MashTextGenTest, GivesUpWhenNoFileCanBeRead)
{
    // An empty src/ folder, and one where nothing listed is a regular file.
    for (bool standIns : {false, true})
    {
        SCOPED_TRACE(standIns ? "unreadable stand-ins" : "no files");
        Folder folder;
        if (standIns)
        {
            std::vector<std::string> files = listedFiles();
            std::vector<FileStandIn::Kind> kinds = FileStandIn::unreadableKinds();
            for (std::size_t i = 0; i < files.size(); ++i)
                FileStandIn::make(files[i], kinds[i % kinds.size()]);
        }
        srand(12);
        mashtextgen feeder;
        EXPECT_EQ(feeder.getText(5), "");
        int afterFirst = rand();
        EXPECT_EQ(feeder.getText(7), "") << "later calls return at once";
        int afterSecond = rand();
        EXPECT_EQ(feeder.buffer, "");
        EXPECT_EQ(feeder.pos, 0u);

        // It drew until every listed file had failed once, and then no more.
        srand(12);
        std::set<int> failed;
        while (failed.size() < 37)
            failed.insert(rand() % 37);
        EXPECT_EQ(rand(), afterFirst);
        EXPECT_EQ(rand(), afterSecond);
    }
}

TEST(MashTextGenTest, OneReadableFileIsEnough)
{
    // Failures count only since the last file that opened: while one file opens, the feeder
    // never gives up and keeps drawing as long as it lacks characters.
    Folder folder;
    std::vector<std::string> files = listedFiles();
    folder.write(files[0], "x");
    srand(3);
    mashtextgen feeder;
    std::string text = feeder.getText(10);
    EXPECT_EQ(text, "x\nx\nx\nx\nx\n");
}
