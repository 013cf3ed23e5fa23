#ifndef MUSICLOOP_H
#define MUSICLOOP_H

#include <vector>

#include <SFML/Config.hpp>

// The game's music: sixteen bars in D minor at 90 beats a minute, for pad, bass, arpeggio
// and a soft lead, synthesised from sine partials and simple FM.
//
// Every sound that rings past the last bar is folded back onto the first bars, and the echo
// runs round the loop as well, so the end joins the start without a seam or a click.
// The result depends on nothing but this code: the same samples on every run.
class MusicLoop
{
public:
    static constexpr unsigned sampleRate = 44100;
    static constexpr unsigned channelCount = 2;

    // Interleaved stereo samples (left, right), one whole loop.
    static std::vector<sf::Int16> render();
};

#endif
