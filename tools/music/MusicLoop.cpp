#include "MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{

const double pi = 3.14159265358979323846;
const std::size_t framesPerBeat = MusicLoop::sampleRate * 60 / 90;
const std::size_t beatsPerBar = 4;
const std::size_t barCount = 16;
const std::size_t loopFrames = framesPerBeat * beatsPerBar * barCount;

double frequency(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// Attack, decay towards a sustain level, hold until the note ends, then a release that
// reaches exactly zero.
struct Envelope
{
    double attack;
    double decay;
    double sustain;
    double release;

    double at(double t, double length) const
    {
        auto held = [this](double s) {
            if (s < attack)
                return std::sin(0.5 * pi * s / attack);
            return sustain + (1.0 - sustain) * std::exp(-(s - attack) / decay);
        };
        if (t < length)
            return held(t);
        double r = (t - length) / release;
        if (r >= 1.0)
            return 0.0;
        return held(length) * (1.0 - r) * (1.0 - r);
    }
};

// The stereo loop being written; every write wraps round its end.
struct Mix
{
    std::vector<double> left = std::vector<double>(loopFrames, 0.0);
    std::vector<double> right = std::vector<double>(loopFrames, 0.0);

    void add(std::size_t frame, double l, double r)
    {
        frame %= loopFrames;
        left[frame] += l;
        right[frame] += r;
    }
};

struct Chord
{
    int bass;
    int tones[4];
    int toneCount;
};

// One chord a bar: i - VI - III - VII - i - iv - VI - V, then iv - i - VI - III - iv - i - ii° - V.
const Chord chords[barCount] = {
    {38, {57, 62, 65, 0}, 3}, // Dm
    {34, {58, 62, 65, 0}, 3}, // Bb
    {41, {57, 60, 65, 0}, 3}, // F
    {36, {55, 60, 64, 0}, 3}, // C
    {38, {57, 62, 65, 0}, 3}, // Dm
    {43, {55, 58, 62, 0}, 3}, // Gm
    {34, {58, 62, 65, 0}, 3}, // Bb
    {33, {57, 61, 64, 0}, 3}, // A
    {43, {55, 58, 62, 0}, 3}, // Gm
    {38, {57, 62, 65, 0}, 3}, // Dm
    {34, {58, 62, 65, 0}, 3}, // Bb
    {41, {57, 60, 65, 0}, 3}, // F
    {43, {55, 58, 62, 0}, 3}, // Gm
    {38, {57, 62, 65, 0}, 3}, // Dm
    {40, {55, 58, 62, 64}, 4}, // Em7b5
    {33, {57, 61, 64, 67}, 4}, // A7
};

struct MelodyNote
{
    int bar;
    double beat;
    double length;
    int note;
};

const MelodyNote melody[] = {
    {0, 0.0, 1.5, 69}, {0, 1.5, 0.5, 74}, {0, 2.0, 1.0, 76}, {0, 3.0, 1.0, 77},
    {1, 0.0, 3.0, 74},
    {2, 0.0, 1.0, 72}, {2, 1.0, 1.0, 69}, {2, 2.0, 1.5, 72}, {2, 3.5, 0.5, 77},
    {3, 0.0, 3.5, 76},
    {4, 0.0, 1.5, 77}, {4, 1.5, 0.5, 76}, {4, 2.0, 1.0, 74}, {4, 3.0, 1.0, 69},
    {5, 0.0, 1.5, 70}, {5, 1.5, 0.5, 74}, {5, 2.0, 2.0, 79},
    {6, 0.0, 1.0, 77}, {6, 1.0, 1.0, 74}, {6, 2.0, 1.5, 77}, {6, 3.5, 0.5, 76},
    {7, 0.0, 2.0, 73}, {7, 2.0, 1.0, 76}, {7, 3.0, 1.0, 69},
    {8, 0.0, 1.0, 70}, {8, 1.0, 1.0, 74}, {8, 2.0, 1.5, 79}, {8, 3.5, 0.5, 77},
    {9, 0.0, 2.0, 77}, {9, 2.0, 1.0, 76}, {9, 3.0, 1.0, 74},
    {10, 0.0, 1.5, 74}, {10, 1.5, 0.5, 72}, {10, 2.0, 1.0, 74}, {10, 3.0, 1.0, 77},
    {11, 0.0, 3.0, 72}, {11, 3.0, 1.0, 69},
    {12, 0.0, 1.5, 70}, {12, 1.5, 0.5, 69}, {12, 2.0, 1.0, 67}, {12, 3.0, 1.0, 70},
    {13, 0.0, 2.5, 69}, {13, 2.5, 0.5, 74}, {13, 3.0, 1.0, 77},
    {14, 0.0, 1.5, 76}, {14, 1.5, 0.5, 74}, {14, 2.0, 1.0, 70}, {14, 3.0, 1.0, 67},
    {15, 0.0, 3.0, 69},
};

std::size_t frameAt(int bar, double beat)
{
    return static_cast<std::size_t>(bar) * beatsPerBar * framesPerBeat +
           static_cast<std::size_t>(std::lround(beat * static_cast<double>(framesPerBeat)));
}

std::size_t framesOf(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * MusicLoop::sampleRate));
}

// Warm pad: six sine partials falling off with height, two slightly detuned voices
// spread left and right.
void pad(Mix& mix, std::size_t start, double seconds, int note, double gain)
{
    const Envelope env{0.9, 1.0, 1.0, 1.6};
    const double f = frequency(note);
    const std::size_t frames = framesOf(seconds + env.release);
    for (std::size_t i = 0; i < frames; ++i)
    {
        double t = static_cast<double>(i) / MusicLoop::sampleRate;
        double a = env.at(t, seconds) * gain;
        double l = 0.0;
        double r = 0.0;
        for (int k = 1; k <= 6; ++k)
        {
            double weight = 1.0 / std::pow(static_cast<double>(k), 1.6);
            l += weight * std::sin(2.0 * pi * f * k * 0.9985 * t);
            r += weight * std::sin(2.0 * pi * f * k * 1.0015 * t + 0.7 * k);
        }
        mix.add(start + i, a * l, a * r);
    }
}

// Round bass: a sine with a little of its second and third harmonics, plucked.
void bass(Mix& mix, std::size_t start, double seconds, int note, double gain)
{
    const Envelope env{0.01, 0.45, 0.55, 0.12};
    const double f = frequency(note);
    const std::size_t frames = framesOf(seconds + env.release);
    for (std::size_t i = 0; i < frames; ++i)
    {
        double t = static_cast<double>(i) / MusicLoop::sampleRate;
        double phase = 2.0 * pi * f * t;
        double s = std::sin(phase) + 0.28 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
        double a = env.at(t, seconds) * gain;
        mix.add(start + i, a * s, a * s);
    }
}

// Glassy arpeggio: two-operator FM whose brightness fades with the note.
void bell(Mix& mix, std::size_t start, int note, double gain, double pan)
{
    const Envelope env{0.004, 0.32, 0.0, 0.05};
    const double length = 1.1;
    const double f = frequency(note);
    const std::size_t frames = framesOf(length + env.release);
    for (std::size_t i = 0; i < frames; ++i)
    {
        double t = static_cast<double>(i) / MusicLoop::sampleRate;
        double index = 0.3 + 2.2 * std::exp(-t / 0.18);
        double s = std::sin(2.0 * pi * f * t + index * std::sin(2.0 * pi * 2.0 * f * t));
        double a = env.at(t, length) * gain;
        mix.add(start + i, a * s * (1.0 - pan), a * s * (1.0 + pan));
    }
}

// Soft lead: a flute-like tone with a slow vibrato that sets in after the attack.
void lead(Mix& mix, std::size_t start, double seconds, int note, double gain)
{
    const Envelope env{0.08, 0.6, 0.75, 0.35};
    const double f = frequency(note);
    const std::size_t frames = framesOf(seconds + env.release);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i)
    {
        double t = static_cast<double>(i) / MusicLoop::sampleRate;
        double depth = 0.004 * std::min(1.0, t / 0.4);
        double vibrato = 1.0 + depth * std::sin(2.0 * pi * 5.0 * t);
        phase += 2.0 * pi * f * vibrato / MusicLoop::sampleRate;
        double s = std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase);
        double a = env.at(t, seconds) * gain;
        mix.add(start + i, a * s * 0.9, a * s);
    }
}

// Ping-pong echo of a dotted eighth, running round the loop: two passes let the feedback
// from the end reach the start.
void echo(Mix& dry, Mix& out, double feedback, double wet)
{
    const std::size_t delay = framesPerBeat * 3 / 4;
    std::vector<double> l(loopFrames, 0.0);
    std::vector<double> r(loopFrames, 0.0);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t n = 0; n < loopFrames; ++n)
        {
            std::size_t from = (n + loopFrames - delay) % loopFrames;
            l[n] = dry.left[n] + feedback * r[from];
            r[n] = dry.right[n] + feedback * l[from];
        }
    for (std::size_t n = 0; n < loopFrames; ++n)
    {
        out.left[n] += dry.left[n] + wet * (l[n] - dry.left[n]);
        out.right[n] += dry.right[n] + wet * (r[n] - dry.right[n]);
    }
}

} // namespace

std::vector<sf::Int16> MusicLoop::render()
{
    Mix out;
    Mix echoed;
    const double bar = 4.0 * 60.0 / 90.0;
    const double beat = 60.0 / 90.0;

    for (int b = 0; b < static_cast<int>(barCount); ++b)
    {
        const Chord& c = chords[b];
        for (int k = 0; k < c.toneCount; ++k)
            pad(out, frameAt(b, 0.0), bar, c.tones[k], 0.05);

        bass(out, frameAt(b, 0.0), 1.4 * beat, c.bass, 0.32);
        bass(out, frameAt(b, 1.5), 0.4 * beat, c.bass, 0.22);
        bass(out, frameAt(b, 2.0), 1.8 * beat, c.bass + (b % 2 == 1 ? 7 : 0), 0.28);

        // Eighth-note arpeggio over the chord and its octave, leaning left and right.
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int e = 0; e < 8; ++e)
        {
            int step = pattern[e];
            int note = step < c.toneCount ? c.tones[step] + 12 : c.tones[0] + 24;
            double gain = e % 2 == 0 ? 0.075 : 0.05;
            bell(echoed, frameAt(b, 0.5 * e), note, gain, e % 2 == 0 ? -0.35 : 0.35);
        }
    }
    for (const MelodyNote& m : melody)
        lead(echoed, frameAt(m.bar, m.beat), m.length * beat * 0.95, m.note, 0.11);

    echo(echoed, out, 0.38, 0.45);

    // Scale the loudest peak to a comfortable level, then round to 16 bits.
    double peak = 1e-9;
    for (std::size_t n = 0; n < loopFrames; ++n)
        peak = std::max({peak, std::abs(out.left[n]), std::abs(out.right[n])});
    const double scale = 0.8 * 32767.0 / peak;
    std::vector<sf::Int16> samples(loopFrames * channelCount);
    for (std::size_t n = 0; n < loopFrames; ++n)
    {
        samples[2 * n] = static_cast<sf::Int16>(std::lround(out.left[n] * scale));
        samples[2 * n + 1] = static_cast<sf::Int16>(std::lround(out.right[n] * scale));
    }
    return samples;
}
