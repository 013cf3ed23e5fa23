#ifndef MASHTEXTGEN_H
#define MASHTEXTGEN_H

#include <cstdint>
#include <string>
#include <vector>

// Hands out the game's own source text a few characters at a time,
// one randomly chosen file after another.
class mashtextgen
{
public:
    mashtextgen();
    ~mashtextgen();

    std::string buffer;
    std::uint32_t pos;
    std::vector<std::string> files;
    // Listed files that failed to open since the last file that opened. When every listed
    // file is in here, nothing can be read and getText stops asking for more.
    std::vector<bool> unreadable;

    void loadRandomFile();
    std::string getText(std::int32_t n);

    bool nothingReadable() const;
};

#endif
