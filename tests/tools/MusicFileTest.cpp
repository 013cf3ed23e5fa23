// The committed music loop must open as Ogg Vorbis, have a sensible format and length,
// and join its end to its start without a jump.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

namespace
{

// PROJECT_DIR comes from the build, so the test does not depend on the working directory.
const std::string committedMusic = std::string(PROJECT_DIR) + "/Cobaltfen.ogg";

TEST(CommittedMusic, OpensWithASaneFormatAndLength)
{
    sf::InputSoundFile file;
    ASSERT_TRUE(file.openFromFile(committedMusic)) << committedMusic;
    EXPECT_GE(file.getSampleRate(), 22050u);
    EXPECT_LE(file.getSampleRate(), 48000u);
    EXPECT_GE(file.getChannelCount(), 1u);
    EXPECT_LE(file.getChannelCount(), 2u);
    EXPECT_GE(file.getDuration().asSeconds(), 30.0f);
    EXPECT_LE(file.getDuration().asSeconds(), 60.0f);
    // 1536 x 1024 = 1,572,864 bytes, i.e. under 1.5 MiB.
    EXPECT_LT(std::filesystem::file_size(committedMusic), 1536u * 1024u);
}

TEST(CommittedMusic, IsAudibleAndLoopsWithoutAClick)
{
    sf::InputSoundFile file;
    ASSERT_TRUE(file.openFromFile(committedMusic)) << committedMusic;
    const unsigned channels = file.getChannelCount();
    ASSERT_GE(channels, 1u);
    // The sample count covers all channels, interleaved, so one frame holds one sample per
    // channel.
    std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
    ASSERT_EQ(file.read(samples.data(), samples.size()), samples.size());
    const std::size_t frames = samples.size() / channels;
    // At least three frames are needed so that the list of steps below is not empty.
    ASSERT_GT(frames, 2u);

    double sumOfSquares = 0.0;
    for (sf::Int16 s : samples)
        sumOfSquares += static_cast<double>(s) * s;
    // A mean square above 10^6 means an RMS above 1000 on the 16-bit scale.
    EXPECT_GT(sumOfSquares / static_cast<double>(samples.size()), 1000.0 * 1000.0) << "almost silent";

    for (unsigned c = 0; c < channels; ++c)
    {
        // Jumps between neighbouring samples inside the music, to compare the seam with.
        std::vector<int> steps;
        for (std::size_t f = 1; f < frames; ++f)
            steps.push_back(std::abs(samples[f * channels + c] - samples[(f - 1) * channels + c]));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile step; with 1000 steps it is the entry at index 990, so a few rare
        // spikes do not raise the bar.
        const int usual = steps[steps.size() * 99 / 100];
        // The seam is the jump from the channel's last frame back to its first.
        const int seam = std::abs(samples[c] - samples[(frames - 1) * channels + c]);
        EXPECT_LE(seam, usual) << "channel " << c << ": the loop jumps by " << seam << " where the music's steps stay below "
                               << usual;
    }
}

} // namespace
