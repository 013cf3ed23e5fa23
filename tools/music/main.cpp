// Writes the game's music loop as Ogg Vorbis.
//
//     make_music [output.ogg]        (default: Cobaltfen.ogg)
#include <iostream>
#include <string>
#include <vector>

#include <SFML/Audio/OutputSoundFile.hpp>

#include "MusicLoop.h"

int main(int argc, char** argv)
{
    if (argc > 2)
    {
        std::cerr << "usage: make_music [output.ogg]\n";
        return 2;
    }
    const std::string output = argc == 2 ? argv[1] : "Cobaltfen.ogg";
    const std::vector<sf::Int16> samples = MusicLoop::render();

    sf::OutputSoundFile file;
    if (!file.openFromFile(output, MusicLoop::sampleRate, MusicLoop::channelCount))
    {
        std::cerr << "make_music: cannot write " << output << "\n";
        return 1;
    }
    file.write(samples.data(), samples.size());
    return 0;
}
