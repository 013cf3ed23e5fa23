#include "mashtextgen.h"

#include <cstdlib>
#include <fstream>

#include "Glob.h"

mashtextgen::mashtextgen()
{
    buffer = "";
    const char* const headers[] = {"BarButton", "CreateBar", "Eventfulness", "GameOver", "Glob", "mashtextgen",
                                   "MashWindow", "Message", "Note", "NotificationBar", "Object", "Player",
                                   "Render", "RogueButton", "RogueWindow", "Stat", "World", "WorldWindow"};
    const char* const sources[] = {"BarButton", "CreateBar", "Eventfulness", "GameOver", "Glob", "main",
                                   "mashtextgen", "MashWindow", "Message", "Note", "NotificationBar", "Object",
                                   "Player", "Render", "RogueButton", "RogueWindow", "Stat", "World",
                                   "WorldWindow"};
    for (const char* name : headers)
        files.push_back(std::string("src/") + name + ".h");
    for (const char* name : sources)
        files.push_back(std::string("src/") + name + ".cpp");
    unreadable.assign(files.size(), false);
    loadRandomFile();
    pos = 0;
}

mashtextgen::~mashtextgen()
{
}

void mashtextgen::loadRandomFile()
{
    std::size_t index = rand() % files.size();
    // A pipe or a device in the folder would block the game or never end: only a regular
    // file is opened, anything else counts as a file that did not open.
    std::ifstream in;
    if (Glob::isRegularFile(files[index]))
        in.open(files[index].c_str());
    if (!in.is_open())
    {
        unreadable[index] = true;
        return;
    }
    // A file that opens is readable: start counting the failures afresh.
    unreadable.assign(files.size(), false);
    std::string line;
    while (in.good())
    {
        std::getline(in, line);
        buffer += line;
        buffer += "\n";
    }
    in.close();
}

bool mashtextgen::nothingReadable() const
{
    for (bool failed : unreadable)
    {
        if (!failed)
            return false;
    }
    return true;
}

std::string mashtextgen::getText(std::int32_t n)
{
    std::string result;
    while (n > 0)
    {
        // Load until there is something to hand out, but give up once every listed file has
        // failed to open since the last one that did: then nothing can be read at all.
        while (pos >= buffer.size())
        {
            if (nothingReadable())
                return result;
            loadRandomFile();
        }
        result += buffer[pos];
        pos++;
        n--;
    }
    return result;
}
